#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "game/battle/aiming/touch_edge.h"
#include "game/core/types/match_types.h"

namespace engine {
class Animator;
class Camera;
}  // namespace engine

class PlayerInfo;
class ShootView;
class Shooter;
class TargetManager;
class TargetObject;

/// The target that lies nearest to the line of aim.
struct TargetPlan_Projection {
  float min_distance = std::numeric_limits<float>::max();
  engine::Ref<TargetObject> nearTarObj;
};

/// Turns the finger into the rotation of the aim while the weapon is drawn. The arms turn within a free range of their
/// own; what goes beyond it turns the body, which carries the cameras. Angles are (pitch, yaw, roll) in degrees.
class AimController : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::SceneObject>;

  static constexpr float JoystickSensitivity_no_sniper = 0.03f;
  static constexpr float JoystickSensitivity_sniper_max = 0.02f;
  static constexpr float JoystickSensitivity_sniper_min = 0.01f;
  /// The time constant with which the inertial aim slows down.
  static constexpr float Resistance_Time = 2.5f;
  static constexpr float Approximate = 0.0005f;
  /// At sensitivity 1, in the joystick and the direct models.
  static constexpr float kDegreesPerPixel = 0.05f;

  /// The first four are the arms' free range. In target practice `humanVertical` limits the body's yaw and
  /// `humanHorizontal` its pitch: each is named after its axis.
  void Init(float min_x_rot, float max_x_rot, float min_y_rot, float max_y_rot, std::shared_ptr<PlayerInfo> player,
            const std::vector<float>& humanVertical, const std::vector<float>& humanHorizontal);

  void BeginTouch();
  void EndTouch();
  /// The aim is sluggish while the weapon comes up, and has its full speed once it is up.
  void OnPull();
  void OnAim();
  /// Passes what exceeds the arms' range on to the body, and returns the body's angles.
  engine::Vec3 CheckRotRange(Hand handLike);
  /// Whether the ranges let the aim point that way.
  bool CanFace(engine::Vec3 direction) const;
  /// Follows the drag directly, at the shotgun's sensitivity.
  void UpdateTouchesNoResistance();

  void InitOffsetData(engine::Vec2 offset, float offsetTime);
  void ShootWithRecoil();
  void ResetRecoilVelocity();

  /// Back to the first heading, at once or gliding.
  void OnReset();
  void OnLerpReset();
  /// Tips the arms out from under the finger.
  void OnFingerCover(engine::Vec2 angel, float dur);

  engine::Vec3 GetPlayerCenter() const { return Object().Position(); }
  /// A random point near the player, for a monster to aim at.
  engine::Vec3 GetPlayerTargetPos(engine::Vec2 rangeOffset) const;

  /// The last result, worked out anew if `cal` is set.
  const TargetPlan_Projection& findMiniProjection(bool cal);
  /// The turn that would bring the aim onto that target.
  engine::Vec3 autoAiming(const TargetPlan_Projection& proj) const;
  static bool isApproximateZero(float arg) { return std::abs(arg) < Approximate; }

  /// The inertial aim's (pitch, yaw) speed in degrees a frame, and what a drag of one pixel (right, up) adds to its
  /// (yaw, -pitch).
  engine::Vec3 Velocity() const { return velocity; }
  engine::Vec2 DragGain() const;

  static inline float JoystickSensitivity = JoystickSensitivity_sniper_max;

  /// The arms and the body.
  ObjectRef m_aimTrans, m_parentTrans;
  engine::Ref<engine::Camera> m_3dCamera;
  engine::Ref<engine::Animator> armAnimator;
  ObjectRef leftHandleTransform, rightHandleTransform;
  engine::Ref<ShootView> view;

  engine::Ref<Shooter> s_shooter;
  ObjectRef eye, scope;
  engine::Ref<TargetManager> targetMgr;
  std::shared_ptr<PlayerInfo> curPlayer;
  std::function<Hand()> curHandLike;

 private:
  ENGINE_COMPONENT(AimController, m_aimTrans, m_parentTrans, m_3dCamera, armAnimator, leftHandleTransform,
                   rightHandleTransform);

  enum class State { BEGIN_TOUCH, END_TOUCH };

  void OnFirstFrame() override;
  void OnLateFrame() override;

  void UpdateTouches();
  void UpdateTouchesNoResistance_Joystick();
  void UpdateTouchesNoResistance_Machinegun();
  void FollowDrag(float sensitivity);
  engine::Vec3 ApplyRotation();
  void TurnBody(engine::Vec3 angles);
  static TouchEdge EdgeAt(float x);
  void ShowEdgeTip(TouchEdge edge);
  engine::Vec3 ScopeToEye() const;
  void UpdateRecoil();
  void UpdateLerpReset();
  Hand CurrentHand() const { return curHandLike ? curHandLike() : Hand::RightHand; }

  State m_state = State::END_TOUCH;
  engine::Vec2 joystickCenterPos;
  /// Where the arms are headed.
  engine::Vec3 lastRotation;
  engine::Vec3 velocity;
  /// The gains of a horizontal and a vertical drag.
  engine::Vec2 axisRevVelocity{0.5f, 0};

  float m_min_x_rot_value = 0, m_max_x_rot_value = 0, m_min_y_rot_value = 0, m_max_y_rot_value = 0;
  /// The least and the most of the body's pitch, and of its yaw.
  engine::Vec2 m_ClampAngleX, m_ClampAngleY;
  /// The screen edge whose tip is shown.
  TouchEdge s_showType = TouchEdge::None;

  engine::Vec3 mRecoilVelocity;
  /// The recoil's sideways jitter and upward kick.
  engine::Vec2 mRecoilOffset{0.2f, 1};
  float mRecoilOffsetTime = 0;
  float mRecoilOffsetDeltaTime = 0;
  bool mIsRecoilUpdate = false;

  bool lerpRest = false;
  engine::Vec3 oldAngle;
  float resetUpdateTime = 0;

  TargetPlan_Projection projRound;
};
