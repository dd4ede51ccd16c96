#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace corvane {
struct LevelDefine;
}
namespace engine {
class Button;
class ClipPlayer;
class Sprite;
class Text;
}  // namespace engine
class PlayerInfo;

/// The result of a dungeon battle. A win pays the level's rewards at once and leaves the cell for the map to finish.
class DungonSettlePanel : public engine::Component {
 public:
  void OnDungonSettle(PlayerInfo& CurPlayer, bool isWin, engine::Action<> callBack);
  void HandleRewardData(const corvane::LevelDefine& level);
  void PlayFx();
  /// Shows the level-end interstitial first, where one is due.
  void OnSettle(engine::Action<> callBack);

 private:
  ENGINE_COMPONENT(DungonSettlePanel, transWin, tranFail, mButton, btnFailQuit, score, goRewardItem, goldIcon,
                   talentIcon, goFx, fxTrans);

  void OnCreate() override;
  void OnDestroy() override;
  void Leave();

  engine::Ref<engine::SceneObject> transWin, tranFail;
  engine::Ref<engine::Button> mButton, btnFailQuit;
  engine::Ref<engine::Text> score;
  engine::Ref<engine::SceneObject> goRewardItem;
  engine::Asset<engine::Sprite> goldIcon, talentIcon;
  engine::Ref<engine::SceneObject> goFx, fxTrans, go_Fx;

  engine::Action<> doJob;
  engine::Tween tween;
  bool left = false;
};
