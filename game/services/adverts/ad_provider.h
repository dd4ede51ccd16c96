/*
 * Sets what an advert source must offer `AdManager`, and lets its event listeners be called by
 * name with text arguments. A derived class registers a listener through `NameListener`, which
 * wraps it in a function that converts the texts to the parameter types. `InvokeEvent` looks up
 * that wrapper and runs it, so registration must come first.
 */
#pragma once

#include <map>
#include <vector>

#include "engine/base/format.h"
#include "game/services/adverts/ad_types.h"

namespace corvane {

/// A source of adverts for `AdManager`.
class AdProvider : public engine::Tracked {
 public:
  virtual bool IsSdkInitialized() const = 0;

  virtual AdState GetBannerState() const = 0;
  virtual void CreateBanner() = 0;
  virtual void DestoryBanner() = 0;
  virtual void SetBannerVisible(bool visible) = 0;

  virtual AdState GetInterstitialAdState() const = 0;
  virtual void LoadInterstitialAd() = 0;
  // `OnClose` may be empty: `AdManager::TryPlayInterstitialAd` passes nullptr.
  virtual void ShowInterstitialAd(engine::Action<> OnClose) = 0;

  virtual bool HasLoadedRewardedAd() const = 0;
  virtual void LoadRewardedAd() = 0;
  virtual void LoadAndShowRewardedAd(RewardCallback rewardCallback, float timeout) = 0;
  virtual void CancelRewardedAdLoadAndPlay() = 0;

  virtual bool IsInBlackList() const = 0;
  virtual void SetIsInBlackList(bool listed) = 0;

  virtual void ShowMediumRectangle(int align, int leftMarginInDp, int rightMarginInDp, int topMarginInDp,
                                   int bottomMarginInDp) = 0;
  virtual void HideMediumRectangle() = 0;

  /// Calls one of the provider's listeners by name, with its arguments as texts. Throws when either is wrong.
  void InvokeEvent(const std::string& funcName, const std::vector<std::string>& strArgs) {
    listeners.at(funcName)(strArgs);
  }

 protected:
  /// Lets `InvokeEvent` reach a listener.
  template <class... Args>
  void NameListener(std::string name, std::function<void(Args...)> listener) {
    // A repeated name replaces the earlier listener. For a listener that takes a string and an
    // int, "coin" and "5" arrive as "coin" and 5; a lone "coin" throws at the second index, and a
    // third text is ignored.
    listeners[std::move(name)] = [listener](const std::vector<std::string>& texts) {
      [&]<size_t... i>(std::index_sequence<i...>) {
        listener(Convert<Args>(texts.at(i))...);
      }(std::index_sequence_for<Args...>());
    };
  }

 private:
  // A type other than int and float receives the text itself, so it must convert from a string.
  template <class T>
  static T Convert(const std::string& text) {
    if constexpr (std::same_as<T, int>) {
      return engine::ParseInt(text).value();
    } else if constexpr (std::same_as<T, float>) {
      return engine::ParseFloat(text).value();
    } else {
      return text;
    }
  }

  std::map<std::string, std::function<void(const std::vector<std::string>&)>> listeners;
};

}  // namespace corvane
