/*
 * Forwards the game's advert, privacy and analytics operations to the Android SDK, by method name
 * and argument list over `NativeSdk`. Queries return the bool that `Call` answers; the other
 * operations discard it. The names are plain strings that nothing checks at compile time, so they
 * have to agree with the SDK's. Operations that convert their values first are defined in the
 * source file. The only state is the reference to the SDK.
 */
#pragma once

#include "game/services/bridge/native_invoker.h"

namespace com::tessro::android {

/// Turns each operation into a call of the SDK's method, converting the arguments on the way.
class Invoker : public INativeInvoker {
 public:
  // The SDK is borrowed, not owned, and must outlive this object.
  explicit Invoker(NativeSdk& sdk) : invoker(sdk) {}

  static std::string GetDevice();

  void InitTessro() override;

  void SetBannerEnable() override { invoker.Call("setBannerEnable"); }
  bool IsBannerVisible() override { return invoker.Call("isBannerVisible"); }
  void ShowBanner() override { invoker.Call("showBanner"); }
  void HideBanner() override { invoker.Call("hideBanner"); }

  void SetMediumRectangleEnable() override { invoker.Call("setMediumRectangleEnable"); }
  bool IsMediumRectangleVisible() override { return invoker.Call("isMediumRectangleVisible"); }
  void ShowMediumRectangle() override { invoker.Call("showMediumRectangle"); }
  void ShowMediumRectangleWithAnchors(int topAnchorMargin, int bottomAnchorMargin, int leftAnchorMargin,
                                      int rightAnchorMargin) override {
    // The four margins are told apart only by position: top, bottom, left, right.
    invoker.Call("showMediumRectangleWithAnchors",
                 {topAnchorMargin, bottomAnchorMargin, leftAnchorMargin, rightAnchorMargin});
  }
  void HideMediumRectangle() override { invoker.Call("hideMediumRectangle"); }
  // The SDK is asked for the method by this spelling, so the string cannot be altered on this side
  // alone.
  void DestoryMediumRectangle() override { invoker.Call("destoryMediumRectangle"); }

  void SetInterstitialAdEnable() override { invoker.Call("setInterstitialAdEnable"); }
  // Asked anew at each call; no readiness is remembered here for any format.
  bool IsInterstitialAdReady() override { return invoker.Call("isInterstitialAdReady"); }
  void ShowInterstitialAd() override { invoker.Call("showInterstitialAd"); }
  void SetRewardedAdEnable() override { invoker.Call("setRewardedAdEnable"); }
  bool IsRewardedAdReady() override { return invoker.Call("isRewardedAdReady"); }
  void ShowRewardedAd() override { invoker.Call("showRewardedAd"); }
  void SetRewardedInterstitialAdEnable() override { invoker.Call("setRewardedInterstitialAdEnable"); }
  bool IsRewardedInterstitialAdReady() override { return invoker.Call("isRewardedInterstitialAdReady"); }
  void ShowRewardedInterstitialAd() override { invoker.Call("showRewardedInterstitialAd"); }
  void SetOpenAdEnable() override { invoker.Call("setOpenAdEnable"); }
  bool IsOpenAdReady() override { return invoker.Call("isOpenAdReady"); }
  void ShowOpenAd() override { invoker.Call("showOpenAd"); }

  void DebugAds() override { invoker.Call("debugAds"); }
  bool IsPrivacyOptionsRequired() override { return invoker.Call("isPrivacyOptionsRequired"); }
  void ShowPrivacyOptionsForm() override { invoker.Call("showPrivacyOptionsForm"); }
  void SetNonRewardedAdsDisabled() override {}

  void LogABTesting(const std::string& abId) override { invoker.Call("logABTesting", {abId}); }
  void LogMissionBegin(const std::string& missionId) override { invoker.Call("logMissionBegin", {missionId}); }
  void LogMissionCompleted(const std::string& missionId) override { invoker.Call("logMissionCompleted", {missionId}); }
  void LogMissionFailed(const std::string& missionId, const std::string& cause) override {
    invoker.Call("logMissionFailed", {missionId, cause});
  }
  // The braces make a list that holds one number, not a vector of `level` empty values, because a
  // list constructor is preferred to the one that takes a size.
  void LogLevel(int level) override { invoker.Call("logLevel", {level}); }
  // The overloads for a single parameter share one method name. The value keeps its type as an
  // alternative of `NativeValue`, so 3 travels as an int and 3.0f as a float.
  void LogEvent(const std::string& eventName, const std::string& paramName, const std::string& paramValue) override {
    invoker.Call("logEvent", {eventName, paramName, paramValue});
  }
  void LogEvent(const std::string& eventName, const std::string& paramName, int paramValue) override {
    invoker.Call("logEvent", {eventName, paramName, paramValue});
  }
  void LogEvent(const std::string& eventName, const std::string& paramName, float paramValue) override {
    invoker.Call("logEvent", {eventName, paramName, paramValue});
  }
  void LogEvent(const std::string& eventName, const std::string& paramName, double paramValue) override {
    invoker.Call("logEvent", {eventName, paramName, paramValue});
  }
  // The whole map is one argument, so this call passes two where those above pass three.
  void LogEvent(const std::string& eventName, const TextMap& parameters) override {
    invoker.Call("logEvent", {eventName, parameters});
  }
  // Uses another SDK method, because `NativeValue` has no alternative for a typed map; the values
  // and their type names travel as two text maps.
  void LogEvent(const std::string& eventName, const TypedMap& parameters) override;

  void LogFeedback(const std::string& txt) override { invoker.Call("logFeedback", {txt}); }
  // Both forms call the same SDK method: two arguments are a name and the encoded contents, a
  // single one is a path.
  void UploadFile(const std::string& fileName, const std::string& bytes) override;
  void UploadFile(const std::string& filePath) override { invoker.Call("uploadFile", {filePath}); }
  void TestAndroidCallOrrin() override { invoker.Call("testAndroidCallOrrin"); }

 private:
  NativeSdk& invoker;
};

}  // namespace com::tessro::android
