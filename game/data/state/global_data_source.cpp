/*
 * Tracks the player's overall progress in stars, medals and chapters, and decides which level
 * follows. Results arrive through UpdateUseProgress, which raises the totals, derives the chapter
 * from them and then refreshes the shop's locks. AutoLinkNextLevel first chooses between normal
 * and animal levels, then a level of that kind, and stays on the current level when it finds none.
 * EnterLevel sets up the match before it loads the battlefield.
 */
#include "game/data/state/global_data_source.h"

#include <algorithm>

#include "game/battle/flow/static_object_manager.h"
#include "game/core/global.h"
#include "game/core/input/input_manager.h"
#include "game/core/local_data/player_proxy.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/utils/prvent_multiple_call.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/current_level.h"
#include "game/lobby/activity/level_recovery_record_class.h"
#include "game/progression/shop/weapon_shop_data.h"

namespace {

using Qel::Data::PlayerProxy;
using Qel::Data::ShootPhase;

// Goes by table order and leaves belowLevel itself out. A result of 0 means that no level falls
// short, and AutoLinkNextLevel then keeps the current level.
int FirstLevelShortOf(ShootPhase medal, Global::GameType gameType, int belowLevel) {
  for (const corvane::LevelDefine& level : Tables().Level) {
    const bool isCandidate = level.ID < belowLevel && Global::GameType{level.gameType} == gameType;
    if (isCandidate && PlayerProxy::Instance().getMedal(level.ID) < medal) return level.ID;
  }
  return 0;
}

/// Whether to go on with the normal or the animal levels after this one; nothing when the tables cannot tell.
std::optional<Global::GameType> TrackAfter(int levelID) {
  const PlayerProxy& progress = PlayerProxy::Instance();
  // Without any progress maxlevel() is 0, so the link of level 1 is used instead.
  const auto* highestLink = Tables().GetLevelLinkByID(std::max(progress.maxlevel(), 1));
  const auto* link = Tables().GetLevelLinkByID(levelID);
  if (!highestLink || !link) return std::nullopt;
  if (link->CanJump != 0) {
    // Animal levels take precedence until the animal progress reaches the one linked to the
    // highest normal level. With a link to 1005, a progress of 1003 leads to Animal and 1005 leads
    // to Common.
    return progress.maxlevelAnimal() < highestLink->AnimalLevelID ? Global::GameType::Animal : Global::GameType::Common;
  }
  const auto* level = Tables().GetLevelByID(levelID);
  return level ? std::optional(Global::GameType{level->gameType}) : std::nullopt;
}

}  // namespace

int GlobalDataSource::CurrentLevelID() const { return Global::currLevel(); }

Global::WeaponType GlobalDataSource::WeaponType() const { return Global::WeaponType{CurrentLevel().fittedWeapon}; }

int GlobalDataSource::HpMax() const { return Global::physicalStandard; }

void GlobalDataSource::UpdateUseProgress(int starNumberOffset, int medalNumberOffset) {
  starNumber += starNumberOffset;
  medalNumber += medalNumberOffset;
  // Reads both totals, so it has to follow the additions.
  SetChapter();
  BattleDataSource::Instance().GetWeaponShopData().UpdateLockState();
}

void GlobalDataSource::SetChapter() {
  const PlayerProxy& progress = PlayerProxy::Instance();
  int reached = progress.maxlevel();
  // Animal progress counts as the normal level that links to it. Without such a link the lookup
  // gives 0, which max ignores.
  if (progress.maxlevelAnimal() > 0) reached = std::max(reached, GetJumpAnimal_Level(progress.maxlevelAnimal()));

  // The chapter starts at 1 and is only raised here, never lowered.
  chapter = std::max(chapter, 1);
  for (const corvane::ChapterDefine& row : Tables().Chapter) {
    // The first unmet row ends the search, so the table has to list chapters in ascending order.
    if (starNumber < row.StarNumber || medalNumber < row.medalNumber) break;
    // With 10 levels per chapter, chapter 3 would need level 20 to be reached.
    if (reached < (row.ID - 1) * kLevelsPerChapter) break;
    chapter = std::max(chapter, row.ID);
  }
}

// Stars are named first when both are short. None also covers the last chapter and a chapter held
// back only by levels.
GlobalDataSource::ChapterResources GlobalDataSource::GetLackOfResources() const {
  const corvane::ChapterDefine* next = Tables().GetChapterByID(chapter + 1);
  if (next && starNumber < next->StarNumber) return ChapterResources::Star;
  if (next && medalNumber < next->medalNumber) return ChapterResources::Medal;
  return ChapterResources::None;
}

int GlobalDataSource::GetJumpAnimal_Level(int animalLevelID) const {
  for (const corvane::LevelLinkDefine& link : Tables().LevelLink) {
    if (link.CanJump == 1 && link.AnimalLevelID == animalLevelID) return link.ID;
  }
  return 0;
}

int GlobalDataSource::GetImperfectNormalLevelID(int maxLevel) const {
  return FirstLevelShortOf(ShootPhase::Gold, Global::GameType::Common, maxLevel);
}

int GlobalDataSource::GetImperfectAnimalLevelID(int maxLevel) const {
  return FirstLevelShortOf(ShootPhase::Copper, Global::GameType::Animal, maxLevel);
}

int GlobalDataSource::AutoLinkNextLevel() const {
  const auto track = TrackAfter(CurrentLevelID());
  int next = 0;
  if (track == Global::GameType::Animal) next = NextAnimalLevel();
  if (track == Global::GameType::Common) next = NextNormalLevel();
  // Covers both a 0 and an ID past the end of the table.
  return next != 0 && Tables().GetLevelByID(next) ? next : CurrentLevelID();
}

int GlobalDataSource::NextAnimalLevel() const {
  const int highest = PlayerProxy::Instance().maxlevelAnimal();
  // Animal IDs start at kFirstAnimalLevel, so the first one cannot be had by adding 1 to 0.
  return highest == 0 ? kFirstAnimalLevel : highest + 1;
}

int GlobalDataSource::NextNormalLevel() const {
  const PlayerProxy& progress = PlayerProxy::Instance();
  const int next = progress.maxlevel() + 1;
  // Levels of the chapters opened so far need no further check: in chapter 2, with 10 levels each,
  // that is up to level 20.
  if (next <= chapter * kLevelsPerChapter) return next;
  // Past that border the player is sent back for what is lacking: a normal level below Gold for
  // stars, or an animal level without a pass for medals. The bounds are one above the highest
  // level reached, so that level is searched too.
  switch (GetLackOfResources()) {
    case ChapterResources::Star: return GetImperfectNormalLevelID(next);
    case ChapterResources::Medal: return GetImperfectAnimalLevelID(progress.maxlevelAnimal() + 1);
    default: return next;
  }
}

void GlobalDataSource::EnterLevel(int levelID) {
  if (PrventMultipleCall::entry()) return;
  PlayerProxy& proxy = PlayerProxy::Instance();
  // Read before CreateMatch and written back after it, so the new match keeps the hand the player
  // had.
  const Hand hand = proxy.curHand();
  proxy.CreateMatch(levelID);
  proxy.param.hand = hand;
  Qel::Sound::SoundManager::Instance().FadeOutSound(0, 1);
  Qel::Util::DragProcessor::ClearAll();
  StaticObjectManager::safeReuse();
  StaticObjectManager::LoadBattleField(levelID, GameType::TargetPractice);
}

LevelRecoveryRecordClass& GlobalDataSource::LevelRecoveryRecordClass() {
  // The leading :: names the class, since in here the plain name means this method.
  if (!levelRecoveryRecordClass) levelRecoveryRecordClass = std::make_shared<::LevelRecoveryRecordClass>();
  return *levelRecoveryRecordClass;
}

float GlobalDataSource::GetProbability(const RewardInfo& info, RewardType type) {
  // A probability of 0.25 comes back as 25; at() throws for a type without an entry.
  return info.rewardInfoDic.at(type).probability * 100;
}

void GlobalDataSource::SetRollerCount(int count) {
  constexpr int kMostDraws = 5;
  // A count of 0 or less becomes 1, and 8 becomes 5.
  rollerCount = std::clamp(count, 1, kMostDraws);
}
