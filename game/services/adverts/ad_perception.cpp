/*
 * Loads adverts ahead of need and tries to show an interstitial after a level, guided by the
 * highest finished level in the preferences. Messages and scene changes, subscribed to on the
 * first frame, lead to `OnBattleEnd`, which starts a routine that waits a few seconds for an
 * advert. Opening the level or battle screen stops that routine. Separately, `OnFrame` asks
 * `AdManager` to load adverts at intervals of at least a hundred frames.
 */
#include "game/services/adverts/ad_perception.h"

#include "engine/base/format.h"
#include "engine/message/bus.h"
#include "engine/platform/preferences.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "engine/scene/scenes.h"
#include "game/core/local_data/player_proxy.h"
#include "game/data/tables/data_manager.h"
#include "game/services/adverts/ad_manager.h"
#include "game/services/analytics/kpt_ext.h"

namespace corvane {
namespace {

using engine::Preferences;

constexpr std::string_view kMaxLevelKey = "CURR_MAX_LEVEL";
constexpr std::string_view kStartupCountKey = "AppStartupCount";
constexpr int kPreloadFrames = 100;
/// How many levels before the first forced advert the preloading starts.
constexpr int kPreloadLeadLevels = 6;
constexpr float kLevelEndWaitSeconds = 5;
constexpr int kTimedConstraint = 1;

int MaxFinishedLevel() { return Preferences::GetInt(kMaxLevelKey); }

bool AdvertsAreOn() { return AdManager::AdEnable && AdManager::IsInitialized(); }

bool IsInterstitialReady() {
  return AdManager::IsInitialized() && AdManager::instance->interstitialAdState() == AdState::Loaded;
}

bool EndsWithInterstitial(int level) {
  const ChallengeDataDefine* challenge = Tables().GetChallengeDataByID(level);
  return challenge && challenge->ConstraintType != kTimedConstraint;
}

}  // namespace

ENGINE_REGISTER(AdPerception);

bool AdPerception::isOverNoAdLevel() { return MaxFinishedLevel() >= noAdLevel; }

bool AdPerception::isOverNoBannerLevel() { return MaxFinishedLevel() >= noBannerLevel; }

// With `noAdLevel` at 1 the bound is 1 - 6 = -5, so a stored level of 0 already passes.
bool AdPerception::needPrepareAD() { return MaxFinishedLevel() >= noAdLevel - kPreloadLeadLevels; }

int AdPerception::appStartupCount() { return Preferences::GetInt(kStartupCountKey); }

void AdPerception::IncreaseAppStartupCount() { Preferences::SetInt(kStartupCountKey, appStartupCount() + 1); }

void AdPerception::OnCreate() {
  Object().KeepAcrossScenes();
  IncreaseAppStartupCount();
}

void AdPerception::OnFirstFrame() {
  engine::Bus::ListenPermanently("UI_OPEN", this, [this](UIEnum screen) { OnUIOpen(screen); });
  engine::Bus::ListenPermanently("UI_CLOSE", this, [this](UIEnum screen) { OnUIClose(screen); });
  engine::Bus::ListenPermanently("BATTLE_END", this, [this](int level) { OnBattleEnd(level); });
  engine::Scenes::ActiveChanged().Add(this, [this](auto prev, auto curr) { OnSceneChange(prev, curr); });
}

void AdPerception::OnFrame() {
  // The count stops at 100, so while a condition below fails the test repeats on every frame, and
  // loading starts as soon as all of them hold. Only a completed pass sets it back to 0.
  frameCount = std::min(frameCount + 1, kPreloadFrames);
  if (frameCount < kPreloadFrames || !AdvertsAreOn() || !gameEntered || !needPrepareAD()) return;
  const AdState state = AdManager::instance->interstitialAdState();
  if (state != AdState::Request && state != AdState::Loaded) AdManager::instance->LoadInterstitialAd();
  // Asked without a look at the state, which works because `TessroAdsProvider` acts on the first
  // request only.
  AdManager::instance->LoadRewardedAd();
  frameCount = 0;
}

void AdPerception::OnUIOpen(UIEnum uiEnum) {
  if ((uiEnum == UIEnum::Level || uiEnum == UIEnum::Battle) && AdManager::IsInitialized()) {
    // Otherwise the wait could still end with an advert over the screen that has just opened.
    std::exchange(battleEndInterstitialAdCor, nullptr).Stop();
  }
}

void AdPerception::OnBattleEnd(int level) {
  if (!AdManager::IsInitialized() || level < 1) return;
  // The order of the tests matters: a level that has no interstitial leaves the skip flag raised
  // for the next one that does. Reading the flag clears it, so it skips one advert.
  if (EndsWithInterstitial(level) && !std::exchange(KPTExt::IsSkipNextINTER_Ad, false)) {
    battleEndInterstitialAdCor = Start(PlayInterstitialAd(InterstitialAdType::LEVEL_END, kLevelEndWaitSeconds));
    KPTExt::LogInterstitialAd(InterstitialAdType::LEVEL_END);
  }
  // The stored level never falls: after level 12, finishing level 5 writes nothing.
  if (MaxFinishedLevel() < level) Preferences::SetInt(kMaxLevelKey, level);
}

engine::Routine AdPerception::PlayInterstitialAd(InterstitialAdType adtype, float expiredSec) {
  if (!AdManager::AdEnable) co_return;
  const float deadline = engine::Time::Now() + expiredSec;
  // The wait ends for either reason, so readiness is asked again below. The scene name is read
  // only then too, since the scene may have changed meanwhile.
  co_await engine::Until([deadline] { return IsInterstitialReady() || engine::Time::Now() > deadline; });
  const bool inBattleScene = engine::Contains(engine::Scenes::ActiveName(), "Bake");
  if (IsInterstitialReady() && !inBattleScene) AdManager::instance->TryPlayInterstitialAd(nullptr, adtype);
}

void AdPerception::OnSceneChange(const std::string& prev, const std::string& curr) {
  if (!AdvertsAreOn()) return;
  if (curr == "Game") {
    gameEntered = true;
    // Entering this scene is handled as the end of the chosen level, on the same path as the
    // "BATTLE_END" message.
    OnBattleEnd(Qel::Data::PlayerProxy::Instance().param.choosenFieldID);
  }
  if (AdManager::NoForcedAds()) {
    // With `TessroAdsProvider` it is the hiding that takes the banner away, as its `DestoryBanner`
    // is empty.
    AdManager::instance->SetBannerVisible(false);
    AdManager::instance->DestoryBanner();
  }
}

}  // namespace corvane
