#pragma once

#include "engine/scene/component.h"
#include "game/core/not_built.h"

/// Refills stamina over time. The entry object gets one when the lobby first appears.
class PhysicalContrl : public engine::Component {
 protected:
  void OnCreate() override { NotBuilt("PhysicalContrl"); }
};
