/*
 * Answers SDK method names from two tables filled in the constructor: queries return a bool at
 * once, and commands change a format's slot or open a card. Results travel back through the
 * receiver that `initTessro` stores. A full-screen advert runs from `Enable`, which reports the
 * load, through `ShowFullScreen` to `OnCardClosed`. Until there is a receiver, no format is ready
 * and reports are dropped.
 */
#include "game/services/local_sdk/local_sdk.h"

#include "engine/base/enum_names.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "game/services/local_sdk/advert_card.h"

namespace com::tessro {
namespace {

constexpr const char* kNetwork = "local";
constexpr const char* kRewardType = "reward";
constexpr int kRewardAmount = 1;
constexpr int kBannerWidth = 640;
constexpr int kBannerHeight = 100;

bool IsFullScreen(AdFormat format) { return format != AdFormat::Banner && format != AdFormat::MediumRectangle; }

bool IsRewarded(AdFormat format) {
  return format == AdFormat::RewardedAd || format == AdFormat::RewardedInterstitialAd;
}

struct Speller {
  // The overloads below win for receivers and text maps, because a non-template is preferred when
  // both match equally well.
  std::string operator()(const auto& value) const { return engine::ToText(value); }
  std::string operator()(const std::shared_ptr<IAppProxy>&) const { return "receiver"; }
  std::string operator()(const TextMap& map) const {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : map) pairs.push_back(key + "=" + value);
    return "{" + engine::Join(pairs, ", ") + "}";
  }
};

void LogCall(std::string_view method, const NativeArguments& arguments) {
  std::vector<std::string> texts;
  for (const NativeValue& argument : arguments) texts.push_back(std::visit(Speller(), argument));
  // What follows an upload's name is the whole file.
  if (method == "uploadFile") texts.resize(1);
  engine::LogInfo("{}{}({})", LocalSdk::kLogPrefix, method, engine::Join(texts, ", "));
}

}  // namespace

LocalSdk& LocalSdk::Instance() {
  static LocalSdk sdk;
  return sdk;
}

LocalSdk::LocalSdk() {
  SlotOf(AdFormat::RewardedAd).supply = AdSupply::Fill;
  for (const engine::EnumMember& format : engine::EnumMembers<AdFormat>()) {
    AddMethodsOf(static_cast<AdFormat>(format.value));
  }
  commands["initTessro"] = [this](const NativeArguments& arguments) {
    // `at` and `std::get` throw on a missing argument or one of another type, which leaves the
    // receiver as it was.
    receiver = std::get<std::shared_ptr<IAppProxy>>(arguments.at(0));
  };
  // These copies must follow the loop: before it, `commands[...]` would create empty functions,
  // and calling one throws.
  commands["showMediumRectangleWithAnchors"] = commands["showMediumRectangle"];
  commands["destoryMediumRectangle"] = commands["hideMediumRectangle"];
  queries["isPrivacyOptionsRequired"] = [] { return false; };
}

// The method names are built from the enum member's name, so renaming a member changes what the
// SDK answers to: `RewardedAd` gives `setRewardedAdEnable`, `showRewardedAd` and
// `isRewardedAdReady`.
void LocalSdk::AddMethodsOf(AdFormat format) {
  const std::string name = engine::EnumName(format);
  commands["set" + name + "Enable"] = [=, this](auto&) { Enable(format); };
  if (IsFullScreen(format)) {
    commands["show" + name] = [=, this](auto&) { ShowFullScreen(format); };
    queries["is" + name + "Ready"] = [=, this] { return IsReady(format); };
  } else {
    commands["show" + name] = [=, this](auto&) { SlotOf(format).visible = true; };
    commands["hide" + name] = [=, this](auto&) { SlotOf(format).visible = false; };
    queries["is" + name + "Visible"] = [=, this] { return SlotOf(format).visible && IsReady(format); };
  }
}

bool LocalSdk::Call(std::string_view method, const NativeArguments& arguments) {
  // Queries leave before the logging. A name in neither table is logged and returns false.
  if (const auto query = queries.find(method); query != queries.end()) return query->second();
  LogCall(method, arguments);
  if (const auto command = commands.find(method); command != commands.end()) command->second(arguments);
  return false;
}

void LocalSdk::SetSupply(AdFormat format, AdSupply supply) {
  SlotOf(format).supply = supply;
  // A format that is not enabled yet stays silent; `Enable` will report the new supply.
  if (SlotOf(format).enabled) ReportLoad(format);
}

bool LocalSdk::IsReady(AdFormat format) {
  // `FailsToShow` counts as ready, so such an advert loads normally and fails only when shown.
  return receiver && SlotOf(format).enabled && SlotOf(format).supply != AdSupply::NoFill;
}

void LocalSdk::Enable(AdFormat format) {
  // The game listens by the time it enables a format; an announcement made at start-up could go unheard.
  if (receiver && !std::exchange(announced, true)) receiver->Call("triggerNetworkInitialized");
  SlotOf(format).enabled = true;
  ReportLoad(format);
}

void LocalSdk::ShowFullScreen(AdFormat format) {
  if (!IsReady(format) || SlotOf(format).supply == AdSupply::FailsToShow || AdvertCard::IsShowing()) {
    Report(format, "FailedToShow", {"The advert cannot be shown"});
    return;
  }
  // The card calls back from a later frame or a click, so `Showed` goes out before any closing
  // report.
  AdvertCard::Show(IsRewarded(format), [=, this](bool watched) { OnCardClosed(format, watched); });
  Report(format, "Showed");
}

void LocalSdk::OnCardClosed(AdFormat format, bool watched) {
  // The reward must come before `Dismissed`, so that a listener knows the outcome when the advert
  // ends.
  if (watched && IsRewarded(format)) Report(format, "EarnedReward", {kRewardType, kRewardAmount});
  Report(format, "Dismissed");
}

void LocalSdk::ReportLoad(AdFormat format) {
  if (format == AdFormat::MediumRectangle) return;  // It has no callbacks.
  if (!IsReady(format)) {
    Report(format, "FailedToLoad", {"No fill"});
  } else {
    Report(format, "Loaded", IsFullScreen(format) ? NativeArguments{} : NativeArguments{kBannerWidth, kBannerHeight});
  }
}

void LocalSdk::Report(AdFormat format, std::string_view happening, NativeArguments details) {
  const std::string name = engine::EnumName(format);
  // Puts the network and format ahead of the details: a rewarded advert watched to its end calls
  // `triggerRewardedAdEarnedReward` with local, RewardedAd, reward and 1.
  details.insert(details.begin(), {kNetwork, name});
  if (receiver) receiver->Call(fmt::format("trigger{}{}", name, happening), details);
}

}  // namespace com::tessro
