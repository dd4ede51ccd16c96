/*
 * Stands between the game and one advert provider, and applies the no-forced-adverts setting and
 * the level limits before it passes calls on. The provider is made on the first frame; until then
 * a call meant for it returns a default or does nothing. The setting governs banners and
 * interstitials, not rewarded adverts or medium rectangles. The one-argument rewarded request adds
 * a timer and a busy flag to the provider's own wait, and `EndSimpleRequest` clears both together.
 */
#include "game/services/adverts/ad_manager.h"

#include "engine/platform/preferences.h"
#include "engine/scene/registration.h"
#include "game/core/game.h"
#include "game/services/adverts/ad_perception.h"
#include "game/services/adverts/tessro_ads_provider.h"
#include "game/services/analytics/kpt_ext.h"

namespace corvane {
namespace {

constexpr std::string_view kNoForcedAdsKey = "NO_FORCED_ADS";
constexpr float kContinueDelay = 0.01f;
// Longer than the 2 seconds that `TessroAdsProvider` waits for an advert, so its refusal normally
// comes first.
constexpr float kSimpleRequestTimeout = 3;

}  // namespace

ENGINE_REGISTER(AdManager);

void AdManager::OnCreate() {
  instance = this;
  Object().KeepAcrossScenes();
}

void AdManager::OnFirstFrame() { adProvider = std::make_shared<TessroAdsProvider>(); }

bool AdManager::IsInitialized() { return instance && instance->adProvider && instance->adProvider->IsSdkInitialized(); }

bool AdManager::NoForcedAds() { return engine::Preferences::GetInt(kNoForcedAdsKey) != 0; }

void AdManager::SetNoForcedAds(bool value) { engine::Preferences::SetInt(kNoForcedAdsKey, value); }

AdState AdManager::bannerState() const {
  if (NoForcedAds()) return AdState::Request;
  return adProvider ? adProvider->GetBannerState() : AdState::Nil;
}

void AdManager::CreateBanner() {
  if (adProvider && !NoForcedAds()) adProvider->CreateBanner();
}

void AdManager::DestoryBanner() {
  if (adProvider) adProvider->DestoryBanner();
}

void AdManager::SetBannerVisible(bool visible) {
  // Below the level limit even a request to hide is dropped. Above it, the setting masks only
  // `true`, so hiding still gets through.
  if (adProvider && AdPerception::isOverNoBannerLevel()) adProvider->SetBannerVisible(visible && !NoForcedAds());
}

void AdManager::ShowMediumRectangle(int align, int leftMarginInDp, int rightMarginInDp, int topMarginInDp,
                                    int bottomMarginInDp) {
  if (adProvider)
    adProvider->ShowMediumRectangle(align, leftMarginInDp, rightMarginInDp, topMarginInDp, bottomMarginInDp);
}

void AdManager::HideMediumRectangle() {
  if (adProvider) adProvider->HideMediumRectangle();
}

AdState AdManager::interstitialAdState() const {
  return adProvider && !NoForcedAds() ? adProvider->GetInterstitialAdState() : AdState::Nil;
}

void AdManager::LoadInterstitialAd() {
  if (adProvider && !NoForcedAds()) adProvider->LoadInterstitialAd();
}

void AdManager::ShowInterstitialAd(engine::Action<> OnClose) {
  if (adProvider) adProvider->ShowInterstitialAd(std::move(OnClose));
}

void AdManager::TryPlayInterstitialAd(engine::Action<> callback, InterstitialAdType type) {
  // The state is `Nil` while forced adverts are off, so this test covers the setting too.
  if (interstitialAdState() == AdState::Loaded && AdPerception::isOverNoAdLevel()) {
    ShowInterstitialAd(nullptr);
    KPTExt::LogInterstitialAd(type);
  }
  if (callback) Game::DelayedCall(callback, kContinueDelay);
}

bool AdManager::HasLoadedRewardedAd() const { return adProvider && adProvider->HasLoadedRewardedAd(); }

void AdManager::LoadRewardedAd() {
  if (adProvider) adProvider->LoadRewardedAd();
}

void AdManager::LoadAndShowRewardedAd(RewardCallback rewardCallback, float timeout) {
  if (adProvider) adProvider->LoadAndShowRewardedAd(std::move(rewardCallback), timeout);
}

void AdManager::LoadAndShowRewardedAd(engine::Action<bool> overCallback) {
  // The flag is tested and raised in one step, so an overlapping call returns here and leaves the
  // first one's timer alone.
  if (std::exchange(s_isRewardADing, true)) return;
  const auto giveUp = [this, overCallback] {
    CancelRewardedAdState();
    overCallback(false);
  };
  const auto answer = [this, overCallback](bool success, const std::string&, int) {
    // The state is reset before the callback runs, so the callback can start another request.
    EndSimpleRequest();
    overCallback(success);
  };
  // The timer starts before the provider is asked, so that an answer finds it to stop. Without an
  // initialized SDK it alone answers, with false.
  s_rewardCor = Game::DelayedCall(this, giveUp, kSimpleRequestTimeout);
  if (IsInitialized()) LoadAndShowRewardedAd({this, answer}, kSimpleRequestTimeout);
}

void AdManager::CancelRewardedAdLoadAndPlay() {
  if (adProvider) adProvider->CancelRewardedAdLoadAndPlay();
}

void AdManager::CancelRewardedAdState() {
  // The two-argument overload does not raise the flag, so a wait begun through it is left running
  // here.
  if (!s_isRewardADing) return;
  CancelRewardedAdLoadAndPlay();
  EndSimpleRequest();
}

void AdManager::EndSimpleRequest() {
  s_isRewardADing = false;
  std::exchange(s_rewardCor, nullptr).Stop();
}

}  // namespace corvane
