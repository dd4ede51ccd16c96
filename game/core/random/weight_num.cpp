/*
 * Draws a number and returns the value at which the running sum of weights reaches it.
 */
#include "game/core/random/weight_num.h"

#include "engine/base/random.h"

void WeightNum::InitData(std::vector<float> datas, std::vector<float> weights) {
  Data = std::move(datas);
  Weights = std::move(weights);
  Total = static_cast<float>(GetTotal(Weights));
}

// With weights 2 and 3 a draw up to 2 picks the first value, and a higher one the second.
float WeightNum::GetData() const {
  const float drawn = engine::Random::Range(1.0f, Total);
  float sum = 0;
  for (size_t i = 0; i < Weights.size(); ++i) {
    sum += Weights[i];
    if (sum >= drawn) return Data.at(i);
  }
  return Data.at(0);
}

int WeightNum::GetTotal(const std::vector<float>& weights) {
  int total = 0;
  for (const float weight : weights) total += static_cast<int>(weight);
  return total;
}
