#pragma once

#include "engine/scene/component.h"

namespace engine {
class Text;
}

/// Pays the place of the round that has ended, as it opens.
class RankingRewardPanel : public engine::Component {
 public:
  void OnInit();
  void OnClickBtnGet();

  bool hasReward = false;
  int rewardGolds = 0;

 private:
  ENGINE_COMPONENT(RankingRewardPanel, goReward, goNoReward, textReward);

  engine::Ref<engine::SceneObject> goReward, goNoReward;
  engine::Ref<engine::Text> textReward;
};
