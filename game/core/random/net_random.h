#pragma once

#include <cstdint>
#include <span>

/// A fast xorshift generator with 128 bits of state. Upper bounds are excluded.
class NetRandom {
 public:
  static NetRandom& Instance();

  NetRandom();
  explicit NetRandom(int seed) { Reinitialise(seed); }
  void Reinitialise(int seed);

  uint32_t NextUInt();
  /// Not negative.
  int NextInt() { return static_cast<int>(NextUInt() & INT32_MAX); }
  /// Not negative, and below the largest int.
  int Next();
  /// These two throw when the range is reversed.
  int Next(int upperBound);
  int Next(int lowerBound, int upperBound);
  /// From 0 up to but not including 1.
  double NextDouble();
  /// The same, except that rounding can make it 1.
  float NextSingle() { return static_cast<float>(NextDouble()); }
  void NextBytes(std::span<uint8_t> buffer);
  bool NextBool();

 private:
  uint32_t x = 0, y = 0, z = 0, w = 0;
  uint32_t bitBuffer = 0;
  uint32_t bitMask = 1;
};
