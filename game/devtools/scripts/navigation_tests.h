#pragma once

#include <array>
#include <optional>

#include "engine/base/curve.h"
#include "engine/scene/component.h"
#include "game/targets/model/animation_player.h"

namespace engine {
class Animator;
class NavAgent;
class Renderer;
}  // namespace engine

/// Shows whether its place is a point that agents can stand on: blue when it is, red when it is not.
class NavPoint : public engine::Component {
 public:
  static constexpr float kSampleDistance = 1, kMostOffset = 0.4f;

  /// Samples the navigation mesh under the object and colours it.
  bool Check();

  engine::Color okColor{0, 0, 1, 1};
  engine::Color noOkColor{1, 0, 0, 1};

 protected:
  // The editor coloured it while it was selected; here it follows the object as it is moved.
  void OnFrame() override { Check(); }

 private:
  ENGINE_COMPONENT(NavPoint, okColor, noOkColor);

  std::optional<engine::Vec3> lastSample;
};

/// Walks a monster round a fixed path over two boxes and back to where it was born, jumping as it sets off and along
/// the links between the boxes.
class EnemyTest : public AnimationPlayer {
 public:
  static constexpr std::array kPath = {engine::Vec3(130, -5, -60), engine::Vec3(134.5f, 3.2f, -92),
                                       engine::Vec3(108, 3.2f, -92), engine::Vec3(95, 0, -75)};
  static constexpr engine::Vec3 kSecondBox{103, 3.2f, -92}, kPlayer{115, -3, -27};
  static constexpr float duration = 0.8f;
  static constexpr int maxStepIndex = 4;
  static constexpr float kSpeed = 5;

  /// A hit takes no time; a death by a shot takes 5 seconds.
  float hit(Result sr, Shot data, int life, engine::Vec2 direction) override { return 0; }
  float death(Result sr, Shot data) override { return sr ? 5 : 0; }

  int StepIndex() const { return stepIndex; }

  engine::Ref<engine::Animator> mAnimator;
  engine::Curve curve;

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  ENGINE_COMPONENT(EnemyTest, mAnimator, curve);

  engine::Routine jump();
  engine::Routine changeWalk();
  engine::Routine changeAtatck();
  engine::Routine FaceToPlayer();
  void NextPoint();
  void CrossLink();

  engine::Ref<engine::NavAgent> agent;
  int stepIndex = -1;
  bool canJump = false;
  float jumpDetla = 0;
  float offlinkDetla = 0;
  bool init1 = true, init3 = true;
  engine::Vec3 startPos, endPos;
};
