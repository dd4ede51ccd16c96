#pragma once

#include "engine/scene/component.h"
#include "game/services/adverts/ad_types.h"

namespace corvane {

class AdProvider;

/// The way to every advert in the game. It has a provider from its first frame on, and shows nothing before that.
class AdManager : public engine::Component {
 public:
  static inline engine::Ref<AdManager> instance;
  /// Whether the player's A/B group has adverts.
  static inline bool AdEnable = true;

  /// Ask this before requesting a rewarded advert.
  static bool IsInitialized();
  /// Forced adverts are banners and interstitials.
  static bool NoForcedAds();
  static void SetNoForcedAds(bool value);

  AdState bannerState() const;
  void CreateBanner();
  void DestoryBanner();
  void SetBannerVisible(bool visible);
  void ShowMediumRectangle(int align, int leftMarginInDp, int rightMarginInDp, int topMarginInDp, int bottomMarginInDp);
  void HideMediumRectangle();

  AdState interstitialAdState() const;
  static bool IsInterstitialLoaded() { return instance && instance->interstitialAdState() == AdState::Loaded; }
  void LoadInterstitialAd();
  /// The caller checks the state and the policy first.
  void ShowInterstitialAd(engine::Action<> OnClose);
  /// Shows an interstitial if one is ready and allowed. Always calls back shortly, without waiting for it to close.
  void TryPlayInterstitialAd(engine::Action<> callback, InterstitialAdType type);

  bool HasLoadedRewardedAd() const;
  void LoadRewardedAd();
  /// The provider gives up after its own time, whatever `timeout` says.
  void LoadAndShowRewardedAd(RewardCallback rewardCallback, float timeout);
  /// Answers false after three seconds without a result. A request made while another runs gets no answer.
  void LoadAndShowRewardedAd(engine::Action<bool> overCallback);
  /// Stops waiting for an advert. One that is already showing still reports.
  void CancelRewardedAdLoadAndPlay();
  /// Drops the running one-argument request, if any, without an answer.
  void CancelRewardedAdState();

  /// Whether the pre-level draw's advert was watched on the open level-entry panel, which then skips its interstitial.
  bool IsOpenRollerAD = false;

 private:
  ENGINE_COMPONENT(AdManager);

  void OnCreate() override;
  void OnFirstFrame() override;

  void EndSimpleRequest();

  std::shared_ptr<AdProvider> adProvider;
  bool s_isRewardADing = false;
  engine::RoutineHandle s_rewardCor;
};

}  // namespace corvane
