/*
 * Declares the operations through which the game uses adverts, privacy options and analytics, so
 * that callers need not depend on one platform's bridge. The full-screen formats each have an
 * enable call, a readiness query and a show call; the banner and the medium rectangle are asked
 * for visibility instead and can be hidden. Everything but the destructor is pure virtual, so a
 * platform class has to define each operation before it can be created.
 */
#pragma once

#include "game/services/bridge/native_sdk.h"

namespace com::tessro {

/// What a platform must offer for the game to reach its advertising and analytics SDK.
class INativeInvoker {
 public:
  // Virtual, so that deleting through this interface runs the platform class's own destructor.
  virtual ~INativeInvoker() = default;

  virtual void InitTessro() = 0;

  virtual void SetBannerEnable() = 0;
  virtual bool IsBannerVisible() = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;

  virtual void SetMediumRectangleEnable() = 0;
  virtual bool IsMediumRectangleVisible() = 0;
  virtual void ShowMediumRectangle() = 0;
  virtual void ShowMediumRectangleWithAnchors(int topAnchorMargin, int bottomAnchorMargin, int leftAnchorMargin,
                                              int rightAnchorMargin) = 0;
  virtual void HideMediumRectangle() = 0;
  virtual void DestoryMediumRectangle() = 0;

  virtual void SetInterstitialAdEnable() = 0;
  virtual bool IsInterstitialAdReady() = 0;
  virtual void ShowInterstitialAd() = 0;
  virtual void SetRewardedAdEnable() = 0;
  virtual bool IsRewardedAdReady() = 0;
  virtual void ShowRewardedAd() = 0;
  virtual void SetRewardedInterstitialAdEnable() = 0;
  virtual bool IsRewardedInterstitialAdReady() = 0;
  virtual void ShowRewardedInterstitialAd() = 0;
  virtual void SetOpenAdEnable() = 0;
  virtual bool IsOpenAdReady() = 0;
  virtual void ShowOpenAd() = 0;

  virtual void DebugAds() = 0;
  virtual bool IsPrivacyOptionsRequired() = 0;
  virtual void ShowPrivacyOptionsForm() = 0;
  virtual void SetNonRewardedAdsDisabled() = 0;

  virtual void LogABTesting(const std::string& abId) = 0;
  virtual void LogMissionBegin(const std::string& missionId) = 0;
  virtual void LogMissionCompleted(const std::string& missionId) = 0;
  virtual void LogMissionFailed(const std::string& missionId, const std::string& cause) = 0;
  virtual void LogLevel(int level) = 0;
  // The static type of the value picks the overload: 3 is an int, 3.0f a float and 3.0 a double. A
  // bool would be promoted to int; the typed map keeps it a bool.
  virtual void LogEvent(const std::string& eventName, const std::string& paramName, const std::string& paramValue) = 0;
  virtual void LogEvent(const std::string& eventName, const std::string& paramName, int paramValue) = 0;
  virtual void LogEvent(const std::string& eventName, const std::string& paramName, float paramValue) = 0;
  virtual void LogEvent(const std::string& eventName, const std::string& paramName, double paramValue) = 0;
  virtual void LogEvent(const std::string& eventName, const TextMap& parameters) = 0;
  virtual void LogEvent(const std::string& eventName, const TypedMap& parameters) = 0;

  virtual void LogFeedback(const std::string& txt) = 0;
  // Takes contents held in memory, under a name; the overload with one string takes a file's path
  // instead.
  virtual void UploadFile(const std::string& fileName, const std::string& bytes) = 0;
  virtual void UploadFile(const std::string& filePath) = 0;
  virtual void TestAndroidCallOrrin() = 0;
};

}  // namespace com::tessro
