/*
 * Looks up ids in the game's tables and writes the matching grants to the player's save; the
 * fragment grants then quit the game.
 */
#include "game/devtools/capture/ab_test_select.h"

#include "engine/scene/application.h"
#include "engine/scene/registration.h"
#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"

ENGINE_REGISTER(ABTestSelect, GetAllWeapon, UnLockMate);

void ABTestSelect::GetAllWeapon() {
  for (const auto& weapon : Tables().Weapon) {
    if (weapon.isCommon > 0) corvane::Player::Instance().SetWeaponOwn(weapon.id);
  }
}

// Gathers the ids first, so an unknown mate, or one without equipment, returns before anything is
// granted and the game keeps running.
void ABTestSelect::UnLockMate(int mateId) {
  std::vector<int> equipments;
  for (const auto& mate : Tables().GameMate) {
    if (mateId == kAllMates || mate.ID == mateId)
      equipments.insert(equipments.end(), mate.equipments.begin(), mate.equipments.end());
  }
  if (equipments.empty()) return;
  for (const int id : equipments) {
    // Adds the full maximum on top of what is already held; ids missing from the table are
    // skipped.
    if (const auto* equipment = Tables().GetMateEquipmentByID(id))
      corvane::Player::Instance().AddEquipmentFragments(id, equipment->maxFragmentCount);
  }
  engine::Application::Quit();
}

void ABTestSelect::UnLockEquip(int equipId, int count) {
  if (!Tables().GetMateEquipmentByID(equipId)) return;
  corvane::Player::Instance().AddEquipmentFragments(equipId, count);
  engine::Application::Quit();
}
