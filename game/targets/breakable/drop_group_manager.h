#pragma once

#include <map>
#include <vector>

#include "game/core/singleton.h"

struct TempDropGroupInfo {
  std::vector<int> mCurStageDropItemArray, mCurStageDropRateArray;
  int mCurDropCount = 0;
};

/// What the stage's targets may drop, by drop id. No stage defines any drops, so every query comes back empty.
class DropGroupManager : public Singleton<DropGroupManager> {
 public:
  void ClearCurData() { mCurStageDropInfos.clear(); }
  std::vector<int> HandleMoreDropInOnce(int dropID) const { return {}; }
  int GetDropItemID(int dropID) const { return 0; }
  std::vector<int> HandleDropInMany(int dropID) const { return {}; }

 private:
  std::map<int, TempDropGroupInfo> mCurStageDropInfos;
};
