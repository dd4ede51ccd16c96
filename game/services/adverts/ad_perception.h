#pragma once

#include "engine/scene/component.h"
#include "game/services/adverts/ad_types.h"

namespace corvane {

/// Decides when interstitials are prepared and shown unasked, and keeps forced adverts out of the first levels.
class AdPerception : public engine::Component {
 public:
  /// Forced adverts start once these levels have been finished.
  static constexpr int noAdLevel = 1;
  static constexpr int noBannerLevel = 1;
  static bool isOverNoAdLevel();
  static bool isOverNoBannerLevel();

  static inline bool gameEntered = true;
  static bool needPrepareAD();

  static int appStartupCount();
  static void IncreaseAppStartupCount();
  static void OnAppStartup() { IncreaseAppStartupCount(); }

  void OnUIOpen(UIEnum uiEnum);
  void OnUIClose(UIEnum uiEnum) {}
  void OnBattleEnd(int level);
  void OnSceneChange(const std::string& prev, const std::string& curr);

 private:
  ENGINE_COMPONENT(AdPerception);

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  engine::Routine PlayInterstitialAd(InterstitialAdType adtype, float expiredSec);

  int frameCount = 0;
  engine::RoutineHandle battleEndInterstitialAdCor;
};

}  // namespace corvane
