#pragma once

#include <functional>
#include <limits>
#include <vector>

#include "engine/asset/fields.h"
#include "engine/scene/component.h"
#include "game/battle/records/location.h"

namespace engine {
class Collider;
class Renderer;
}  // namespace engine

namespace corvane {

/// One hit zone.
struct TargetColliderEntity {
  engine::Ref<engine::Collider> collider;
  int score = 0;
  Location location = Location::None;

  ENGINE_RECORD(collider, score, location);
};

/// Says where a target can be hit and what each place is worth, and removes the target when its time is up.
class TargetController : public engine::Component {
 public:
  enum class ObstacleType { None, Woman, Bee, OilDrum, CSObstacle, CSMonster, CSMonsterBullet };
  enum class TargetPromptType { None, CanAttack, ForbidAttack };

  TargetController();

  /// The first zone with that collider, or null.
  const TargetColliderEntity* ZoneOf(engine::Ref<engine::Collider> col) const;
  int GetScore(engine::Ref<engine::Collider> col) const;
  Location GetLocation(engine::Ref<engine::Collider> col) const;
  /// The zone that only alerts an animal, if there is one.
  engine::Ref<engine::Collider> GetJinJie();
  void ActiveCollider(bool activeFlag);
  void SetVitalPartActive(bool active);
  bool IsCrownTarget() const { return _isCrownTarget; }

  /// Starts the removal timer.
  void DestoryDelay(float sec, engine::Action<> callback);
  /// Stretches the part of the timer that lies within the animation: `preTime` less the start delay `delayTime`.
  void OnSpeedChanged(float animSpeedRatio, float preTime, float delayTime);
  bool IsTimerArmed() const { return _destoryCD != kNever; }
  bool IsTimerRunning() const { return destoryTimerEnable; }
  /// Stops or resumes the removal timer.
  void RunTimer(bool running);
  float SecondsLeft() const { return _destoryCD; }

  /// Whether the target expires when its control clip has played once.
  bool autoDestoryOnAnimEnd = false;
  /// Runs after the timer's own callback.
  engine::Action<> OnAutoDestory;
  ObstacleType TcType = ObstacleType::None;
  /// Whether the camera may follow a shot to it, if it is an obstacle.
  bool CameraFollow = true;
  /// The least pause after it is hit.
  float DelayMatchedTime = 3;
  TargetPromptType promptType = TargetPromptType::None;
  std::vector<TargetColliderEntity> colliders;
  engine::Ref<engine::SceneObject> signPoint;
  engine::Ref<engine::Renderer> heart;
  /// Shown only in the thermal view.
  std::vector<engine::Ref<engine::Renderer>> vitalPart;

 private:
  ENGINE_COMPONENT(TargetController, autoDestoryOnAnimEnd, TcType, CameraFollow, DelayMatchedTime, promptType,
                   colliders, _isCrownTarget, signPoint, vitalPart);

  static constexpr float kNever = std::numeric_limits<float>::max();

  void OnFirstFrame() override;
  void OnFixedStep() override;
  void OnDestroy() override;

  bool _isCrownTarget = false;
  bool destoryTimerEnable = false;
  float _destoryCD = kNever;
  engine::Action<> _customCallback;
  engine::Ref<engine::Collider> s_jinjie;
};

}  // namespace corvane
