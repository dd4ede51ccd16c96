#pragma once

#include "game/hud/settlement/win_settlement.h"

namespace engine {
class ObjectTemplate;
}

/// The older settlement of a won level: its score, its stars, and their coins counting up.
class GameWinSettle : public WinSettlement {
 public:
  void SettleAniPlay(const Qel::Data::PlayerShootParam& param, engine::Action<> callBack);
  /// Shows the interstitial of the level's end first, where one is due.
  void OnSettle(engine::Action<> callBack);

  // The panel clip's events.
  void SettleAniEventCopper();
  void SettleAniEventSilver();
  void SettleAniEventGlod();
  void PlayFigureAni();
  void OnSettleStart() { PlaySound("SE_SETTLE_START"); }
  void OnScoreShow() { PlaySound("SE_SCORE_SHOW"); }

 private:
  ENGINE_COMPONENT(GameWinSettle, obtain, star_1, star_2, star_3, currScore, acquireDollars, ani, fx, starList, score,
                   doubleTips, buff_multiple, mButton, sprite_x2, sprite_x3, sprite_x4, sprite_x6, m_aDButton,
                   m_sureButton, m_residueBullets, m_btnAdLoad);

  void OnCreate() override;
  engine::Ref<engine::Text> CoinsText() const override { return acquireDollars; }
  int Coins() const override;
  void PlayStar(const engine::Ref<engine::SceneObject>& star);

  engine::Ref<engine::SceneObject> star_1, star_2, star_3;
  engine::Ref<engine::Text> currScore, acquireDollars, score;
  engine::Ref<engine::ClipPlayer> animation, ani;
  engine::Asset<engine::ObjectTemplate> fx;
  bool isPlay1 = false, isPlay2 = false, isPlay3 = false;
  /// Decorations of the stars, three for each.
  std::vector<engine::Ref<engine::SceneObject>> starList;
  engine::Ref<engine::SceneObject> m_residueBullets;
  engine::Tween bullets;
};
