/*
 * Gives game code static calls whose inline bodies pass straight on to the one invoker, so callers
 * hold no SDK object and the class keeps no state. `Init` comes first: `LocalSdk` treats no advert
 * as ready until it has been handed a receiver. For a full-screen format the order is then enable,
 * ask whether it is ready, and show. The questions return their answer directly, while the outcome
 * of the other calls arrives later as events.
 */
#pragma once

#include "game/services/bridge/native_invoker.h"

namespace com::tessro {

/// The game's one way to the advertising and analytics SDK. Main thread only; answers come through `EventAgent`.
class TessroProxy {
 public:
  static INativeInvoker& invoker();
  /// Starts the main-thread dispatcher, then the SDK.
  static void Init();

  // In `LocalSdk`, enabling a banner also reports at once whether it loaded; the medium rectangle
  // has no such report.
  static void SetBannerEnable() { invoker().SetBannerEnable(); }
  // For `LocalSdk`, visible means shown and also ready, so a banner shown before it is enabled
  // counts as hidden until then.
  static bool IsBannerVisible() { return invoker().IsBannerVisible(); }
  static void ShowBanner() { invoker().ShowBanner(); }
  static void HideBanner() { invoker().HideBanner(); }

  static void SetMediumRectangleEnable() { invoker().SetMediumRectangleEnable(); }
  static bool IsMediumRectangleVisible() { return invoker().IsMediumRectangleVisible(); }
  static void ShowMediumRectangle() { invoker().ShowMediumRectangle(); }
  // `LocalSdk` runs this as a plain show; there the margins reach only the log.
  static void ShowMediumRectangleWithAnchors(int topAnchorMargin, int bottomAnchorMargin, int leftAnchorMargin,
                                             int rightAnchorMargin) {
    invoker().ShowMediumRectangleWithAnchors(topAnchorMargin, bottomAnchorMargin, leftAnchorMargin, rightAnchorMargin);
  }
  static void HideMediumRectangle() { invoker().HideMediumRectangle(); }
  // `LocalSdk` handles this name as a hide, so the format stays enabled and can be shown again.
  static void DestoryMediumRectangle() { invoker().DestoryMediumRectangle(); }

  static void SetInterstitialAdEnable() { invoker().SetInterstitialAdEnable(); }
  static bool IsInterstitialAdReady() { return invoker().IsInterstitialAdReady(); }
  // When no advert is ready, `LocalSdk` answers a show with a failure event, so code waiting for
  // the advert to end must listen for that too.
  static void ShowInterstitialAd() { invoker().ShowInterstitialAd(); }
  static void SetRewardedAdEnable() { invoker().SetRewardedAdEnable(); }
  static bool IsRewardedAdReady() { return invoker().IsRewardedAdReady(); }
  // The reward is an event of its own that precedes the dismissal; a skipped advert brings the
  // dismissal alone.
  static void ShowRewardedAd() { invoker().ShowRewardedAd(); }
  static void SetRewardedInterstitialAdEnable() { invoker().SetRewardedInterstitialAdEnable(); }
  static bool IsRewardedInterstitialAdReady() { return invoker().IsRewardedInterstitialAdReady(); }
  static void ShowRewardedInterstitialAd() { invoker().ShowRewardedInterstitialAd(); }
  static void SetOpenAdEnable() { invoker().SetOpenAdEnable(); }
  static bool IsOpenAdReady() { return invoker().IsOpenAdReady(); }
  static void ShowOpenAd() { invoker().ShowOpenAd(); }

  static void DebugAds() { invoker().DebugAds(); }
  static bool IsPrivacyOptionsRequired() { return invoker().IsPrivacyOptionsRequired(); }
  static void ShowPrivacyOptionsForm() { invoker().ShowPrivacyOptionsForm(); }

  static void LogABTesting(const std::string& abId) { invoker().LogABTesting(abId); }
  static void LogMissionBegin(const std::string& missionId) { invoker().LogMissionBegin(missionId); }
  static void LogMissionCompleted(const std::string& missionId) { invoker().LogMissionCompleted(missionId); }
  static void LogMissionFailed(const std::string& missionId, const std::string& cause) {
    invoker().LogMissionFailed(missionId, cause);
  }
  static void LogLevel(int level) { invoker().LogLevel(level); }
  static void LogEvent(const std::string& eventName, const std::string& paramName, const std::string& paramValue) {
    invoker().LogEvent(eventName, paramName, paramValue);
  }
  // The number overloads keep the value's own type: 3 picks this one, 0.5f the float and 0.5 the
  // double.
  static void LogEvent(const std::string& eventName, const std::string& paramName, int paramValue) {
    invoker().LogEvent(eventName, paramName, paramValue);
  }
  static void LogEvent(const std::string& eventName, const std::string& paramName, float paramValue) {
    invoker().LogEvent(eventName, paramName, paramValue);
  }
  static void LogEvent(const std::string& eventName, const std::string& paramName, double paramValue) {
    invoker().LogEvent(eventName, paramName, paramValue);
  }
  static void LogEvent(const std::string& eventName, const TextMap& parameters) {
    invoker().LogEvent(eventName, parameters);
  }
  static void LogEvent(const std::string& eventName, const TypedMap& parameters) {
    invoker().LogEvent(eventName, parameters);
  }

  static void LogFeedback(const std::string& txt) { invoker().LogFeedback(txt); }
  // Takes the content itself, whereas the overload with one argument takes a path.
  static void UploadFile(const std::string& fileName, const std::string& bytes) {
    invoker().UploadFile(fileName, bytes);
  }
  static void UploadFile(const std::string& filePath) { invoker().UploadFile(filePath); }
  static void TestAndroidCallOrrin() { invoker().TestAndroidCallOrrin(); }
};

}  // namespace com::tessro
