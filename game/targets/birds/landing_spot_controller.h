#pragma once

#include "engine/scene/component.h"
#include "game/core/not_built.h"

/// The places on which birds perch.
class LandingSpotController : public engine::Component {
 public:
  void ScareAll() { NotBuilt("LandingSpotController::ScareAll"); }
  void LandAll() { NotBuilt("LandingSpotController::LandAll"); }
};
