#pragma once

#include "engine/scene/component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class PlayerInfo;

/// The result of a level of the ranking race. A win counts one more level done, and the twentieth puts the run on the
/// leaderboard; either way the battle's own ending follows.
class RankingSettlePanel : public engine::Component {
 public:
  void ShowWinOrFail(PlayerInfo& CurPlayer, bool isWin, engine::Action<> callBack);
  static void OnChangeRankLevel();
  void PlayFx();

 private:
  ENGINE_COMPONENT(RankingSettlePanel, goWin, goFail, btnFailQuit, score, textTime, goFx, fxTrans);

  void OnCreate() override;

  engine::Ref<engine::SceneObject> goWin, goFail, goFx, fxTrans;
  engine::Ref<engine::Button> btnFailQuit;
  engine::Ref<engine::Text> score, textTime;

  engine::Action<> doJob;
  engine::RoutineHandle tween, corTimer;
  engine::Ref<engine::SceneObject> go_Fx;
};
