#pragma once

#include "engine/base/curve.h"
#include "engine/scene/component.h"

/// A pooled icon that drops a little, and then speeds to its target.
class CurveAnimation : public engine::Component {
 public:
  /// Starts from where it is. `overCallback` runs once it has landed and is back in the pool.
  void InitData(engine::Action<> overCallback);

  /// In the world.
  engine::Vec3 targetPos;

 private:
  ENGINE_COMPONENT(CurveAnimation, oneStagOffset, oneStageTime, twoStageTime);

  void OnFrame() override;

  /// The drop, and the seconds of the drop and of the flight.
  engine::Vec3 oneStagOffset{0, -1, 0};
  float oneStageTime = 1, twoStageTime = 1;

  float m_passedTime = 0;
  engine::Vec3 m_downPoint, m_startPosWorld;
  engine::Action<> s_overCallback;
};

/// A pooled trophy that pops up, rests, and swings to its target.
class CurveAnimation1 : public engine::Component {
 public:
  /// Starts from where it is.
  void InitData();
  /// For the opening clip: these show the glow and the shine.
  void PlayBg() { s_light->SetActive(true); }
  void PlayMask() { s_Mask->SetActive(true); }

  /// In the world.
  engine::Vec3 threeTargetPos;
  engine::Action<> overCallback;
  /// Skips the opening clip, in the same time.
  bool isNullOneStage = false;

 private:
  ENGINE_COMPONENT(CurveAnimation1, oneStageTime, twoStageTime, threeStageTime, threeStageAnimationCurve, one_stagTime,
                   show_progress, root, s_light, s_Mask, m_TrophyBg);

  void OnFrame() override;
  void Fly(float progress);
  void ISDestroy();

  /// The flight is the third stage.
  float oneStageTime = 1, twoStageTime = 1, threeStageTime = 1;
  /// The height along the flight: 1 at the start's, and 0 at the target's.
  engine::Curve threeStageAnimationCurve;
  /// The seconds of the opening, and the share of them that the rest does not repeat.
  float one_stagTime = 0.25f, show_progress = 0.667f;
  /// The child that flies, and those that stay behind.
  engine::Ref<engine::SceneObject> root, s_light, s_Mask, m_TrophyBg;

  float m_passedTime = 0;
};

class CurrencyFlyCtrl : public engine::Component {
 public:
  /// Moves `selfPos` one frame's way towards `end`, and gives its new local position.
  static engine::Vec3 PlayFlyAnim(engine::SceneObject& selfPos, const engine::SceneObject& end);

 private:
  ENGINE_COMPONENT(CurrencyFlyCtrl);
};
