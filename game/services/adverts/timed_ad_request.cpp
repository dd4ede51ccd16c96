/*
 * Runs a rewarded-advert request under its own time limit, and numbers the requests so that
 * reports from replaced or cancelled ones are ignored.
 */
#include "game/services/adverts/timed_ad_request.h"

#include "game/core/game.h"
#include "game/services/adverts/ad_manager.h"

namespace corvane {

void TimedAdRequest::Start(engine::Owner owner, float giveUpSeconds, float requestSeconds,
                           std::function<void(bool watched)> answer) {
  Cancel();
  const int current = ++request;
  const auto giveUp = [answer] {
    if (AdManager::instance) AdManager::instance->CancelRewardedAdLoadAndPlay();
    answer(false);
  };
  timeOut = Game::DelayedCall(owner, giveUp, giveUpSeconds);
  // The timer is already running, so without an initialized SDK the answer is false after
  // `giveUpSeconds`.
  if (!AdManager::IsInitialized()) return;

  const auto report = [this, answer, current](bool watched, const std::string&, int) {
    if (request != current) return;
    timeOut.Stop();
    answer(watched);
  };
  AdManager::instance->LoadAndShowRewardedAd({owner, report}, requestSeconds);
}

void TimedAdRequest::Cancel() {
  // Raised even when nothing is pending, so that a late report from a request that has timed out
  // is dropped too.
  ++request;
  if (!IsPending()) return;
  timeOut.Stop();
  if (AdManager::instance) AdManager::instance->CancelRewardedAdLoadAndPlay();
}

}  // namespace corvane
