/*
 * Shows a battle's win or loss with its coins, and pays those coins a second time for a watched
 * advert. OnCreate hides the groups until Show picks one side. OnClickAd runs a timed request
 * whose callback leads to OnReceiveReward and the counting animation. EnterMainPanel drops a
 * pending request, removes the panel and goes to the lobby.
 */
#include "game/modes/practice/pra_battle_result_panel.h"

#include <cmath>

#include "engine/animation/clip_player.h"
#include "engine/base/format.h"
#include "engine/scene/registration.h"
#include "engine/widget/button.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/core/global.h"
#include "game/core/orrin_facade.h"
#include "game/core/scene_name.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/save/player.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/ui_manager.h"
#include "game/lobby/shell/game_view.h"
#include "game/services/adverts/ad_manager.h"
#include "game/services/analytics/kpt_ext.h"
#include "game/ui/animation/fly_icon_anim.h"
#include "game/ui/kit/language_label.h"
#include "game/ui/popups/ui_tips.h"
#include "game/ui/toasts/alert_tips.h"

using corvane::Player;

ENGINE_REGISTER(PraBattleResultPanel, EnterMainPanel, OnPlay, OnClickAd, AniEventEnter, PlaySettleFx);

namespace {

void ShowNoAdvertTip() {
  if (UIManager::uiTips) return UIManager::uiTips->PlayAnimation(UITips::TipType::NoAds);
  AlertTips::ShowTips(Translated("PLEASE TRY AGAIN LATER"));
}

}  // namespace

void PraBattleResultPanel::OnCreate() {
  for (const auto& group : {go_Win, go_fail, goBtnSuccess, goBtnFail}) group->SetActive(false);
  btn_AD->interactable = false;
  coins->text = Global::CurrencyScaleConversion(Player::Instance().Dollars());
}

void PraBattleResultPanel::OnFirstFrame() {
  // These three may be absent from a layout; the replay and advert buttons must be there.
  for (const auto& next : {btn_next, btnNextNoAD, btn_next_fail}) {
    if (next) next->clicked.Add(this, [this] { EnterMainPanel(); });
  }
  btn_replay->clicked.Add(this, [this] { OnPlay(); });
  btn_AD->clicked.Add(this, [this] { OnClickAd(); });
}

// The tween and the advert callback both hold this panel, so they are cancelled before it goes.
void PraBattleResultPanel::OnDestroy() {
  tweenHandle.Cancel();
  cor.Cancel();
  fx.Clear();
}

void PraBattleResultPanel::Show(bool won, int coinsWon) {
  sumCoins = coinsWon;
  go_Win->SetActive(won);
  go_fail->SetActive(!won);
  goBtnSuccess->SetActive(won);
  goBtnFail->SetActive(!won);
  totalCoins->text = engine::Format("{0:N0}", sumCoins);
  coins->text = Global::CurrencyScaleConversion(Player::Instance().Dollars());
  // A loss or a win without coins leaves nothing to double.
  btn_AD->interactable = won && sumCoins > 0;
  if (mAnimation) mAnimation->Play(won ? "Win" : "Lose");
}

void PraBattleResultPanel::EnterMainPanel() {
  cor.Cancel();
  fx.Clear();
  // The panel is gone after this call, so the lines below use no member of it.
  Object().DestroyNow();
  // From a battle the lobby is loaded first, and shows its map once it is there.
  if (!GameView::root) return BattleDataSource::Instance().SwitchScene(SceneName::GameScene);
  QelCore::OrrinFacade::Instance().SendNotification(UMessage::GameUI);
}

// Passing false makes the advert button clickable again, so a caller that wants it spent must
// disable it afterwards.
void PraBattleResultPanel::ShowWaiting(bool waiting) {
  goLoading->SetActive(waiting);
  goPlay->SetActive(!waiting);
  btn_AD->interactable = !waiting;
}

void PraBattleResultPanel::OnClickAd() {
  // The panel stops waiting after 5 s; the advert request itself may take 15 s.
  constexpr float kGiveUpSeconds = 5, kRequestSeconds = 15;
  // The loading sign doubles as the mark of a pending request, which keeps a second click from
  // starting another.
  if (!corvane::AdManager::IsInitialized() || goLoading->IsActive() || IsDouble) return;
  ShowWaiting(true);
  cor.Start(this, kGiveUpSeconds, kRequestSeconds, [this](bool watched) {
    ShowWaiting(false);
    if (!watched) return ShowNoAdvertTip();
    constexpr engine::Color kSpent{1, 1, 1, 0.5f};
    mImgAd->colour = kSpent;
    if (const auto image = btn_AD->Object().Get<engine::Image>()) image->colour = kSpent;
    // Has to follow ShowWaiting(false), which has just switched the button back on.
    btn_AD->interactable = false;
    OnReceiveReward();
    corvane::KPTExt::LogRewardedAd("", corvane::RewardedAdType::CS_DOUBLE_GOLD);
  });
}

// Adds the same sum again rather than twice the sum, as the battle's own coins are paid
// separately: with 300 won, 300 more go into the save and the counter runs from 300 to 600.
// sumCoins itself stays at 300.
void PraBattleResultPanel::OnReceiveReward() {
  Player& player = Player::Instance();
  player.SetDollars(player.Dollars() + sumCoins, "level reward");
  IsDouble = true;
  if (flyIconCtrl) {
    // The balance text waits until the flying icons have arrived.
    flyIconCtrl->Complete = {this,
                             [this] { coins->text = Global::CurrencyScaleConversion(Player::Instance().Dollars()); }};
    flyIconCtrl->Play();
  }
  DoDigitalGrowth(sumCoins, 2 * sumCoins);
}

void PraBattleResultPanel::DoDigitalGrowth(int from, int to) {
  constexpr float kPause = 0.1f, kCountSeconds = 0.5f;
  // The handle is kept so that OnDestroy can stop the count. Rounding up keeps the text on whole
  // coins, and the last value is the full sum.
  tweenHandle =
      engine::Tween::Value(this, static_cast<float>(from), static_cast<float>(to), kCountSeconds, [this](float value) {
        totalCoins->text = engine::Format("{0:N0}", static_cast<int>(std::ceil(value)));
      }).After(kPause);
}

void PraBattleResultPanel::AniEventEnter(const std::string& sound) { Qel::Sound::SoundManager::Instance().Play(sound); }
