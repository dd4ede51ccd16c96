#pragma once

#include <vector>

#include "game/core/not_built.h"

/// The player's state in one battle.
class PlayerInfo {
 public:
  int CurScore() const { return curScore; }
  void SetCurScore(int score) { NotBuilt("PlayerInfo::SetCurScore"); }
  /// The bullets used.
  int CurArrow() const { return curArrow; }
  void SetCurArrow(int used) { NotBuilt("PlayerInfo::SetCurArrow"); }

  int initedArrowCnt = 0;
  int curRound = 0;
  std::vector<int> levelItemIDList;

 private:
  int curScore = 0;
  int curArrow = 0;
};
