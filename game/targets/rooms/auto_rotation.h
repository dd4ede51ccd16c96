#pragma once

#include "engine/scene/component.h"
#include "game/core/not_built.h"

/// An item that lies in the field until it is picked up.
class AutoRotation : public engine::Component {
 public:
  void PickUp() { NotBuilt("AutoRotation::PickUp"); }
};
