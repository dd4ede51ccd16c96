/*
 * Turns a 64-bit state into random bits and shapes those into integers, floats and points. Each
 * draw goes through NextBits and moves the state on, so the order of calls decides the values. A
 * second generator, guarded by a mutex, hands out seeds, and the shared generator takes its own
 * from there.
 */
#include "engine/base/random.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <mutex>
#include <numbers>
#include <random>

namespace engine {
namespace {

std::mutex seedsMutex;

RandomGenerator& Seeds() {
  static RandomGenerator seeds(std::random_device{}());
  return seeds;
}

}  // namespace

// SplitMix64. The standard distributions differ between libraries, which would make seeded runs differ too.
uint64_t RandomGenerator::NextBits() {
  uint64_t bits = state += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

int RandomGenerator::Range(int bottom, int top) {
  // The 64-bit difference can't overflow, and truncation toward zero keeps `top` out in both
  // directions: 5 to 2 gives 5, 4 or 3.
  return static_cast<int>(bottom + static_cast<int64_t>(Fraction() * (int64_t{top} - bottom)));
}

float RandomGenerator::Range(float bottom, float top) { return std::lerp(bottom, top, Value()); }

float RandomGenerator::Value() {
  constexpr uint32_t kLargest = (1 << 24) - 1;
  return static_cast<float>(NextBits() & kLargest) / kLargest;
}

double RandomGenerator::Fraction() { return static_cast<double>(NextBits() >> 11) * 0x1p-53; }

glm::vec2 RandomGenerator::InsideCircle() {
  const float angle = Range(0.0f, 2 * std::numbers::pi_v<float>);
  // The square root spreads points evenly over the area: a quarter of the draws fall within radius
  // 0.5.
  return glm::vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

glm::vec3 RandomGenerator::InsideSphere() {
  const glm::vec3 direction = OnSphere();
  return direction * std::cbrt(Value());
}

glm::vec3 RandomGenerator::OnSphere() {
  const float height = Range(-1.0f, 1.0f);
  const float angle = Range(0.0f, 2 * std::numbers::pi_v<float>);
  const float radius = std::sqrt(1 - height * height);
  return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

void Random::Seed(uint64_t seed) {
  // Has to come before the lock: the first call of Shared() goes through FreshSeed, which locks
  // the same non-recursive mutex.
  RandomGenerator& shared = Shared();
  const std::lock_guard lock(seedsMutex);
  Seeds() = RandomGenerator(seed);
  shared = RandomGenerator(Seeds().NextBits());
}

int Random::FreshSeed() {
  const std::lock_guard lock(seedsMutex);
  // Keeps 31 bits, so the int is never negative.
  return static_cast<int>(Seeds().NextBits() >> 33);
}

RandomGenerator& Random::Shared() {
  static RandomGenerator shared(FreshSeed());
  return shared;
}

}  // namespace engine
