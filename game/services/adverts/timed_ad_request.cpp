#include "game/services/adverts/timed_ad_request.h"

#include "game/core/game.h"
#include "game/services/adverts/ad_manager.h"

namespace corvane {

void TimedAdRequest::Start(engine::Owner owner, float giveUpSeconds, float requestSeconds,
                           std::function<void(bool watched)> answer) {
  Cancel();
  const auto giveUp = [this, answer] {
    Cancel();
    answer(false);
  };
  timeOut = Game::DelayedCall(owner, giveUp, giveUpSeconds);
  if (!AdManager::IsInitialized()) return;

  const auto report = [this, answer](bool watched, const std::string&, int) {
    if (!IsPending()) return;
    timeOut.Stop();
    answer(watched);
  };
  AdManager::instance->LoadAndShowRewardedAd({owner, report}, requestSeconds);
}

void TimedAdRequest::Cancel() {
  if (!IsPending()) return;
  timeOut.Stop();
  if (AdManager::instance) AdManager::instance->CancelRewardedAdLoadAndPlay();
}

}  // namespace corvane
