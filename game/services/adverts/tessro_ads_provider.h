#pragma once

#include <span>

#include "engine/base/signal.h"
#include "engine/routine/routine.h"
#include "game/services/adverts/ad_provider.h"

namespace corvane {

/// Adverts from the SDK behind the bridge.
class TessroAdsProvider final : public AdProvider {
 public:
  /// Listens to the SDK and enables the formats that the game uses, unless the device is blacklisted.
  TessroAdsProvider();

  bool IsSdkInitialized() const override { return isInited; }

  AdState GetBannerState() const override { return AdState::Nil; }
  void CreateBanner() override;
  void DestoryBanner() override {}
  void SetBannerVisible(bool visible) override;

  AdState GetInterstitialAdState() const override;
  void LoadInterstitialAd() override;
  void ShowInterstitialAd(engine::Action<> OnClose) override;

  bool HasLoadedRewardedAd() const override;
  void LoadRewardedAd() override;
  void LoadAndShowRewardedAd(RewardCallback rewardCallback, float timeout) override;
  void CancelRewardedAdLoadAndPlay() override;

  bool IsInBlackList() const override { return m_IsInBlackList; }
  void SetIsInBlackList(bool listed) override { m_IsInBlackList = listed; }

  void ShowMediumRectangle(int align, int leftMarginInDp, int rightMarginInDp, int topMarginInDp,
                           int bottomMarginInDp) override;
  void HideMediumRectangle() override;

  void SetOpenAdEnable();
  void ShowOpenAd();

  /// The mask with a bit for each alignment.
  static int MergeAlign(std::span<const int> aligns);

 private:
  void BindListeners();
  /// The reaction takes all of the event's arguments, or none.
  template <class... Args, class Reaction>
  void Bind(std::string name, engine::Signal<Args...>& event, Reaction reaction);
  /// True the first time that a format may be enabled.
  bool TakeFirstEnabling(bool& enabled) const;

  static inline bool isInited = false;
  static inline bool bannerEnable = false;
  static inline bool interstitialAdEnable = false;
  static inline bool rewardedAdEnable = false;

  bool m_IsInBlackList = false;
  engine::Action<> OnInterstitialAdClose;
  /// Of the rewarded advert that is showing.
  RewardCallback OnRewardedAdReward;
  /// Of a rewarded interstitial.
  engine::Action<bool> OnFakeRwdAdReward;
  engine::RoutineHandle rewardedAdCor;
};

}  // namespace corvane
