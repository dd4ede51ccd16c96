#include "game/progression/unlocks/unlock_host.h"

#include "engine/platform/preferences.h"
#include "game/data/save/player.h"
#include "game/data/tables/weapon_rows.h"

namespace {

constexpr int kShownMark = -1;

}  // namespace

void MarkUnlocked(const corvane::WeaponDefine& weapon, int mark) { engine::Preferences::SetInt(weapon.name, mark); }

void PresentAsUnlocked(const corvane::WeaponDefine& weapon) {
  MarkUnlocked(weapon, kShownMark);
  // Putting an owned weapon back in stock would take it away from the player who won the level again.
  if (!corvane::Player::Instance().IsWeaponOwn(weapon.id)) corvane::Player::Instance().SetWeaponInStock(weapon.id);
}
