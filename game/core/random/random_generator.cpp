#include "game/core/random/random_generator.h"

#include <algorithm>

#include "engine/base/math.h"
#include "game/core/random/net_random.h"

void RandomGenerator::Init(int count) {
  m_count = count;
  m_listValues.clear();
  for (int i = 0; i < count; ++i) m_listValues.push_back(NetRandom::Instance().NextSingle());
}

void RandomGenerator::Clear() {
  m_listValues.clear();
  m_index = 0;
}

float RandomGenerator::GetValue() {
  // A refill with fewer numbers can leave the position beyond their end.
  if (m_index >= m_count) m_index = 0;
  const float value = m_listValues.at(m_index);
  m_index = (m_index + 1) % m_count;
  return value;
}

int RandomGenerator::GetRange(int index, int min, int max) const {
  return ToRange(m_listValues.at(m_count == 0 ? index : index % m_count), min, max);
}

int RandomGenerator::ToRange(float value, int min, int max) {
  const int result = engine::FloorToInt(value * static_cast<float>(max - min) + static_cast<float>(min));
  // The value, or the sum, can round up to the top.
  return max > min ? std::min(result, max - 1) : result;
}
