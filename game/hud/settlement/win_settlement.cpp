/*
 * Multiplies a win's coins and shows it, for a gold item, a gold buff or a watched advert.
 * OnDouble and OnClickAd both end in ShowMultiple, which books the extra coins, plays the banner
 * and returns its length so that callers can time what follows. Both the sure button and the
 * advert finish through `endCallBack`.
 */
#include "game/hud/settlement/win_settlement.h"

#include "engine/animation/clip_player.h"
#include "engine/render/sprite.h"
#include "engine/scene/registration.h"
#include "engine/widget/button.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/core/global.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/state/ui_manager.h"
#include "game/services/adverts/ad_types.h"
#include "game/services/analytics/kpt_ext.h"

namespace {

constexpr std::string_view kBannerClip = "DoubleTips";
constexpr float kBannerSpeed = 0.8f;
constexpr float kCountSeconds = 0.5f;

}  // namespace

void WinSettlement::OnCreate() {
  constexpr int kObtainText = 60010;
  if (obtain) obtain->text = Global::GetLanguage(kObtainText);
  m_aDButton->clicked.Add(this, [this] { OnClickAd(); });
  m_sureButton->clicked.Add(this, [this] {
    // Looked up at the press, so it may be set after OnCreate.
    if (endCallBack) endCallBack();
  });
}

void WinSettlement::OnDestroy() {
  // The count writes to the panel's text and the advert calls back into the panel, so both stop
  // with it.
  count.Cancel();
  advert.Cancel();
}

void WinSettlement::PlaySound(const std::string& name) { Qel::Sound::SoundManager::Instance().Play(name); }

// Returns the banner's seconds, or 0 when nothing multiplies. A triple buff with a rate of 2 gives
// 6; a rate of 0 leaves the buff's 3 as it is.
float WinSettlement::OnDouble(int goldItemRate) {
  const int level = settlement::BattleLevel();
  const bool buff = settlement::HasGoldBuff(level);
  if (goldItemRate < 1 && !buff) return 0;
  int multiple = buff ? settlement::TakeGoldBuff(level) : 1;
  if (goldItemRate != 0) multiple *= goldItemRate;
  return ShowMultiple(multiple);
}

float WinSettlement::ShowMultiple(int multiple) {
  buff_multiple->sprite = multiple == 4 ? sprite_x4 : multiple == 6 ? sprite_x6 : multiple == 3 ? sprite_x3 : sprite_x2;
  buff_multiple->SetNativeSize();
  doubleTips->Object().SetActive(true);
  const auto banner = doubleTips->Object().Get<engine::ClipPlayer>();
  banner->PlaybackOf(kBannerClip).speed = kBannerSpeed;
  const float length = banner->Play(kBannerClip);
  const int coins = Coins();
  // Only the extra is added, and at once, not when the count ends: 50 coins tripled add 100 while
  // the text runs from 50 to 150.
  UIManager::SetTempCoins(UIManager::TempCoins() + coins * (multiple - 1));
  Later(length / 3,
        [this, coins, multiple] { count = settlement::Count(CoinsText(), coins, coins * multiple, kCountSeconds); });
  return length;
}

void WinSettlement::OnClickAd() {
  constexpr int kAdvertMultiple = 2;
  advert.Ask(this, m_btnAdLoad, corvane::KPTExt::REWARDEDAD_TAG_DoubleReward, corvane::RewardedAdType::DoubleReward,
             [this] {
               const float banner = ShowMultiple(kAdvertMultiple);
               // Set before the delayed `endCallBack`, so the flag is in place when that runs.
               corvane::KPTExt::IsSkipNextINTER_Ad = true;
               Later(banner, [this] {
                 if (endCallBack) endCallBack();
               });
             });
}

void WinSettlement::Later(float seconds, std::function<void()> call) {
  engine::Tween::Delay(this, seconds, std::move(call)).On(&Object());
}
