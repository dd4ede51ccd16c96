/*
 * Holds the SDK's reports as static events that the game listens to, each with a trigger that
 * raises it. A trigger made by `CarriedTo` may be called on any thread: it copies the arguments
 * into an action for `Daemon`, whose `OnFrame` raises the events in the order they were queued,
 * one a frame. So `Daemon::Init` must have run before these events can be heard. The media source
 * event is the exception: it is an `ImmediateEvent`, which guards its listeners with a mutex and
 * calls them on the reporting thread.
 */
#pragma once

#include <mutex>

#include "engine/base/signal.h"
#include "game/services/bridge/daemon.h"

namespace com::tessro {

/// A function for any thread that has the dispatcher raise the event on the main one.
template <class... Args>
std::function<void(Args...)> CarriedTo(engine::Signal<Args...>& event) {
  // The arguments are copied into the action, because it runs after the caller may have returned.
  // The event is held by reference and must outlive every queued action, which suits the static
  // events below. Three reports made within one frame are raised over three frames.
  return [&event](Args... args) { Daemon::Invoke([&event, args...] { event(args...); }); };
}

/// An event that is raised on the thread that reports it. Its listeners stay for the rest of the run.
template <class... Args>
class ImmediateEvent {
 public:
  // May be called on any thread, even while another one raises the event, since the list is only
  // touched under the lock.
  void Add(std::function<void(Args...)> listener) {
    const std::lock_guard lock(mutex);
    listeners.push_back(std::move(listener));
  }

  void operator()(Args... args) {
    std::unique_lock lock(mutex);
    // The listeners are called from a copy, with the lock released. `std::mutex` is not recursive,
    // so a listener that called `Add` while the lock was held could deadlock. As it is, a listener
    // added during a raise is first heard at the next one.
    const auto snapshot = listeners;
    lock.unlock();
    for (const auto& listener : snapshot) listener(args...);
  }

 private:
  std::mutex mutex;
  std::vector<std::function<void(Args...)>> listeners;
};

/// What the SDK reports, as events of the game. A report that nobody listens to is dropped.
class EventAgent {
 public:
  using Text = std::string;
  template <class... Args>
  using Event = engine::Signal<Args...>;
  /// With the advert network and the placement, which every event of an advert starts with.
  using AdEvent = Event<Text, Text>;
  /// Adds the error.
  using FailureEvent = Event<Text, Text, Text>;
  /// Adds the reward's type and amount.
  using RewardEvent = Event<Text, Text, Text, int>;

  static inline Event<> onNetworkInitialized;
  static inline Event<Text, Text, Text> onAdImpression;
  // The last value must cross the bridge as a double, because the callback table takes each
  // argument by its exact type.
  static inline Event<Text, Text, Text, Text, Text, double> onAdRevenue;

  static inline Event<Text, Text, int, int> onBannerLoaded;
  static inline FailureEvent onBannerFailedToLoad;
  static inline AdEvent onBannerOpened;
  static inline AdEvent onBannerClicked;
  static inline AdEvent onBannerClosed;

  static inline AdEvent onInterstitialAdLoaded;
  // Loading and showing fail through separate events, so a listener to one is not told of the
  // other.
  static inline FailureEvent onInterstitialAdFailedToLoad;
  static inline AdEvent onInterstitialAdShowed;
  static inline FailureEvent onInterstitialAdFailedToShow;
  static inline AdEvent onInterstitialAdClicked;
  static inline AdEvent onInterstitialAdDismissed;

  static inline AdEvent onRewardedAdLoaded;
  static inline FailureEvent onRewardedAdFailedToLoad;
  static inline AdEvent onRewardedAdShowed;
  static inline FailureEvent onRewardedAdFailedToShow;
  static inline AdEvent onRewardedAdClicked;
  static inline AdEvent onRewardedAdDismissed;
  // Earning and dismissal are separate reports, raised in the order in which they were queued. A
  // dismissal alone does not show that a reward was earned.
  static inline RewardEvent onRewardedAdEarnedReward;

  // A format of its own: a listener to the rewarded events above hears nothing of these.
  static inline AdEvent onRewardedInterstitialAdLoaded;
  static inline FailureEvent onRewardedInterstitialAdFailedToLoad;
  static inline AdEvent onRewardedInterstitialAdShowed;
  static inline FailureEvent onRewardedInterstitialAdFailedToShow;
  static inline AdEvent onRewardedInterstitialAdClicked;
  static inline AdEvent onRewardedInterstitialAdDismissed;
  static inline RewardEvent onRewardedInterstitialAdEarnedReward;

  static inline AdEvent onOpenAdLoaded;
  static inline FailureEvent onOpenAdFailedToLoad;
  static inline AdEvent onOpenAdShowed;
  static inline FailureEvent onOpenAdFailedToShow;
  static inline AdEvent onOpenAdClicked;
  static inline AdEvent onOpenAdDismissed;

  // One text each, without a network or placement in front.
  static inline Event<Text> onRemoteConfigFetched;
  static inline Event<Text> onUserIdAvailable;
  /// With the media source, and the id and name of the campaign, the advert group and the creative.
  static inline ImmediateEvent<Text, Text, Text, Text, Text, Text, Text> onMediaSourceTracked;

  // The triggers stand after the events, whose references they hold. Their parameter types are
  // deduced, so a change to an event's type reaches its trigger, and the unpacking in the callback
  // table, without further edits there.
  static inline const auto TriggerNetworkInitialized = CarriedTo(onNetworkInitialized);
  static inline const auto TriggerAdImpression = CarriedTo(onAdImpression);
  static inline const auto TriggerAdRevenue = CarriedTo(onAdRevenue);
  static inline const auto TriggerBannerLoaded = CarriedTo(onBannerLoaded);
  static inline const auto TriggerBannerFailedToLoad = CarriedTo(onBannerFailedToLoad);
  static inline const auto TriggerBannerOpened = CarriedTo(onBannerOpened);
  static inline const auto TriggerBannerClicked = CarriedTo(onBannerClicked);
  static inline const auto TriggerBannerClosed = CarriedTo(onBannerClosed);
  static inline const auto TriggerInterstitialAdLoaded = CarriedTo(onInterstitialAdLoaded);
  static inline const auto TriggerInterstitialAdFailedToLoad = CarriedTo(onInterstitialAdFailedToLoad);
  static inline const auto TriggerInterstitialAdShowed = CarriedTo(onInterstitialAdShowed);
  static inline const auto TriggerInterstitialAdFailedToShow = CarriedTo(onInterstitialAdFailedToShow);
  static inline const auto TriggerInterstitialAdClicked = CarriedTo(onInterstitialAdClicked);
  static inline const auto TriggerInterstitialAdDismissed = CarriedTo(onInterstitialAdDismissed);
  static inline const auto TriggerRewardedAdLoaded = CarriedTo(onRewardedAdLoaded);
  static inline const auto TriggerRewardedAdFailedToLoad = CarriedTo(onRewardedAdFailedToLoad);
  static inline const auto TriggerRewardedAdShowed = CarriedTo(onRewardedAdShowed);
  static inline const auto TriggerRewardedAdFailedToShow = CarriedTo(onRewardedAdFailedToShow);
  static inline const auto TriggerRewardedAdClicked = CarriedTo(onRewardedAdClicked);
  static inline const auto TriggerRewardedAdDismissed = CarriedTo(onRewardedAdDismissed);
  // A reward of 5 reaches the listeners as three texts and the int 5, all copied at the time of
  // the report.
  static inline const auto TriggerRewardedAdEarnedReward = CarriedTo(onRewardedAdEarnedReward);
  static inline const auto TriggerRewardedInterstitialAdLoaded = CarriedTo(onRewardedInterstitialAdLoaded);
  static inline const auto TriggerRewardedInterstitialAdFailedToLoad = CarriedTo(onRewardedInterstitialAdFailedToLoad);
  static inline const auto TriggerRewardedInterstitialAdShowed = CarriedTo(onRewardedInterstitialAdShowed);
  static inline const auto TriggerRewardedInterstitialAdFailedToShow = CarriedTo(onRewardedInterstitialAdFailedToShow);
  static inline const auto TriggerRewardedInterstitialAdClicked = CarriedTo(onRewardedInterstitialAdClicked);
  static inline const auto TriggerRewardedInterstitialAdDismissed = CarriedTo(onRewardedInterstitialAdDismissed);
  static inline const auto TriggerRewardedInterstitialAdEarnedReward = CarriedTo(onRewardedInterstitialAdEarnedReward);
  static inline const auto TriggerOpenAdLoaded = CarriedTo(onOpenAdLoaded);
  static inline const auto TriggerOpenAdFailedToLoad = CarriedTo(onOpenAdFailedToLoad);
  static inline const auto TriggerOpenAdShowed = CarriedTo(onOpenAdShowed);
  static inline const auto TriggerOpenAdFailedToShow = CarriedTo(onOpenAdFailedToShow);
  static inline const auto TriggerOpenAdClicked = CarriedTo(onOpenAdClicked);
  static inline const auto TriggerOpenAdDismissed = CarriedTo(onOpenAdDismissed);
  static inline const auto TriggerRemoteConfigFetched = CarriedTo(onRemoteConfigFetched);
  static inline const auto TriggerUserIdAvailable = CarriedTo(onUserIdAvailable);
  // `ImmediateEvent` holds a mutex and cannot be copied, while `std::function` needs something
  // copyable; `std::ref` gives it a reference that passes the calls on. The type is written out
  // because the callback table deduces the parameters from a `std::function`. The listeners have
  // run by the time this returns, on the caller's thread, so one that needs the main thread has to
  // go through `Daemon::Invoke`.
  static inline const std::function<void(Text, Text, Text, Text, Text, Text, Text)> TriggerMediaSourceTracked =
      std::ref(onMediaSourceTracked);
};

}  // namespace com::tessro
