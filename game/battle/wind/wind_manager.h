#pragma once

#include "engine/base/math.h"
#include "game/core/random/random_generator.h"
#include "game/core/singleton.h"
#include "game/data/tables/battle_settings.h"

namespace engine {
class SceneObject;
}

/// The wind that deflects every shot, and how much of it the player resists.
class WindManager : public Singleton<WindManager> {
 public:
  enum class WindPower { None, Weak, Strong };

  /// Draws that many random values in advance.
  void Init(int count) { scriptRandom.Init(count); }
  void Clear();
  void Calm() { m_activatedWindForce = {}; }
  /// Draws a new wind from the row's range of powers.
  void CalcWind(const RoundFactorGCfg& round_factor);
  /// Works out the resistance that a mate and a talent give.
  void UpdateWind();
  /// Takes all wind away, or gives it back.
  void OnOpenOrCloseWind(bool close) { windResistance = close ? 1 : originBuff; }

  /// The force in the shooter's frame.
  engine::Vec3 realWind() const { return m_activatedWindForce; }
  engine::Vec3 realWindWithBuff() const { return realWind() * (1 - windResistance); }
  /// The same on the scale that the player is shown.
  engine::Vec3 getActivatedWind() const { return realWind() * kDisplayScale; }
  engine::Vec3 getActivatedWindWithBuff() const { return realWindWithBuff() * kDisplayScale; }
  /// The force in the world on a shot fired from under `frame`.
  engine::Vec3 WindWithRotation(const engine::SceneObject& frame) const;

  static WindPower getWindPower(engine::Vec3 wind);
  static void handleWindSound();

  float currPlayRate = 0;

 private:
  static constexpr float kDisplayScale = 20;

  RandomGenerator scriptRandom;
  engine::Vec3 m_activatedWindForce;
  /// The share of the wind that is removed, and the share that is earned for good.
  float windResistance = 0;
  float originBuff = 0;
};
