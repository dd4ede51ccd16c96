#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/base/math.h"
#include "game/core/singleton.h"

class BaseRoomInfo;
class TargetManager;

/// Describes a column of a table record, for the tools that write such tables.
struct CSVInfoAttribute {
  bool IsExport = true;
  std::string_view Description;
};

/// The layout of a room as a table row: what stands where.
struct RoomBuid {
  int id = 0;
  int templateNum = 0;
  std::string complexName;
  int roomID = 0;
  std::vector<int> monsterIDs;
  std::vector<std::string> prefabNames;
  std::vector<engine::Vec3> prefabPos;
  std::vector<engine::Vec3> prefabScales;
  std::vector<engine::Vec3> prefabRotations;
  std::string block;

  /// The columns in their order, with what the table's tools say of them.
  static const std::vector<std::pair<std::string_view, CSVInfoAttribute>>& Columns();
};

/// One room of a battle: the targets of each wave, and how long each door stays open in a wave.
class BattleRoomInfo {
 public:
  /// 0 when the wave or the door is missing.
  float GetDoorDuring(int round, int doorID) const;
  std::vector<int> GetTargets(int waveIndex) const;
  /// The largest wave index, 0 without one.
  int GetMaxRound() const;
  const std::map<int, std::vector<int>>& GetAllWaveEnemys() const { return mAllWaveEnemys; }

  std::map<int, std::vector<int>> mAllWaveEnemys;
  std::map<int, std::map<int, float>> mAllWaveDoorTimes;
};

/// The rooms of a practice battle, the one that is being fought in, and the draws that put rooms in order.
class BattleRoomManager : public Singleton<BattleRoomManager> {
 public:
  /// 0 while there is no room.
  int GetMaxRound() const;
  float GetDoorDuring(int round, int doorID) const;
  /// Gives every monster of the battle its room path, its life bar and its parts.
  void MatchEnemyPaths(TargetManager& targets);

  /// Makes `room` the only room of the battle, with the waves and door times of the level being played.
  void EnterRoom(BaseRoomInfo& room, int levelId);
  /// Forgets the room, as the battle ends.
  void LeaveRoom(const BaseRoomInfo& room);

  const BattleRoomInfo* GetCurRoomData() const;
  const std::vector<BattleRoomInfo>& roomList() const { return mRoomInfoList; }
  int curRoomIndex() const { return mCurRoomIndex; }
  bool isFinishAllRoom() const;
  void ChangeRoom() { ++mCurRoomIndex; }
  std::vector<int> GetTargets(int roomIndex, int waveIndex) const;
  std::vector<int> GetCurTargets(int round) const { return GetTargets(mCurRoomIndex, round); }

  /// `maxRoomCount` draws from `rooms`, with repetition.
  static std::vector<int> GetRoomList(int maxRoomCount, const std::vector<int>& rooms);
  /// Puts each of `list` into `mainList` at a random index below `rangeCount`.
  static void RandomInsert(std::vector<int>& mainList, const std::vector<int>& list, int rangeCount);
  /// Draws a key by its weight in per cent; 0 when the weights fall short of the roll.
  static int GetRandomValue(const std::vector<std::pair<int, int>>& weights);
  /// The same with the roll given.
  static int GetRandomValue(const std::vector<std::pair<int, int>>& weights, int roll);
  /// "x&y&z"; anything else is zero.
  static engine::Vec3 GetVecterFromStr(std::string_view info);

  engine::Ref<BaseRoomInfo> roomInfo;

 private:
  int mCurRoomIndex = 0;
  std::vector<BattleRoomInfo> mRoomInfoList;
};
