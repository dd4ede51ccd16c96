#pragma once

#include <array>

#include "game/services/bridge/native_sdk.h"

namespace com::tessro {

enum class AdFormat { Banner, MediumRectangle, InterstitialAd, RewardedAd, RewardedInterstitialAd, OpenAd };

/// Whether there are adverts of a format to be had.
enum class AdSupply { NoFill, Fill, FailsToShow };

/// Stands in for the advertising and analytics SDK, with no network behind it. A full-screen advert is an
/// `AdvertCard`, and analytics go to the log. Players get rewarded adverts and no others.
class LocalSdk : public NativeSdk {
 public:
  /// Every call but the queries is logged as this, then "method(arguments)".
  static constexpr std::string_view kLogPrefix = "SDK: ";

  static LocalSdk& Instance();

  bool Call(std::string_view method, const NativeArguments& arguments) override;

  void SetSupply(AdFormat format, AdSupply supply);

 private:
  struct Slot {
    AdSupply supply = AdSupply::NoFill;
    bool enabled = false;
    bool visible = false;
  };

  LocalSdk();
  void AddMethodsOf(AdFormat format);

  Slot& SlotOf(AdFormat format) { return slots[static_cast<size_t>(format)]; }
  bool IsReady(AdFormat format);
  void Enable(AdFormat format);
  void ShowFullScreen(AdFormat format);
  void OnCardClosed(AdFormat format, bool watched);

  void ReportLoad(AdFormat format);
  void Report(AdFormat format, std::string_view happening, NativeArguments details = {});

  std::map<std::string, std::function<void(const NativeArguments&)>, std::less<>> commands;
  std::map<std::string, std::function<bool()>, std::less<>> queries;
  std::array<Slot, static_cast<size_t>(AdFormat::OpenAd) + 1> slots;
  std::shared_ptr<IAppProxy> receiver;
  bool announced = false;
};

}  // namespace com::tessro
