/*
 * Keeps the battle's shots and a running combo, which freezes for good at the first shot with more
 * than one result.
 */
#include "game/battle/records/statistic.h"

#include "game/battle/records/shoot_data.h"

void Statistic::addRound(std::shared_ptr<ShootData> sd) {
  constexpr int kComboScore = 10;
  roundShootResult.push_back(sd);
  if (multiTarget) return;
  multiTarget = sd->listResults.size() > 1;
  if (multiTarget) return;
  // A miss or a lower score resets the streak: hits of 10, 10 and 9 give 1, 2 and 0.
  x10Combo = sd->getHited() && sd->listResults[0]->hitScore >= kComboScore ? x10Combo + 1 : 0;
}

std::shared_ptr<ShootData> Statistic::getCurRound() const {
  return roundShootResult.empty() ? nullptr : roundShootResult.back();
}

std::vector<std::shared_ptr<ShootData>> Statistic::GetShootDataList(int round) const {
  std::vector<std::shared_ptr<ShootData>> shots = roundShootResult;
  std::erase_if(shots, [round](const auto& shot) { return shot->round != round; });
  return shots;
}
