#pragma once

#include <string>

#include "engine/base/random.h"

/// A general-purpose generator with chance tests in thousandths.
class PseudoRandom {
 public:
  static constexpr int THOUSAND = 1000;

  static PseudoRandom& getInstance();

  /// True with a chance of `limitation` + 1 in a thousand.
  bool happen(int limitation) { return limitation >= next(THOUSAND); }
  bool happen(float withInOne);
  /// The upper ends are excluded.
  int next(int limitation) { return next(0, limitation); }
  int next(int min, int max) { return random.Range(min, max); }
  std::string generateRandom(int bytecount);

 private:
  engine::RandomGenerator random{static_cast<uint64_t>(engine::Random::FreshSeed())};
};
