#pragma once

#include "game/hud/settlement/win_settlement.h"

namespace corvane {
struct ChallengeDataDefine;
}

/// The older settlement of a level won with a crown, with its energy pips on a shotgun level or its heart elsewhere.
class CrownSettlementPanel : public WinSettlement {
 public:
  void OnCrownEnter(const Qel::Data::PlayerShootParam& param, const corvane::ChallengeDataDefine& challenge,
                    engine::Action<> callBack);

  // The clip's events.
  void OnSettle();
  void PlayFX();

 private:
  ENGINE_COMPONENT(CrownSettlementPanel, obtain, mAni, go_heart, go_energy, go_energy_Bg, go_heart_Bg, score, coins, fx,
                   textScore, doubleTips, buff_multiple, sprite_x2, sprite_x3, sprite_x4, sprite_x6, mButton,
                   m_aDButton, m_sureButton, m_btnAdLoad);

  void Verify() override;
  void OnDestroy() override;
  engine::Ref<engine::Text> CoinsText() const override { return coins; }
  int Coins() const override { return dollar; }

  engine::Ref<engine::ClipPlayer> mAni;
  engine::Ref<engine::SceneObject> go_heart, go_energy, go_energy_Bg, go_heart_Bg;
  engine::Ref<engine::Text> score, coins, textScore;
  engine::Asset<engine::ObjectTemplate> fx;
  int dollar = 0;
  engine::Tween mCor, mCor1;
};
