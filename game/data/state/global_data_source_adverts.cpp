/*
 * Runs one advert at a time, rewarded or interstitial, and reports how it ended. A request claims
 * the shared flag in `BeginAdvert`, which also starts a three-second timer. The advert's result, a
 * cancellation or that timer then releases the flag through `EndAdvert`.
 */
#include "game/core/game.h"
#include "game/core/global.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/global_data_source.h"
#include "game/services/adverts/ad_manager.h"
#include "game/services/adverts/ad_perception.h"
#include "game/services/analytics/kpt_ext.h"
#include "game/ui/toasts/alert_tips.h"

namespace {

using corvane::AdManager;

constexpr float kAdvertWaitSeconds = 3;
constexpr int kFailedText = 60012;
constexpr int kBusyText = 60017;
constexpr int kCancelledText = 60029;

void ShowTip(int textID) { AlertTips::ShowTips(Global::GetLanguage(textID)); }

void StopWaitingForRewardedAd(int tipTextID) {
  // The time-out can get here although `IsInitialized()` was false, so the instance is checked
  // first.
  if (AdManager::instance) AdManager::instance->CancelRewardedAdLoadAndPlay();
  ShowTip(tipTextID);
}

}  // namespace

bool GlobalDataSource::BeginAdvert(engine::Action<> onTimeOut) {
  if (isRewardADing) {
    ShowTip(kBusyText);
    return false;
  }
  isRewardADing = true;
  const auto timeOut = [this, onTimeOut] {
    // The flag is released before `onTimeOut` runs, so a callback that asks for another advert is
    // not refused as busy.
    EndAdvert();
    onTimeOut();
  };
  advertTimeOut = corvane::Game::DelayedCall(nullptr, timeOut, kAdvertWaitSeconds);
  return true;
}

void GlobalDataSource::EndAdvert() {
  isRewardADing = false;
  corvane::Game::CancelCall(std::exchange(advertTimeOut, {}));
}

void GlobalDataSource::LoadAndShowRewardedAd(engine::Action<> successCallback) {
  // The order matters: with an uninitialised manager the claim stands, and the timer ends it with
  // the failure tip three seconds later.
  if (!BeginAdvert({nullptr, [] { StopWaitingForRewardedAd(kFailedText); }}) || !AdManager::IsInitialized()) return;
  const auto onResult = [this, successCallback](bool success, const std::string& label, int amount) {
    EndAdvert();
    if (!success) return ShowTip(kFailedText);
    successCallback();
    if (BattleDataSource::Instance().isEnterLevel) corvane::KPTExt::IsSkipNextINTER_Ad = true;
  };
  AdManager::instance->LoadAndShowRewardedAd({nullptr, onResult}, kAdvertWaitSeconds);
}

void GlobalDataSource::CancelRewardedAdState() {
  if (!isRewardADing) return;
  StopWaitingForRewardedAd(kCancelledText);
  EndAdvert();
}

void GlobalDataSource::ShowInterstitialAd(engine::Action<bool> callback) {
  if (!corvane::AdPerception::isOverNoAdLevel() || !AdManager::IsInterstitialLoaded()) return callback(false);
  // Here too an uninitialised manager leaves the answer to the timer, which calls back with false.
  if (!BeginAdvert({nullptr, [callback] { callback(false); }}) || !AdManager::IsInitialized()) return;
  const auto onClose = [this, callback] {
    EndAdvert();
    callback(true);
  };
  AdManager::instance->ShowInterstitialAd({nullptr, onClose});
}
