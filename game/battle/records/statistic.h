#pragma once

#include <memory>
#include <vector>

struct ShootData;

/// The shots of one battle, in the order in which they were fired.
class Statistic {
 public:
  void addRound(std::shared_ptr<ShootData> sd);
  /// The last shot, or null.
  std::shared_ptr<ShootData> getCurRound() const;
  std::vector<std::shared_ptr<ShootData>> GetShootDataList(int round) const;

  /// Whether any shot has hit several targets.
  bool multiTarget = false;
  std::vector<std::shared_ptr<ShootData>> roundShootResult;
  /// The streak of single hits of ten points or more. It stands still once `multiTarget` is set.
  int x10Combo = 0;
};
