#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object_template.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class PlayerInfo;

/// The result of a level of the ranking race. A win counts one more level done, and the twentieth puts the run on the
/// leaderboard; either way the battle's own ending follows. It is drawn through a camera of its own, made from
/// `mCamera`, above the battle and its HUD.
class RankingSettlePanel : public engine::Component {
 public:
  void ShowWinOrFail(PlayerInfo& CurPlayer, bool isWin, engine::Action<> callBack);
  static void OnChangeRankLevel();
  void PlayFx();
  /// The half height of the panel's camera's view.
  static constexpr float kCameraSize = 8;
  engine::Ref<engine::SceneObject> CanvasCamera() const { return canvasCamera; }

 private:
  ENGINE_COMPONENT(RankingSettlePanel, goWin, goFail, mCamera, btnFailQuit, score, textTime, goFx, fxTrans);

  void OnCreate() override;
  void OnDestroy() override;

  engine::Ref<engine::SceneObject> goWin, goFail, goFx, fxTrans;
  engine::Asset<engine::ObjectTemplate> mCamera;
  engine::Ref<engine::Button> btnFailQuit;
  engine::Ref<engine::Text> score, textTime;

  engine::Action<> doJob;
  engine::RoutineHandle tween, corTimer;
  engine::Ref<engine::SceneObject> go_Fx;
  engine::Ref<engine::SceneObject> canvasCamera;
};
