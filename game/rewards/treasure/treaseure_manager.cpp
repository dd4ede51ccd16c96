/*
 * Works out which treasures are left to win and which boxes were opened. Init rebuilds the list
 * from the table and takes the task totals at that moment, so both stay as they were until Init
 * runs again. Opened boxes are not part of that state: they are bits in one number per gunID, read
 * from and written to the player's save directly.
 */
#include "game/rewards/treasure/treaseure_manager.h"

#include <algorithm>

#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"
#include "game/rewards/tasks/task_manager.h"

using corvane::Player;

namespace {

constexpr int kEquipmentDrop = 1;
constexpr int kCrownExchange = 1;

// Box 1 gives 1, box 2 gives 2 and box 3 gives 4. An index below 1 would be an invalid shift.
int BitOf(int boxIndex) { return 1 << (boxIndex - 1); }

}  // namespace

bool TreaseureManager::HoldsEquipment(const Treasure& treasure) { return treasure.treasureDropType == kEquipmentDrop; }

bool TreaseureManager::OpensByCrowns(const Treasure& treasure) { return treasure.exchangeType == kCrownExchange; }

bool TreaseureManager::IsBoxOpened(int gunID, int index) {
  return (Player::Instance().GetTreasureState(gunID) & BitOf(index)) != 0;
}

void TreaseureManager::MarkBoxOpened(int gunID, int index) {
  Player::Instance().SetTreasureState(gunID, Player::Instance().GetTreasureState(gunID) | BitOf(index));
}

// Equipment without a table row counts as complete, so Init leaves its treasure out.
bool TreaseureManager::IsCollectComplete(int equipmentID) {
  const auto* equipment = Tables().GetMateEquipmentByID(equipmentID);
  return !equipment || Player::Instance().GetEquipmentFragments(equipmentID) >= equipment->maxFragmentCount;
}

void TreaseureManager::Init() {
  treasureList.clear();
  for (const Treasure& row : Tables().TreasureBox) {
    if (row.gunID <= 0) continue;
    const bool won = HoldsEquipment(row) ? IsCollectComplete(row.gunID) : Player::Instance().IsOwnWeapon(row.gunID);
    if (!won) treasureList.push_back(&row);
  }
  // Rows with the same orderIndex keep their table order.
  std::ranges::stable_sort(treasureList, {}, &Treasure::orderIndex);
  const TaskManager::Totals totals = TaskManager::CaculateCount();
  CurStarCount = totals.stars;
  CurCrownCount = totals.crowns;
}
