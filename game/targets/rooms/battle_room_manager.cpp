/*
 * Keeps the battle's room list and answers what each wave of a room holds. EnterRoom() sorts a
 * level's targets and door times by wave and replaces the list with that one room; LeaveRoom()
 * clears it. Queries go by room index and fall back to null, zero or an empty list when it lies
 * outside the list. The static draws and the parser touch no room.
 */
#include "game/targets/rooms/battle_room_manager.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/random.h"
#include "game/battle/config/round_target.h"
#include "game/data/tables/data_manager.h"
#include "game/targets/model/target_manager.h"
#include "game/targets/monsters/room_monster.h"
#include "game/targets/rooms/base_room_info.h"
#include "game/targets/rooms/battle_room_door_ctrl.h"

const std::vector<std::pair<std::string_view, CSVInfoAttribute>>& RoomBuid::Columns() {
  static const std::vector<std::pair<std::string_view, CSVInfoAttribute>> columns{
      {"id", {.Description = "id"}},
      {"templateNum", {.Description = "摆出来的形状编号"}},
      {"complexName", {.Description = "形状的复杂度编号"}},
      {"roomID", {.Description = "房间ID列表"}},
      {"monsterIDs", {.Description = "物品对应的target中monsterData的id（每组用 | 分隔）"}},
      {"prefabNames", {.Description = "物品prefab名称列表（每组用 | 分隔）"}},
      {"prefabPos", {.Description = "物品坐标列表（每组用 | 分隔，一组内用 ; 分隔）"}},
      {"prefabScales", {.Description = "物品的缩放（每组用 | 分隔，一组内用 ; 分隔）"}},
      {"prefabRotations", {.Description = "物品的旋转（每组用 | 分隔，一组内用 ; 分隔）"}},
      {"block", {.IsExport = false, .Description = "描述字段"}},
  };
  return columns;
}

float BattleRoomInfo::GetDoorDuring(int round, int doorID) const {
  const auto wave = mAllWaveDoorTimes.find(round);
  if (wave == mAllWaveDoorTimes.end()) return 0;
  const auto door = wave->second.find(doorID);
  return door == wave->second.end() ? 0 : door->second;
}

std::vector<int> BattleRoomInfo::GetTargets(int waveIndex) const {
  const auto wave = mAllWaveEnemys.find(waveIndex);
  return wave == mAllWaveEnemys.end() ? std::vector<int>{} : wave->second;
}

int BattleRoomInfo::GetMaxRound() const {
  int last = 0;
  for (const auto& [wave, targets] : mAllWaveEnemys) last = std::max(last, wave);
  return last;
}

int BattleRoomManager::GetMaxRound() const {
  const BattleRoomInfo* room = GetCurRoomData();
  return room ? room->GetMaxRound() : 0;
}

float BattleRoomManager::GetDoorDuring(int round, int doorID) const {
  const BattleRoomInfo* room = GetCurRoomData();
  return room ? room->GetDoorDuring(round, doorID) : 0;
}

const BattleRoomInfo* BattleRoomManager::GetCurRoomData() const {
  // ChangeRoom() raises the index without a limit, so past the last room this yields null. The
  // pointer leads into the list; do not hold it across EnterRoom() or LeaveRoom().
  const bool inList = mCurRoomIndex >= 0 && mCurRoomIndex < static_cast<int>(mRoomInfoList.size());
  return inList ? &mRoomInfoList[static_cast<size_t>(mCurRoomIndex)] : nullptr;
}

// An empty list gives -1 here, which index 0 does not match, so having no rooms does not count as
// finished.
bool BattleRoomManager::isFinishAllRoom() const { return mCurRoomIndex == static_cast<int>(mRoomInfoList.size()) - 1; }

std::vector<int> BattleRoomManager::GetTargets(int roomIndex, int waveIndex) const {
  const bool inList = roomIndex >= 0 && roomIndex < static_cast<int>(mRoomInfoList.size());
  return inList ? mRoomInfoList[static_cast<size_t>(roomIndex)].GetTargets(waveIndex) : std::vector<int>{};
}

void BattleRoomManager::EnterRoom(BaseRoomInfo& room, int levelId) {
  BattleRoomInfo info;
  if (const corvane::LevelDefine* level = Tables().GetLevelByID(levelId)) {
    for (const auto& [targetId, wave] : RoundTarget::GetRoundTargetDict(level->roundTargetIds)) {
      // Turns target-to-wave into wave-to-targets: 101 and 102 in wave 1 and 103 in wave 2 become
      // 1: {101, 102} and 2: {103}.
      info.mAllWaveEnemys[wave].push_back(targetId);
    }
  }
  for (const auto& [wave, targets] : info.mAllWaveEnemys) {
    // The key is the door object's id, which the door passes back when it opens. Only waves with
    // targets get times.
    for (const auto& door : room.Doors()) info.mAllWaveDoorTimes[wave][door->Object().Id()] = room.doorOpenSeconds;
  }
  mRoomInfoList = {std::move(info)};
  mCurRoomIndex = 0;
  roomInfo = &room;
}

void BattleRoomManager::LeaveRoom(const BaseRoomInfo& room) {
  // When the next room enters before the old one is destroyed, the old one's call must not wipe
  // it.
  if (roomInfo.Get() != &room) return;
  roomInfo = nullptr;
  mRoomInfoList.clear();
  mCurRoomIndex = 0;
}

void BattleRoomManager::MatchEnemyPaths(TargetManager& targets) {
  std::map<std::pair<int, int>, int> queues;
  for (const auto& target : targets.GetAllTargets()) {
    if (target->TcType() == TargetObject::ObstacleType::CSMonster) RoomMonster::Bind(target, queues);
  }
}

std::vector<int> BattleRoomManager::GetRoomList(int maxRoomCount, const std::vector<int>& rooms) {
  std::vector<int> drawn;
  if (maxRoomCount <= 0 || rooms.empty()) return drawn;
  for (int i = 0; i < maxRoomCount; ++i) drawn.push_back(rooms[engine::Random::Range(0, rooms.size())]);
  return drawn;
}

void BattleRoomManager::RandomInsert(std::vector<int>& mainList, const std::vector<int>& list, int rangeCount) {
  for (const int value : list) {
    // The cap follows the list as it grows. With two entries and a range of 5, a draw of 2 or more
    // appends at the end.
    const int at = std::min(engine::Random::Range(0, rangeCount), static_cast<int>(mainList.size()));
    mainList.insert(mainList.begin() + std::max(at, 0), value);
  }
}

int BattleRoomManager::GetRandomValue(const std::vector<std::pair<int, int>>& weights) {
  constexpr int kWholeRoll = 100;
  return GetRandomValue(weights, engine::Random::Range(1, kWholeRoll + 1));
}

int BattleRoomManager::GetRandomValue(const std::vector<std::pair<int, int>>& weights, int roll) {
  int sum = 0;
  for (const auto& [key, weight] : weights) {
    sum += weight;
    // With weights 30 and 50, rolls 1 to 30 give the first key, 31 to 80 the second, and 81 to 100
    // run out of weights and give 0.
    if (sum >= roll) return key;
  }
  return 0;
}

engine::Vec3 BattleRoomManager::GetVecterFromStr(std::string_view info) {
  const auto parts = engine::Split(info, '&');
  if (info.empty() || parts.size() != 3) return engine::Vec3(0);
  // A part that does not parse becomes 0 by itself: "1&x&3" gives (1, 0, 3).
  return {engine::ParseFloat(parts[0]).value_or(0), engine::ParseFloat(parts[1]).value_or(0),
          engine::ParseFloat(parts[2]).value_or(0)};
}
