/*
 * Puts a battle item to work, either at once or as a queued step that announces it first. Both
 * routes end in the same switch, which changes the current player, the score, the shared
 * multipliers or the battlefield. Stock is handled apart from the effect, so a queued item leaves
 * the stock when it is queued, not when its step runs.
 */
#include "game/battle/items/level_item_effect.h"

#include "engine/message/bus.h"
#include "game/battle/records/player_info.h"
#include "game/data/attributes/attribute_sources.h"
#include "game/data/save/player.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/tables/level_rows.h"
#include "game/ui/framework/ui_base_controller.h"

namespace {

using Constants::LevelItemType;
using Constants::TemporaryWeaponType;
using Ludra::UIMessageContent;

// An item type outside this range does nothing in battle, yet is still taken from stock unless it
// is free.
bool HasEffect(const corvane::LevelItemDefine& row) {
  return LevelItemType{row.itemType} >= LevelItemType::GunClip && LevelItemType{row.itemType} <= LevelItemType::Battery;
}

/// The announcements are numbered in the order of the item types.
UIMessageContent AnnouncementOf(const corvane::LevelItemDefine& row) {
  // An item two types after GunClip gets the message two after ItemUIOpen_GunClip, so a type added
  // to one enum needs its counterpart at the same place in the other.
  return UIMessageContent{static_cast<int>(UIMessageContent::ItemUIOpen_GunClip) + row.itemType -
                          static_cast<int>(LevelItemType::GunClip)};
}

void HandOver(TemporaryWeaponType type, int weaponID, int shots) {
  BattleDataSource& battle = BattleDataSource::Instance();
  // The type and shot count are set before SwitchWeapon, so whatever the switch sets off already
  // finds them.
  battle.curPlayer->tempWeaponType = type;
  battle.curPlayer->useItemCurShootCount = shots;
  battle.SwitchWeapon(weaponID);
  engine::Bus::Broadcast("CreatGrenadeAttackRange");
}

void Apply(const corvane::LevelItemDefine& row) {
  constexpr int kPistolWeapon = 50;
  constexpr int kGrenadeWeapon = 51;
  BattleDataSource& battle = BattleDataSource::Instance();
  auto& multipliers = corvane::LevelItemAttributeData::Instance();
  const auto amount = static_cast<float>(row.itemParam1);
  switch (LevelItemType{row.itemType}) {
    case LevelItemType::GunClip:
      battle.curPlayer->AddBullets(row.itemParam1);
      Ludra::SendUIMessage(UIMessageContent::UpdateBattleButtle);
      break;
    case LevelItemType::ScoreBag: battle.SetCurrentScore(battle.CurrentScore() + row.itemParam1); break;
    // Amounts are added, not multiplied: from 1, two items of 2 lead to 5.
    case LevelItemType::DoubleGold: multipliers.currencyMagnification += amount; break;
    case LevelItemType::SlowDown: battle.CreatSlowDownEffect(row.itemParam1, row.itemParam2); break;
    case LevelItemType::TargetDoubleScore: multipliers.scoreMagnification += amount; break;
    case LevelItemType::ShotgunFireRange: multipliers.shotgunFireRangeMagnification += amount; break;
    case LevelItemType::Grenade: HandOver(TemporaryWeaponType::Grenade, kGrenadeWeapon, 1); break;
    case LevelItemType::Pistol:
      // The shot count comes from the row, cut to a whole number, while a grenade gets one shot
      // whatever its row says.
      HandOver(TemporaryWeaponType::Pistol, kPistolWeapon, static_cast<int>(row.itemParam2));
      break;
    case LevelItemType::Battery: battle.CreatOneBattery(row.itemParam1); break;
    case LevelItemType::None: break;
  }
  LevelItemEffect::stepController.Play();
}

void TakeFromStock(const corvane::LevelItemDefine& row) { corvane::Player::Instance().AddLevelItem(row.ID, -1); }

}  // namespace

void LevelItemEffect::EffectPlay(const corvane::LevelItemDefine* row, bool isFree) {
  if (!row) return;
  if (HasEffect(*row)) Apply(*row);
  if (!isFree) TakeFromStock(*row);
}

void LevelItemEffect::EffectPlayQueue(const corvane::LevelItemDefine* row, bool isFree) {
  if (!row) return;
  if (HasEffect(*row)) {
    // Only the pointer is captured, so the row has to stay alive until the step runs.
    const engine::Action<> apply(nullptr, [row] { Apply(*row); });
    stepController.Add(std::make_shared<MainMapBase_SelfTriggering>(AnnouncementOf(*row), apply));
  }
  if (!isFree) TakeFromStock(*row);
}
