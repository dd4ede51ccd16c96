#pragma once

#include <vector>

/// Picks one of some values by weight. The draw starts at 1, so the first value's weight counts for one less.
class WeightNum {
 public:
  void InitData(std::vector<float> datas, std::vector<float> weights);
  /// Throws when there are no values.
  float GetData() const;
  /// The sum of the weights' whole parts.
  static int GetTotal(const std::vector<float>& weights);

 private:
  std::vector<float> Data;
  std::vector<float> Weights;
  float Total = 0;
};
