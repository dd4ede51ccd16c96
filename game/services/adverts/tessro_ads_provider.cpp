/*
 * Connects the game's advert calls to the SDK bridge and turns the SDK's events back into
 * callbacks. The constructor binds the listeners and then enables the banner, interstitial and
 * rewarded formats, each once per process because the flags are static. Showing an advert stores
 * its callback in a member, and the event that ends or rewards it takes the callback out through
 * `Answer`. A rewarded request first waits in a routine until an advert is ready or the time is
 * up.
 */
#include "game/services/adverts/tessro_ads_provider.h"

#include "engine/routine/time.h"
#include "game/core/game.h"
#include "game/services/adverts/blacklist.h"
#include "game/services/bridge/event_agent.h"
#include "game/services/bridge/tessro_proxy.h"

namespace corvane {
namespace {

using com::tessro::EventAgent;
using com::tessro::TessroProxy;

constexpr double kReadyWaitSeconds = 2;

/// Clears the pending callback before it runs, so that it can make the next request.
template <class Callback, class... Args>
void Answer(Callback& pending, Args... args) {
  std::exchange(pending, nullptr)(args...);
}

}  // namespace

TessroAdsProvider::TessroAdsProvider() : m_IsInBlackList(Blacklist::Has()) {
  // On a listed device nothing is bound, so this provider never sets `isInited`, and
  // `AdManager::IsInitialized` stays false.
  if (m_IsInBlackList) return;
  // The listeners come first, so that no event set off by the enabling is missed.
  BindListeners();
  CreateBanner();
  LoadInterstitialAd();
  LoadRewardedAd();
}

template <class... Args, class Reaction>
void TessroAdsProvider::Bind(std::string name, engine::Signal<Args...>& event, Reaction reaction) {
  const std::function<void(Args...)> listener = [reaction](Args... args) {
    // A reaction that can be called with nothing drops the arguments, so one such reaction can
    // serve events with different parameters.
    if constexpr (std::invocable<Reaction>) {
      reaction();
    } else {
      reaction(args...);
    }
  };
  event.Add(this, listener);
  // The signal and the name share one listener, so `InvokeEvent` has the same effect as the SDK's
  // event.
  NameListener(std::move(name), listener);
}

void TessroAdsProvider::BindListeners() {
  const auto ignore = [] {};
  const auto closeInterstitial = [this] { Answer(OnInterstitialAdClose); };
  const auto reward = [this](auto, auto, std::string type, int amount) {
    Answer(OnRewardedAdReward, true, type, amount);
  };
  // When a dismissal follows an earned reward, the callback has already been cleared, so a watched
  // advert is not reported as refused afterwards. A dismissal without a reward answers false.
  const auto refuseReward = [this] { Answer(OnRewardedAdReward, false, "", 0); };
  const auto rewardInterstitial = [this] { Answer(OnFakeRwdAdReward, true); };
  const auto refuseInterstitial = [this] { Answer(OnFakeRwdAdReward, false); };

  Bind("OnNetworkInitialized", EventAgent::onNetworkInitialized, [] { isInited = true; });
  Bind("OnBannerLoaded", EventAgent::onBannerLoaded, [this] { HideMediumRectangle(); });
  Bind("OnBannerFailedToLoad", EventAgent::onBannerFailedToLoad, ignore);
  Bind("OnInterstitialAdLoaded", EventAgent::onInterstitialAdLoaded, ignore);
  Bind("OnInterstitialAdFailedToLoad", EventAgent::onInterstitialAdFailedToLoad, ignore);
  Bind("OnInterstitialAdDismissed", EventAgent::onInterstitialAdDismissed, closeInterstitial);
  Bind("OnInterstitialAdFailedToShow", EventAgent::onInterstitialAdFailedToShow, closeInterstitial);
  Bind("OnRewardedAdLoaded", EventAgent::onRewardedAdLoaded, ignore);
  Bind("OnRewardedAdFailedToLoad", EventAgent::onRewardedAdFailedToLoad, ignore);
  Bind("OnRewardedAdEarnedReward", EventAgent::onRewardedAdEarnedReward, reward);
  Bind("OnRewardedAdDismissed", EventAgent::onRewardedAdDismissed, refuseReward);
  Bind("OnRewardedAdFailedToShow", EventAgent::onRewardedAdFailedToShow, refuseReward);
  Bind("OnRewardedInterstitialAdEarnedReward", EventAgent::onRewardedInterstitialAdEarnedReward, rewardInterstitial);
  Bind("OnRewardedInterstitialAdDismissed", EventAgent::onRewardedInterstitialAdDismissed, refuseInterstitial);
  Bind("OnRewardedInterstitialAdFailedToShow", EventAgent::onRewardedInterstitialAdFailedToShow, refuseInterstitial);
}

bool TessroAdsProvider::TakeFirstEnabling(bool& enabled) const {
  // The list is tested first, so a listed device leaves the flag down and the format can still be
  // enabled after `SetIsInBlackList(false)`. Otherwise the first call raises the flag and returns
  // true, and later calls return false.
  return !m_IsInBlackList && !std::exchange(enabled, true);
}

void TessroAdsProvider::CreateBanner() {
  if (!TakeFirstEnabling(bannerEnable)) return;
  TessroProxy::SetBannerEnable();
  TessroProxy::SetMediumRectangleEnable();
}

void TessroAdsProvider::SetBannerVisible(bool visible) {
  visible ? TessroProxy::ShowBanner() : TessroProxy::HideBanner();
}

AdState TessroAdsProvider::GetInterstitialAdState() const {
  // `Request` is never reported, so `AdPerception` keeps asking for a load while no advert is
  // ready; `TakeFirstEnabling` stops those repeats.
  return TessroProxy::IsInterstitialAdReady() ? AdState::Loaded : AdState::Nil;
}

void TessroAdsProvider::LoadInterstitialAd() {
  if (TakeFirstEnabling(interstitialAdEnable)) TessroProxy::SetInterstitialAdEnable();
}

void TessroAdsProvider::ShowInterstitialAd(engine::Action<> OnClose) {
  // Stored before the advert is shown, because the closing event looks for it here. A callback
  // still waiting from an earlier call is replaced and gets no answer.
  OnInterstitialAdClose = std::move(OnClose);
  TessroProxy::ShowInterstitialAd();
}

bool TessroAdsProvider::HasLoadedRewardedAd() const { return TessroProxy::IsRewardedAdReady(); }

void TessroAdsProvider::LoadRewardedAd() {
  if (TakeFirstEnabling(rewardedAdEnable)) TessroProxy::SetRewardedAdEnable();
}

void TessroAdsProvider::LoadAndShowRewardedAd(RewardCallback rewardCallback, float timeout) {
  LoadRewardedAd();
  // The wait does not depend on `timeout`. An advert that is ready after half a second is shown
  // then; with none, the callback gets false, an empty type and 0 once 2 seconds have passed.
  const double deadline = engine::Time::Real() + kReadyWaitSeconds;
  const auto showOrGiveUp = [this, rewardCallback] {
    if (!HasLoadedRewardedAd()) return rewardCallback(false, "", 0);
    // Set only when an advert is about to be shown, so a wait that is cancelled leaves no callback
    // behind.
    OnRewardedAdReward = rewardCallback;
    TessroProxy::ShowRewardedAd();
  };
  const auto isDecided = [this, deadline] { return HasLoadedRewardedAd() || engine::Time::Real() > deadline; };
  rewardedAdCor = Game::WaitCallUntil(this, isDecided, showOrGiveUp);
}

// Stops only the wait, whose request then gets no answer. `OnRewardedAdReward` is left alone, so
// an advert on the screen can still report.
void TessroAdsProvider::CancelRewardedAdLoadAndPlay() { std::exchange(rewardedAdCor, nullptr).Stop(); }

void TessroAdsProvider::ShowMediumRectangle(int, int, int, int, int) { TessroProxy::ShowMediumRectangle(); }

void TessroAdsProvider::HideMediumRectangle() { TessroProxy::HideMediumRectangle(); }

void TessroAdsProvider::SetOpenAdEnable() {
  if (!m_IsInBlackList) TessroProxy::SetOpenAdEnable();
}

void TessroAdsProvider::ShowOpenAd() { TessroProxy::ShowOpenAd(); }

int TessroAdsProvider::MergeAlign(std::span<const int> aligns) {
  uint32_t mask = 0;
  // The unsigned cast and the remainder keep the shift within 0 to 31. Alignments 1 and 3 give 2 +
  // 8 = 10, 33 sets the same bit as 1, and -1 sets bit 31. An empty list gives 0.
  for (const int align : aligns) mask |= 1u << (static_cast<uint32_t>(align) % 32);
  return static_cast<int>(mask);
}

}  // namespace corvane
