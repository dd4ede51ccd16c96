#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Image;
class Sprite;
class Text;
class TextInput;
}  // namespace engine

class RankingPanel;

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

/// Changes the name and the country that the leaderboard shows for the player.
class UserRankInfoPanel : public engine::Component {
 public:
  void OnInit();
  void OnClickSelect(engine::Ref<engine::SceneObject> item);
  void OnClickConfirm();
  void OnClickClose();

  engine::Ref<RankingPanel> rankingPanel;

 private:
  ENGINE_COMPONENT(UserRankInfoPanel, inputName, goItem, UNFlag);

  void OnCreate() override;
  void ShowMark(int at, bool shown);

  engine::Ref<engine::TextInput> inputName;
  engine::Ref<engine::SceneObject> goItem;
  engine::Asset<engine::Sprite> UNFlag;

  std::vector<engine::Ref<engine::SceneObject>> flagsList;
  /// The selected item; -1 while none is marked.
  int index = -1;
  std::string userName;
};
