#pragma once

#include "engine/base/lifetime.h"
#include "game/battle/shooter/shooter_types.h"
#include "game/core/types/match_types.h"
#include "game/core/utils/geometry.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

enum class CoverCrosshair { FullyCover, PartlyCover, Near, Far };

/// How much of the crosshair a finger hides.
struct FingerCover {
  CoverCrosshair cover = CoverCrosshair::Far;
  float distance = 0;
  /// The turn that would bring the crosshair out from under it.
  engine::Vec2 expect_rotate;
};

/// Two finger-shaped outlines round the crosshair. A finger covers it from when it enters the inner one until it
/// leaves the outer one.
class AimPolygon {
 public:
  enum class PolygonStatus { None, Enter_Small, Enter_Big };

  AimPolygon(float crosshair_radius, Hand handLike);

  void OnHandLikeChanged(Hand handLike);
  /// `pos` is measured from the crosshair.
  PolygonStatus inPolygon(engine::Vec2 pos);
  void Reset() { status = PolygonStatus::None; }
  /// Draws both outlines round `v` as debug lines.
  void drawPolygon(engine::Vec3 v) const;
  static engine::Vec3 add(engine::Vec3 v3, engine::Vec2 v2) { return v3 + engine::Vec3(v2, 0); }

 private:
  float radius;
  Qel::Util::Polygon2D mPolygonIn, mPolygonOut;
  PolygonStatus status = PolygonStatus::None;
};

/// Tells whether the finger on the screen hides the crosshair.
class FingerDetect {
 public:
  static constexpr float DrawFactor = 1.5f;
  static constexpr float AimFactor = 1;
  static constexpr float PartlyConverFactor = 2;
  static constexpr float NearFactor = 3.5f;
  static constexpr float Rotate = 6;

  FingerDetect(engine::Ref<engine::Camera> c, Hand handLike) : eyeCamera(c), polygonDetect(CrosshairRadius, handLike) {}

  /// By distance; the zones are wider while the weapon is being drawn.
  FingerCover detect(const engine::SceneObject& trans_Crosshair, engine::Vec2 screenTouchPos, Shoot_Status phase) const;
  /// By the outlines.
  FingerCover detect(const engine::SceneObject& trans_Crosshair, engine::Vec2 screenTouchPos, float aimRadio);
  engine::Vec2 expectAngle(engine::Vec3 worldTouPos, engine::Vec3 centerPos, float factor) const;

  float CrosshairRadius = 0.1f;

 private:
  engine::Vec3 TouchPoint(engine::Vec3 crosshair, engine::Vec2 screenTouchPos) const;

  engine::Ref<engine::Camera> eyeCamera;
  AimPolygon polygonDetect;
};
