#pragma once

#include <cstdint>
#include <vector>

#include "engine/asset/fields.h"
#include "engine/base/math.h"

/// What an animal's animator is playing. The numbers are those of its "State" parameter.
enum class AniState { None, Normal, Alert, Captured, Move, Attack, Hit, Death };

/// What an animal intends.
enum class BehaviorType { Normal, Attack, Escape, Captured };

/// What lies under an animal.
enum class OnRegion { None, Ground, Water };

/// The layers that animals tell apart; see layers.yaml.
struct AnimalLayers {
  static constexpr int kGround = 14;
  static constexpr int kCarcass = 22;
  static constexpr int kWater = 27;

  static constexpr OnRegion RegionOf(int layer) {
    return layer == kWater ? OnRegion::Water : layer == kGround ? OnRegion::Ground : OnRegion::None;
  }
};

/// One outcome of a weighted draw.
struct StateData {
  static std::vector<StateData> NormalValue() { return {{1, 1}, {2, 1}}; }
  static std::vector<StateData> NormalValueOne() { return {{1, 1}, {2, 0}}; }

  int stateID = 0;
  int weight = 0;

  ENGINE_RECORD(stateID, weight);
};

/// One point of a route.
struct PointData {
  engine::Vec3 position;
  /// Seconds to stand there; with 0 the animal walks on.
  int timeLength = 0;
};

/// A gait.
struct MoveSpeedStruct {
  static constexpr MoveSpeedStruct NormalValue01() { return {0.001f, 0}; }
  static constexpr MoveSpeedStruct NormalValue02() { return {1, 0.5f}; }

  /// From walking at 0 to running at 1.
  float aniMixing = 0;
  float needTime = 0;

  ENGINE_RECORD(aniMixing, needTime);
};
