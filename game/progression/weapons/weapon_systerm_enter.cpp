/*
 * Runs the battle button that opens the weapon switcher and gathers the weapons it offers. The
 * level decides the weapon type; the offer then takes in the player's matching weapons and the one
 * drawn for the level. In a dungeon the button also listens for the icon message and shows the
 * weapon in use, which it triggers itself once on the first frame.
 */
#include "game/progression/weapons/weapon_systerm_enter.h"

#include <algorithm>

#include "engine/message/bus.h"
#include "engine/render/sprite.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/widget/image.h"
#include "game/battle/projectile/arrow_object.h"
#include "game/battle/view/shoot_view.h"
#include "game/core/local_data/player_proxy.h"
#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"
#include "game/modes/dungeon/dungon_manager.h"
#include "game/progression/weapons/weapon_sys_battle.h"
#include "game/rewards/draw/draw_widgets.h"
#include "game/rewards/draw/reward_random_info.h"

using corvane::Player;
using WeaponType = GlobalTypes::WeaponType;

namespace {

void Offer(int weaponId) {
  const corvane::WeaponDefine* row = Tables().GetWeaponByid(weaponId);
  std::vector<int>& offered = WeaponSystermEnter::owendWeaponList;
  // Weapons of another type and repeats are dropped here, so callers may pass ids unchecked.
  // weapon_Type must be set before.
  if (row && WeaponType{row->weaponType} == WeaponSystermEnter::weapon_Type && !std::ranges::count(offered, weaponId)) {
    offered.push_back(weaponId);
  }
}

void OfferOwnWeapons(bool inDungeonCell) {
  const Player& save = Player::Instance();
  if (inDungeonCell) {
    // In a dungeon cell a bullet record is enough to be offered; ownership is not asked.
    for (const auto& [id, used] : save.GetDungonBullets()) Offer(id);
    return;
  }
  for (const auto& [id, state] : save.Weapons()) {
    if (save.IsWeaponOwn(id)) Offer(id);
  }
}

}  // namespace

ENGINE_REGISTER(WeaponSystermEnter, OnClick);

void WeaponSystermEnter::OnCreate() {
  view = Object().GetInParents<ShootView>();
  if (!DungonManager::Instance().IsDungon) return;
  engine::Bus::ListenPermanently("ON_CHANGE_WEAPON_ICON", this, [this](WeaponType type) { OnChangeWepaon(type); });
}

void WeaponSystermEnter::OnFirstFrame() {
  Init();
  if (weapon_Type == WeaponType::Shotgun) btnImg->sprite = shotGun;
  if (weapon_Type == WeaponType::Riflt) btnImg->sprite = rifle;
  // Sent after the general picture of the type is set, so the icon of the weapon in use replaces
  // it.
  if (DungonManager::Instance().IsDungon) engine::Bus::Broadcast("ON_CHANGE_WEAPON_ICON", weapon_Type);
}

void WeaponSystermEnter::Init() {
  const auto& match = Qel::Data::PlayerProxy::Instance().param;
  // Comes first because Offer filters by this type.
  weapon_Type = WeaponType{Tables().GetLevelByID(match.choosenFieldID)->fittedWeapon};
  // The list is static and outlasts this button, so a list that already has entries is kept. The
  // drawn weapon is still added below if it is not yet in it.
  if (owendWeaponList.empty()) OfferOwnWeapons(match.cellIndex != 0);
  const int drawn = RewardRandomInfo::GetRewardItemID(match.choosenFieldID);
  if (drawn > 0 && drawn < RewardRandomInfo::kDoubleGold) Offer(drawn);
}

int WeaponSystermEnter::WeaponInUse(WeaponType type) {
  const Player& save = Player::Instance();
  return DungonManager::Instance().IsDungon ? save.GetDungonUsedWeapon(type) : save.GetWeaponInUse(type);
}

void WeaponSystermEnter::OnClick() {
  if (hand_PromptClick) hand_PromptClick->SetActive(false);
  engine::Spawn("UnPack/WeaponSystermNew")->Get<WeaponSysBattle>()->Open(*this);
}

void WeaponSystermEnter::OnChangeWepaon(WeaponType type) {
  const int id = WeaponInUse(type);
  // With no weapon in use for the type, the button keeps its present picture.
  if (id <= 0) return;
  if (const auto diagram = WeaponDiagram(id)) btnImg->sprite = diagram;
  // The bullet picture changes only when both sprites are set, so it cannot end up blank.
  if (bulletImg && spriteArrow && spriteBullet) bulletImg->sprite = ShootsArrows(id) ? spriteArrow : spriteBullet;
  btnImg->SetNativeSize();
}
