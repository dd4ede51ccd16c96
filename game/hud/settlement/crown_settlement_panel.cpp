/*
 * Runs the settlement of a crown win as one timed sequence. OnCrownEnter fills in the figures,
 * books the coins, and after a delay plays the entrance clip, whose events call back into OnSettle
 * and PlayFX. The multiplier banner follows the clip, and the caller's callback follows the
 * banner.
 */
#include "game/hud/settlement/crown_settlement_panel.h"

#include "engine/animation/clip_player.h"
#include "engine/render/effects/particles.h"
#include "engine/render/sprite.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/widget/button.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/battle/view/shoot_view.h"
#include "game/data/state/ui_manager.h"
#include "game/data/tables/data_manager.h"
#include "game/ui/kit/language_label.h"

using engine::Tween;

ENGINE_REGISTER(CrownSettlementPanel, OnSettle, PlayFX, PlaySound);

namespace {

constexpr std::string_view kEnterClip = "CrownEnterNewAni";

}  // namespace

void CrownSettlementPanel::Verify() { mAni->Require({kEnterClip}); }

void CrownSettlementPanel::OnDestroy() {
  WinSettlement::OnDestroy();
  // `mCor1` is started from inside `mCor`, so either may be the one still waiting, and both have
  // to be cancelled.
  mCor.Cancel();
  mCor1.Cancel();
}

void CrownSettlementPanel::OnCrownEnter(const Qel::Data::PlayerShootParam& param, const corvane::ChallengeDataDefine&,
                                        engine::Action<> callBack) {
  constexpr int kShotgun = 2;
  constexpr float kEnterDelay = 1.5f, kDoubleDelay = 1;
  param_ = param;
  mButton->clicked.Add(this, [callBack] {
    if (callBack) callBack();
  });
  score->text = std::to_string(param.score);
  const int level = settlement::BattleLevel();
  dollar = settlement::StarCoins(level, param.phase, true);
  // The coins are booked before anything is animated, and `dollar` keeps the figure because
  // Coins() reports it to the base class.
  UIManager::SetTempCoins(UIManager::TempCoins() + dollar);
  coins->text = std::to_string(dollar);
  textScore->text = Translated("SCORE");

  const auto* row = Tables().GetLevelByID(level);
  const bool shotgun = row && row->fittedWeapon == kShotgun;
  go_energy->SetActive(shotgun);
  go_energy_Bg->SetActive(shotgun);
  go_heart->SetActive(!shotgun);
  go_heart_Bg->SetActive(!shotgun);
  if (shotgun) {
    // Pips are only switched on, up to crownPower or the number of children: with 5 children and a
    // crownPower of 3, children 0 to 2 light up. `row` can't be null here, since `shotgun`
    // requires it.
    for (int i = 0; i < go_energy->ChildCount() && i < row->crownPower; ++i) {
      go_energy->ChildAt(i)->SetActive(true);
      if (i < go_energy_Bg->ChildCount()) go_energy_Bg->ChildAt(i)->SetActive(true);
    }
  }
  m_aDButton->Object().SetActive(false);
  m_sureButton->Object().SetActive(false);
  mCor = Tween::Delay(this, kEnterDelay, [this, callBack] {
    const float entrance = mAni->Play(kEnterClip);
    // The wait covers the clip's own length plus one second, so a clip of 2 seconds brings the
    // banner 1.5 + 2 + 1 = 4.5 seconds after entering.
    mCor1 = Tween::Delay(this, entrance + kDoubleDelay, [this, callBack] {
      const float banner = OnDouble(param_.goldItemRate);
      Later(banner, [callBack] {
        if (callBack) callBack();
      });
    });
  });
}

void CrownSettlementPanel::OnSettle() {
  if (view) view->OnSettle();
}

void CrownSettlementPanel::PlayFX() {
  constexpr float kSecondDelay = 0.8f;
  const auto burst = [this](engine::Vec3 at, engine::Vec3 turn) {
    if (!fx) return;
    const auto effect = fx->Instantiate(Object().Child("Effects"));
    effect->SetLocalPosition(at);
    effect->SetLocalEuler(turn);
    engine::Particles::PlayAll(*effect);
  };
  burst({-350, -330, -82}, {244, 250, -64});
  // `burst` is captured by value, as the local lambda is gone by the time the second effect
  // starts.
  Later(kSecondDelay, [burst] { burst({350, -330, -82}, {240, 167, -24}); });
}
