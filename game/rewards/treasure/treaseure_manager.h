#pragma once

#include <vector>

#include "game/ui/framework/single_class.h"

namespace corvane {
struct TreasureBoxDefine;
}

/// Knows which treasures are still to be won, and the stars and crowns that open their boxes.
class TreaseureManager : public ludra::LudraSingleton<TreaseureManager> {
 public:
  using Treasure = corvane::TreasureBoxDefine;

  static bool HoldsEquipment(const Treasure& treasure);
  static bool OpensByCrowns(const Treasure& treasure);
  /// Boxes count from 1.
  static bool IsBoxOpened(int gunID, int index);
  static void MarkBoxOpened(int gunID, int index);

  void Init();
  /// Null when all have been won.
  const Treasure* GetFirstTreasure() const { return treasureList.empty() ? nullptr : treasureList.front(); }
  /// The stars or the crowns, whichever opens that treasure's boxes.
  int TotalFor(const Treasure& treasure) const { return OpensByCrowns(treasure) ? CurCrownCount : CurStarCount; }

 private:
  static bool IsCollectComplete(int equipmentID);

  std::vector<const Treasure*> treasureList;
  int CurStarCount = 0, CurCrownCount = 0;
};
