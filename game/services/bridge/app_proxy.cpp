/*
 * Routes the callbacks that the SDK makes by name to the typed triggers of `EventAgent`.
 * `AppProxy::Call` looks the name up in a constant table, whose receivers take the untyped
 * argument list apart and call the trigger with real parameters. All this happens on the thread
 * that the SDK calls on; the triggers then queue their event for the main thread, except the one
 * for the media source, which calls its listeners at once. A new callback needs an event, a
 * trigger and a row in the table.
 */
#include "game/services/bridge/app_proxy.h"

#include "engine/base/log.h"
#include "game/services/bridge/event_agent.h"

namespace com::tessro::android {
namespace {

using Receiver = std::function<void(const NativeArguments&)>;

// Makes a receiver whose argument types are deduced from the trigger's signature, so the table
// need not repeat them. The lambda keeps only a reference, so the trigger must live as long as the
// table does, as the static members of `EventAgent` do.
template <class... Args>
Receiver Unpacking(const std::function<void(Args...)>& trigger) {
  return [&trigger](const NativeArguments& arguments) {
    // Pairs the n-th parameter type with the n-th argument. For `TriggerBannerLoaded`, positions 0
    // and 1 are read as strings, 2 and 3 as ints. The match is exact: `std::get` throws on another
    // alternative, even an int where a double is due, and `at` throws when the list is too short.
    // Surplus arguments are ignored.
    [&]<size_t... i>(std::index_sequence<i...>) {
      trigger(std::get<Args>(arguments.at(i))...);
    }(std::index_sequence_for<Args...>());
  };
}

// The keys are matched exactly, including case. They view string literals, which last for the
// whole run. The table is not altered once built, so several SDK threads can look names up at the
// same time without a lock.
const std::map<std::string_view, Receiver> kReceivers = {
    {"triggerNetworkInitialized", Unpacking(EventAgent::TriggerNetworkInitialized)},
    {"triggerAdImpression", Unpacking(EventAgent::TriggerAdImpression)},
    {"triggerAdRevenue", Unpacking(EventAgent::TriggerAdRevenue)},
    {"triggerBannerLoaded", Unpacking(EventAgent::TriggerBannerLoaded)},
    {"triggerBannerFailedToLoad", Unpacking(EventAgent::TriggerBannerFailedToLoad)},
    {"triggerBannerOpened", Unpacking(EventAgent::TriggerBannerOpened)},
    {"triggerBannerClicked", Unpacking(EventAgent::TriggerBannerClicked)},
    {"triggerBannerClosed", Unpacking(EventAgent::TriggerBannerClosed)},
    {"triggerInterstitialAdLoaded", Unpacking(EventAgent::TriggerInterstitialAdLoaded)},
    {"triggerInterstitialAdFailedToLoad", Unpacking(EventAgent::TriggerInterstitialAdFailedToLoad)},
    {"triggerInterstitialAdShowed", Unpacking(EventAgent::TriggerInterstitialAdShowed)},
    {"triggerInterstitialAdFailedToShow", Unpacking(EventAgent::TriggerInterstitialAdFailedToShow)},
    {"triggerInterstitialAdClicked", Unpacking(EventAgent::TriggerInterstitialAdClicked)},
    {"triggerInterstitialAdDismissed", Unpacking(EventAgent::TriggerInterstitialAdDismissed)},
    {"triggerRewardedAdLoaded", Unpacking(EventAgent::TriggerRewardedAdLoaded)},
    {"triggerRewardedAdFailedToLoad", Unpacking(EventAgent::TriggerRewardedAdFailedToLoad)},
    {"triggerRewardedAdShowed", Unpacking(EventAgent::TriggerRewardedAdShowed)},
    {"triggerRewardedAdFailedToShow", Unpacking(EventAgent::TriggerRewardedAdFailedToShow)},
    {"triggerRewardedAdClicked", Unpacking(EventAgent::TriggerRewardedAdClicked)},
    {"triggerRewardedAdDismissed", Unpacking(EventAgent::TriggerRewardedAdDismissed)},
    {"triggerRewardedAdEarnedReward", Unpacking(EventAgent::TriggerRewardedAdEarnedReward)},
    {"triggerRewardedInterstitialAdLoaded", Unpacking(EventAgent::TriggerRewardedInterstitialAdLoaded)},
    {"triggerRewardedInterstitialAdFailedToLoad", Unpacking(EventAgent::TriggerRewardedInterstitialAdFailedToLoad)},
    {"triggerRewardedInterstitialAdShowed", Unpacking(EventAgent::TriggerRewardedInterstitialAdShowed)},
    {"triggerRewardedInterstitialAdFailedToShow", Unpacking(EventAgent::TriggerRewardedInterstitialAdFailedToShow)},
    {"triggerRewardedInterstitialAdClicked", Unpacking(EventAgent::TriggerRewardedInterstitialAdClicked)},
    {"triggerRewardedInterstitialAdDismissed", Unpacking(EventAgent::TriggerRewardedInterstitialAdDismissed)},
    {"triggerRewardedInterstitialAdEarnedReward", Unpacking(EventAgent::TriggerRewardedInterstitialAdEarnedReward)},
    {"triggerOpenAdLoaded", Unpacking(EventAgent::TriggerOpenAdLoaded)},
    {"triggerOpenAdFailedToLoad", Unpacking(EventAgent::TriggerOpenAdFailedToLoad)},
    {"triggerOpenAdShowed", Unpacking(EventAgent::TriggerOpenAdShowed)},
    {"triggerOpenAdFailedToShow", Unpacking(EventAgent::TriggerOpenAdFailedToShow)},
    {"triggerOpenAdClicked", Unpacking(EventAgent::TriggerOpenAdClicked)},
    {"triggerOpenAdDismissed", Unpacking(EventAgent::TriggerOpenAdDismissed)},
    {"triggerRemoteConfigFetched", Unpacking(EventAgent::TriggerRemoteConfigFetched)},
    {"triggerUserIdAvailable", Unpacking(EventAgent::TriggerUserIdAvailable)},
    {"triggerMediaSourceTracked", Unpacking(EventAgent::TriggerMediaSourceTracked)},
};

}  // namespace

void AppProxy::Call(std::string_view callback, const NativeArguments& arguments) {
  if (const auto receiver = kReceivers.find(callback); receiver != kReceivers.end()) {
    receiver->second(arguments);
  } else {
    // An unknown name is logged and dropped, so an SDK that reports more than the table knows
    // leaves the game running.
    engine::LogError("The SDK made an unknown callback: {}", callback);
  }
}

}  // namespace com::tessro::android
