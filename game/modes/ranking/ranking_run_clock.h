#pragma once

#include "engine/scene/component.h"

namespace engine {
class Text;
}

/// The run's time on a battle of the race, so that the player sees the clock that the leaderboard counts.
class RankingRunClock : public engine::Component {
 private:
  ENGINE_COMPONENT(RankingRunClock, label);

  void OnEnable() override;

  engine::Ref<engine::Text> label;
};
