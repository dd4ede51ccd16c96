/*
 * Keeps the player's progress in memory and has a worker write it to disk. `Save` and
 * `changeParam` turn a won match into a raised level or a better medal, and `RecordMedal` queues a
 * write if either happened. `asyncSave` picks up the changes that the plain setters left unsaved.
 * `levelMedalHelper` is the working copy of the medals; `user.levelMedal` is rebuilt from it for
 * each write.
 */
#include "game/core/local_data/player_proxy.h"

#include "engine/platform/failed_writes.h"
#include "game/core/tasks/async_task.h"
#include "game/core/utils/ioc_container.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/global_data_source.h"
#include "game/data/tables/data_manager.h"
#include "game/services/analytics/kpt_ext.h"

namespace Qel::Data {
namespace {

std::unique_ptr<IModelNetwork> MakeProxy() { return std::make_unique<PlayerProxy>(); }

// Runs while statics are initialised; `DataCore` has to be constructed after that, or its scan
// misses this class and `Instance` has nothing to return.
const bool kExported = iocContainer::Export(
    {typeid(PlayerProxy), "Qel.Data", {typeid(IModelNetwork)}, ModleAttribute{DataSource::FromNetwork, MakeProxy}});

// True only for a real gain: with 5 as the highest, 7 raises it, while 5 and 3 change nothing.
bool Raise(int& highest, int level) {
  if (highest >= level) return false;
  highest = level;
  return true;
}

}  // namespace

PlayerProxy& PlayerProxy::Instance() { return *DataCore::Instance().getNetworkProxy<PlayerProxy>(); }

// `local` is declared before `user`, and `user` before `backup`, so each is ready when the next
// one needs it.
PlayerProxy::PlayerProxy() : user(local.load().user), backup(LocalUserCmp::CheapCopy(user)) {
  for (const MedalData& medal : user.levelMedal) levelMedalHelper[medal.ID] = medal;
}

void PlayerProxy::create(int arm, int bow, int crosshair, int arrow, int field, Hand whichhand, GameMode gmode,
                         GameType gType, std::vector<int> itemIDList, bool isRankLv, int dungonCellIndex) {
  param = {
      {arm, bow, crosshair, arrow, field}, whichhand, gmode, gType, dungonCellIndex, isRankLv, std::move(itemIDList)};
}

void PlayerProxy::CreateMatch(int levelID, GameType gType, std::vector<int> itemIDList, bool isRankLv,
                              int dungonCellIndex) {
  constexpr int kArms = 1, kEquipment = 100;
  create(kArms, kEquipment, kEquipment, kEquipment, levelID, Hand::RightHand, GameMode::Play, gType,
         std::move(itemIDList), isRankLv, dungonCellIndex);
}

ShootPhase PlayerProxy::getMedal(int levelID) const {
  const MedalData* medal = levelMedalHelper.Find(levelID);
  return medal ? static_cast<ShootPhase>(medal->Medal) : ShootPhase::None;
}

void PlayerProxy::Save() {
  const bool won = shootParam.winLose == WinOrLose::Win;
  const GlobalTypes::GameType kind = GlobalDataSource::Instance().gameType;
  BattleDataSource& battle = BattleDataSource::Instance();
  // `Raise` stands last so that a lost match or another kind of game never reaches it. The flags
  // are set anew each time, and a loss clears both.
  battle.UpdateSave = won && kind == GlobalTypes::GameType::Animal && Raise(user.maxlevelAnimal, param.choosenFieldID);
  battle.UpdateCommSave = won && kind == GlobalTypes::GameType::Common && Raise(user.level, param.choosenFieldID);
  if (won) RecordMedal(shootParam.phase, battle.UpdateSave || battle.UpdateCommSave);
}

void PlayerProxy::changeParam(GameType type) {
  // Taken before the early returns, so the phase is used up even by a lost match.
  const ShootPhase phase = std::exchange(shootParam.phase, ShootPhase::None);
  if (shootParam.winLose != WinOrLose::Win) return;
  if (type != GameType::TargetPractice) return RecordMedal(ShootPhase::None, false);

  const corvane::LevelDefine* level = Tables().GetLevelByID(param.choosenFieldID);
  const bool isNormalLevel =
      level && static_cast<GlobalTypes::GameType>(level->gameType) == GlobalTypes::GameType::Common;
  const bool raised = isNormalLevel && Raise(user.level, param.choosenFieldID);
  if (raised) corvane::KPTExt::LogLevel(user.level);
  RecordMedal(phase, raised);
}

void PlayerProxy::RecordMedal(ShootPhase medal, bool levelRaised) {
  const int level = param.choosenFieldID;
  // The first win of a level makes an entry even with `None`, which is not above what `getMedal`
  // gives for an unknown level. Later, Silver replaces Copper, but `None` or Copper never replaces
  // Silver.
  const bool improved = !levelMedalHelper.contains(level) || getMedal(level) < medal;
  if (improved) levelMedalHelper[level] = {level, static_cast<int16_t>(medal)};
  if (improved || levelRaised) QueueWrite(true);
}

void PlayerProxy::asyncSave(std::function<void()> jobDone) {
  const bool changed = !LocalUserCmp::Compare(backup, user);
  // A write that is still on its way may yet fail.
  if (changed || pendingWrites > 0 || lastWriteFailed) return QueueWrite(changed, std::move(jobDone));
  if (jobDone) jobDone();
}

// `backup` is updated on queueing, before the outcome is known, so a failed write shows only in
// `lastWriteFailed`.
void PlayerProxy::QueueWrite(bool changed, std::function<void()> jobDone) {
  user.levelMedal.clear();
  for (const auto& [level, medal] : levelMedalHelper) user.levelMedal.push_back(medal);
  backup = LocalUserCmp::CheapCopy(user);

  LocalUserData snapshot;
  snapshot.user = user;
  ++pendingWrites;
  Util::AsyncTask::Instance().RunAsync([this, changed, snapshot = std::move(snapshot), jobDone = std::move(jobDone)] {
    // Asked on the worker, since an earlier write may have ended after this one was queued.
    if (changed || lastWriteFailed) {
      lastWriteFailed = !local.save(snapshot);
      // With `lastWriteFailed` set, this call of `asyncSave` queues a write even if nothing has
      // changed since.
      engine::FailedWrites::Report("usr.bin", !lastWriteFailed, [this] { asyncSave({}); });
    }
    // Lowered after the outcome is stored, so that `asyncSave` cannot see zero pending writes and
    // miss a failure.
    --pendingWrites;
    if (jobDone) jobDone();
  });
}

}  // namespace Qel::Data
