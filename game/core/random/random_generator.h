#pragma once

#include <vector>

/// Numbers from 0 to 1 that are drawn beforehand and then read in a ring. Reading before `Init` throws.
class RandomGenerator {
 public:
  /// Draws anew from the shared `NetRandom`, and keeps the reading position.
  void Init(int count);
  void Clear();

  float GetValue();
  /// Excludes `max`.
  int GetRange(int min, int max) { return ToRange(GetValue(), min, max); }
  float GetRange(float min, float max) { return (max - min) * GetValue() + min; }
  /// From the number at `index`, leaving the reading position alone.
  int GetRange(int index, int min, int max) const;

 private:
  static int ToRange(float value, int min, int max);

  std::vector<float> m_listValues;
  int m_index = 0;
  int m_count = 0;
};
