#pragma once

#include "engine/scene/component.h"

namespace engine {
class Particles;
}

/// Lets the particles beneath it drift with the wind that blows when it appears.
class WindEffect : public engine::Component {
 private:
  ENGINE_COMPONENT(WindEffect);

  void OnCreate() override;
  void OnFirstFrame() override { Start(Blow()); }
  engine::Routine Blow();

  std::vector<engine::Ref<engine::Particles>> windParticles;
};
