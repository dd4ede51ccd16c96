/*
 * Keeps the activity's saved record in step with the tables, where a window lists stages and a
 * stage holds a needed count and its rewards. IsOverTime looks up the saved window, and InitData
 * then either takes up the saved stage or begins anew. BeginNextStage chooses window and index,
 * CreatRecoveryRecordData writes them to the record, and TakeUpStage derives the limits that are
 * read from the tables. An itemlistindex below 0 is the mark for no activity, which IsError reads.
 */
#include "game/lobby/activity/level_recovery_record_class.h"

#include "game/core/local_data/player_proxy.h"
#include "game/core/utils/corvane_utils.h"
#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"
#include "proto/PlayerInfo.pb.h"

using corvane::Player;
using corvane::data::ArrivalRewardType;
using Reward = LevelRecoveryRecordClass::Reward;

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerDay = 86400;

int HighestLevel() { return Qel::Data::PlayerProxy::Instance().maxlevel(); }

int Now() { return static_cast<int>(corvane::Utils::timestamp_DateTime()); }

/// Dollars are given as multiples of what the highest passed level pays.
Reward RewardOf(const corvane::LevelRecoveryRecordDefine& stage, size_t index) {
  const ArrivalRewardType type{stage.ArrivalRewardType[index]};
  if (type == ArrivalRewardType::TypeGold) {
    const corvane::LevelDefine& level = *Tables().GetLevelByID(HighestLevel(), &Tables().Level.front());
    const auto levelPay = static_cast<float>(level.coinsStar1 + level.coinsStar2 + level.coinsStar3);
    // A multiplier of 1.5 on a level paying 100, 50 and 50 gives 300 dollars.
    return {type, static_cast<int>(stage.ArrivalRewardNumber.at(index) * levelPay)};
  }
  if (type < ArrivalRewardType::TypeDiamond || type > ArrivalRewardType::TypeItem) return {type};
  return {type, static_cast<int>(stage.ArrivalRewardNumber.at(index)),
          index < stage.ItemID.size() ? stage.ItemID[index] : 0};
}

}  // namespace

LevelRecoveryRecordClass::LevelRecoveryRecordClass() : s_recoveryRecord(Player::Instance().RecoveryRecordData()) {
  // IsOverTime has to run before InitData(false), since it sets the window that the stage lookup
  // reads.
  InitData(IsOverTime());
}

bool LevelRecoveryRecordClass::IsError() const { return s_recoveryRecord->itemlistindex() < 0; }

bool LevelRecoveryRecordClass::HasData(bool isRetry) {
  // Tries again because the highest level may have reached a window's OpenLevel since the last
  // try.
  if (isRetry && IsError()) InitData(IsOverTime());
  return !IsError();
}

LevelRecoveryRecordClass::Progress LevelRecoveryRecordClass::GetProgress() const {
  return {s_recoveryRecord->progress(), s_maxCount};
}

std::vector<Reward> LevelRecoveryRecordClass::GetRewardList() const {
  std::vector<Reward> rewards;
  for (const auto& saved : s_recoveryRecord->rewardlist()) {
    rewards.push_back({static_cast<ArrivalRewardType>(saved.type()), saved.value(), saved.itemid()});
  }
  return rewards;
}

void LevelRecoveryRecordClass::AddCount(int count) {
  if (IsError()) return;
  s_recoveryRecord->set_progress(s_recoveryRecord->progress() + count);
  Player::Instance().SaveInfo();
}

bool LevelRecoveryRecordClass::OverOnce() {
  if (IsError() || s_recoveryRecord->progress() < s_maxCount) return false;
  // Surplus points carry over: 7 points on a stage that needs 5 start the next one at 2.
  BeginNextStage(false, s_recoveryRecord->progress() - s_maxCount);
  // True even if no further stage was found, so a caller has to check IsError afterwards.
  return true;
}

int LevelRecoveryRecordClass::ElapsedSeconds() const { return Now() - s_recoveryRecord->resettime(); }

bool LevelRecoveryRecordClass::IsOverTime() {
  if (!CheckLevelRecoveryRecordTime(s_recoveryRecord->levelrecoveryrecordtimeid())) return true;
  return window->Time >= 0 && ElapsedSeconds() >= window->Time * kSecondsPerMinute;
}

bool LevelRecoveryRecordClass::CheckLevelRecoveryRecordTime(int id) {
  s_recoveryRecord->set_levelrecoveryrecordtimeid(id);
  window = Tables().GetLevelRecoveryRecordTimeByID(id);
  if (!window) s_errorType = ErrorType::LevelRecoveryRecordTimeError;
  return window != nullptr;
}

bool LevelRecoveryRecordClass::CheckLevelRecoveryRecord(int index) {
  s_recoveryRecord->set_itemlistindex(index);
  const bool isListed = index >= 0 && index < std::ssize(window->ItemList);
  stage = isListed ? Tables().GetLevelRecoveryRecordByID(window->ItemList[index]) : nullptr;
  if (!stage) s_errorType = ErrorType::LevelRecoveryRecordError;
  return stage != nullptr;
}

void LevelRecoveryRecordClass::InitData(bool isReset) {
  // A looping window that was finished stays closed until a reset is asked for, as when its time
  // has run out.
  if (!isReset && s_recoveryRecord->isover()) return CreatRecoveryRecordError();
  if (!isReset && CheckLevelRecoveryRecord(s_recoveryRecord->itemlistindex())) return TakeUpStage();
  // Sets the index to -1, so that BeginNextStage starts with the stage at 0.
  CreatRecoveryRecordError();
  BeginNextStage(true, 0);
  // Also when the window's stages were used up at once, by skipping those that pay weapons already owned.
  s_recoveryRecord->set_isover(false);
}

void LevelRecoveryRecordClass::BeginNextStage(bool canLoop, int progress) {
  const auto end = [this] {
    CreatRecoveryRecordError();
    Player::Instance().SaveInfo();
  };
  const auto& windows = Tables().LevelRecoveryRecordTime;
  const corvane::LevelRecoveryRecordTimeDefine* row = window;
  int next = s_errorType == ErrorType::None ? s_recoveryRecord->itemlistindex() + 1 : 0;
  if (s_errorType == ErrorType::LevelRecoveryRecordTimeError) {
    if (windows.empty() || HighestLevel() < windows.front().OpenLevel) return end();
    row = &windows.front();
  }
  if (next >= std::ssize(row->ItemList)) {
    next = 0;
    // In a list of 3 stages, index 2 leads to 3 and so to this point. A window that does not loop
    // hands over to the one with the next ID; a looping one begins again only when canLoop is set,
    // and is otherwise marked as over.
    if (row->IsLoop == 0) {
      row = Tables().GetLevelRecoveryRecordTimeByID(row->ID + 1);
      if (!row || HighestLevel() < row->OpenLevel) return end();
    } else if (!canLoop) {
      s_recoveryRecord->set_isover(true);
      return end();
    }
  }
  CreatRecoveryRecordData(row->ID, next, progress);
  Player::Instance().SaveInfo();
}

void LevelRecoveryRecordClass::CreatRecoveryRecordData(int windowID, int index, int progress) {
  if (!CheckLevelRecoveryRecordTime(windowID) || !CheckLevelRecoveryRecord(index)) return CreatRecoveryRecordError();
  s_recoveryRecord->set_progress(progress);
  s_recoveryRecord->clear_rewardlist();
  for (size_t i = 0; i < stage->ArrivalRewardType.size(); ++i) {
    const Reward reward = RewardOf(*stage, i);
    auto& saved = *s_recoveryRecord->add_rewardlist();
    saved.set_type(static_cast<decltype(saved.type())>(reward.type));
    saved.set_value(reward.value);
    saved.set_itemid(reward.itemID);
  }
  // Rounds down to the start of a day in the timestamp's count: 100000 becomes 86400. The time
  // limit runs from there, not from the moment the stage began.
  s_recoveryRecord->set_resettime(Now() / kSecondsPerDay * kSecondsPerDay);
  s_errorType = ErrorType::None;
  TakeUpStage();
}

void LevelRecoveryRecordClass::TakeUpStage() {
  timeLength = window->Time * kSecondsPerMinute;
  s_maxCount = stage->NeedCount;
  const auto rewards = GetRewardList();
  const bool paysOwnedWeapon = !rewards.empty() && rewards[0].type == ArrivalRewardType::TypeWeapon &&
                               Player::Instance().IsWeaponOwn(rewards[0].value);
  // Skips a weapon already owned. This comes back into TakeUpStage until a stage fits or none is
  // left; canLoop is false, or a looping window of owned weapons would go round forever.
  if (paysOwnedWeapon) BeginNextStage(false, 0);
}

// Leaves the window and s_errorType alone, so BeginNextStage can still go by them.
void LevelRecoveryRecordClass::CreatRecoveryRecordError() {
  s_recoveryRecord->set_itemlistindex(-1);
  s_recoveryRecord->set_progress(0);
  s_recoveryRecord->clear_rewardlist();
  timeLength = -1;
  s_maxCount = 0;
}
