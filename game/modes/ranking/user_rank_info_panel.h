#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Sprite;
class TextInput;
}  // namespace engine

class RankingPanel;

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
