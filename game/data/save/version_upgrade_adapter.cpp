/*
 * Replaces retired weapons in the player's record, one id at a time.
 */
#include "game/data/save/version_upgrade_adapter.h"

#include "game/data/save/player.h"

namespace corvane {

void VersionUpgradeAdapter::CheckWeapons() {
  Player& player = Player::Instance();
  for (int retired : ver101046RemWeapons) {
    const bool inUse = player.IsWeaponInUse(retired);
    // A weapon in use counts as owned here, so its user gets the replacement too.
    if (inUse || player.IsWeaponOwn(retired)) player.SetWeaponOwn(ver101046RepWeapon);
    if (inUse) player.SetWeaponInUse(ver101046RepWeapon);
    player.RetireWeapon(retired);
  }
}

}  // namespace corvane
