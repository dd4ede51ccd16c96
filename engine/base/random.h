#pragma once

#include <concepts>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

/// A sequence of random values that is the same on every machine for the same seed.
class RandomGenerator {
 public:
  explicit RandomGenerator(uint64_t seed) : state(seed) {}

  uint64_t NextBits();
  /// Excludes `top`; an empty range gives `bottom`. A reversed range runs down from `bottom`.
  int Range(int bottom, int top);
  /// Includes both ends.
  float Range(float bottom, float top);
  /// From 0 to 1, both included.
  float Value();
  /// From 0 up to but not including 1.
  double Fraction();
  glm::vec2 InsideCircle();
  glm::vec3 InsideSphere();
  glm::vec3 OnSphere();

 private:
  uint64_t state;
};

/// The main thread's shared generator. See RandomGenerator for the ranges.
class Random {
 public:
  /// Makes this generator and every later FreshSeed repeatable.
  static void Seed(uint64_t seed);
  /// A non-negative seed for a generator of one's own. Safe on any thread.
  static int FreshSeed();

  /// An integer range when both ends are integers, else a float range.
  template <class Bottom, class Top>
  static auto Range(Bottom bottom, Top top) {
    using Number = std::conditional_t<std::integral<Bottom> && std::integral<Top>, int, float>;
    return Shared().Range(static_cast<Number>(bottom), static_cast<Number>(top));
  }
  static float Value() { return Shared().Value(); }
  static glm::vec2 InsideCircle() { return Shared().InsideCircle(); }
  static glm::vec3 InsideSphere() { return Shared().InsideSphere(); }
  static glm::vec3 OnSphere() { return Shared().OnSphere(); }

 private:
  static RandomGenerator& Shared();
};

}  // namespace engine
