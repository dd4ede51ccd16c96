/*
 * Sets up the player's state for one battle from the match parameters and the level, then keeps
 * its bullets, score and health. A shot counts against two things, the budget for the battle and
 * the magazine, and a refill takes no more than the budget has left. `kUnlimited` is the largest
 * int, so sums that may involve it are worked in 64 bits and capped.
 */
#include "game/battle/records/player_info.h"

#include <algorithm>

#include "game/battle/records/shoot_data.h"
#include "game/core/local_data/player_proxy.h"
#include "game/data/save/player.h"
#include "game/data/state/ui_manager.h"
#include "game/data/tables/data_manager.h"
#include "game/modes/dungeon/dungon_manager.h"
#include "game/rewards/tasks/task_manager.h"
#include "game/ui/framework/ui_base_controller.h"

namespace {

constexpr float kPerCent = 0.01f;

// A dungeon takes precedence over the game type: inside one, even `ActualCombat` is played with
// the dungeon's weapon. The level must exist, as its row is read unchecked.
int ChooseWeapon(int levelID, GameType gameType) {
  const GlobalTypes::WeaponType fitted{Tables().GetLevelByID(levelID)->fittedWeapon};
  const corvane::Player& save = corvane::Player::Instance();
  if (DungonManager::Instance().IsDungon) return save.GetDungonUsedWeapon(fitted);
  return gameType == GameType::ActualCombat ? UIManager::machineGunId : save.GetWeaponInUse(fitted);
}

// Any fraction of the mate's skill result is dropped, so 2.9 adds 2 bullets.
int BulletsFromMate() {
  const auto* mate = UIManager::GetGameMateBySkillType(GlobalTypes::MateSkillType::AddShootTimes);
  return mate ? static_cast<int>(mate->skillResult) : 0;
}

}  // namespace

std::shared_ptr<PlayerInfo> PlayerInfo::CreateSimulate(const Qel::Data::PlayerParameter& param,
                                                       const corvane::ChallengeDataDefine& challenge, GameType gameType,
                                                       std::vector<int> itemIDList) {
  const int weaponID = ChooseWeapon(challenge.ID, gameType);
  const corvane::WeaponDefine* weapon = Tables().GetWeaponByid(weaponID);
  // `weaponType` and the lines below read through this pointer unchecked, so no player is created
  // without a weapon.
  if (!weapon) throw std::runtime_error(fmt::format("Level {} has no weapon to be played with", challenge.ID));
  const bool isCombat = gameType == GameType::ActualCombat;
  if (isCombat) DataManager::Instance().csvData->SetWeaponClipCapacity(weaponID, GetWeaponClipSpec(weaponID));

  auto player = std::make_shared<PlayerInfo>();
  // Assigning through the base class replaces only the `MatchLoadout` part; the player's own
  // fields are set one by one below.
  static_cast<MatchLoadout&>(*player) = param;
  player->curHand = param.hand;
  player->mode = param.mode;
  player->levelItemIDList = std::move(itemIDList);
  player->gameType = gameType;
  player->ConstraintType = GlobalTypes::Enum_ConstraintType{challenge.ConstraintType};
  player->weapon = weapon;
  player->ModifyBulletsClip(weapon->clipCapcity);
  if (isCombat) {
    player->initedArrowCnt = kUnlimited;
    return player;
  }

  // Only the first magazine is cut down here. On a `Count` level with a value of 5 and a capacity
  // of 8 it starts with 5, while `currClipCapcity` stays 8 for later refills.
  player->bulletsInClip =
      weapon->clipCapcity <= 0 ? kUnlimited : std::min(challenge.ConstraintValue, weapon->clipCapcity);
  if (player->ConstraintType == GlobalTypes::Enum_ConstraintType::Count) {
    player->initedArrowCnt = challenge.ConstraintValue + BulletsFromMate();
  } else {
    player->initedSecord = challenge.ConstraintValue;
  }
  // Has to follow the branch above, because it replaces the budget set there.
  if (param.cellIndex != 0) player->initedArrowCnt = kUnlimited;
  return player;
}

int PlayerInfo::GetWeaponClipSpec(int weaponID) {
  constexpr int kUsualClip = 10;
  const corvane::WeaponDefine* row = Tables().GetWeaponByid(weaponID);
  return row ? row->clip : kUsualClip;
}

void PlayerInfo::SetCurScore(int score) {
  // The new score is stored before the message goes out, so whoever handles it reads the new
  // value. Setting the same score again sends nothing.
  if (std::exchange(curScore, score) != score) Ludra::SendUIMessage(Ludra::UIMessageContent::UpdateBattleScore);
}

void PlayerInfo::SetCurArrow(int used) {
  if (std::exchange(curArrow, used) != used) Ludra::SendUIMessage(Ludra::UIMessageContent::UpdateBattleButtle);
}

void PlayerInfo::CostBullet() {
  SetCurArrow(curArrow + 1);
  --bulletsInClip;
  TaskManager::Instance().UpdateTaskPrograss(TaskConditionType::CostBullet, 0);
}

void PlayerInfo::AddBullets(int count) {
  // In plain int, `kUnlimited` plus 5 would overflow; here the sum is capped back to `kUnlimited`.
  initedArrowCnt = static_cast<int>(std::min<int64_t>(int64_t{initedArrowCnt} + count, kUnlimited));
}

// With an unlimited budget and a used count of -1, the difference is one more than an int can
// hold, hence the wider type and the cap.
int PlayerInfo::BulletsLeft() const {
  if (IsTimed()) return kUnlimited;
  // A revive can take the used count below zero.
  return static_cast<int>(std::min<int64_t>(int64_t{initedArrowCnt} - curArrow, kUnlimited));
}

void PlayerInfo::SetWeapon(const corvane::WeaponDefine* row) {
  weapon = row;
  OnWeaponChanged();
}

GlobalTypes::WeaponType PlayerInfo::weaponType() const { return GlobalTypes::WeaponType{weapon->weaponType}; }

void PlayerInfo::OnWeaponChanged() {
  // A shotgun keeps the rounds it has when the weapon changes; other types are refilled at once.
  if (!IsShotgun(weaponType())) RefillClip();
}

void PlayerInfo::RefillClip() {
  // A capacity of 10 with 4 bullets left gives 4. A capacity of 0 or less means a magazine without
  // a limit.
  bulletsInClip = currClipCapcity <= 0 ? kUnlimited : std::min(currClipCapcity, BulletsLeft());
}

void PlayerInfo::AddBulletsClip(float percent) {
  // Rounds the extra up and also fills the magazine: a capacity of 8 raised by 30 percent gains
  // 2.4, taken as 3, so both become 11.
  ModifyBulletsClip(currClipCapcity + engine::CeilToInt(static_cast<float>(currClipCapcity) * percent * kPerCent));
}

std::shared_ptr<ShootData> PlayerInfo::TurnShoot(int pistolKey) const {
  const auto stored = curShootDataDict.find(pistolKey);
  // The dictionary serves machine-gun turns as well, so finding the key is not enough to tell a
  // pistol's volley.
  const bool isPistol = tempWeaponType == Constants::TemporaryWeaponType::Pistol;
  return isPistol && stored != curShootDataDict.end() ? stored->second : CurShoot();
}

std::shared_ptr<ShootResult> PlayerInfo::getFinalShoot() const {
  const auto shot = CurShoot();
  return shot ? shot->getFinalHitTarget() : nullptr;
}

void PlayerInfo::AddHpValue(int number) {
  // Zero and negative numbers are ignored, so this cannot be used to deal damage.
  if (number > 0) curHp = static_cast<int>(engine::Clamp(int64_t{curHp} + number, 0, MaxHp));
}

// The result is the gain before the cap: with `MaxHp` 100, `curHp` 95 and a rate of 12.5 it
// returns 13, though health stops at 100.
int PlayerInfo::AddHpPercent(float rate) {
  const int gain = engine::CeilToInt(rate * kPerCent * static_cast<float>(MaxHp));
  AddHpValue(gain);
  return gain;
}
