#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/asset/fields.h"
#include "engine/scene/component.h"
#include "game/battle/weapons/weapon_states.h"

namespace engine {
class Animator;
class Clip;
class StateMachine;
}  // namespace engine

class AimController;

namespace corvane {

/// A sound at a share of a clip's length.
struct AudioEventData {
  ENGINE_RECORD(clipName, type, triggerTime)
  std::string clipName;
  AudioType type = AudioType::Fire;
  float triggerTime = 0;
};

/// The share of a clip's length at which something leaves the weapon.
struct ShellEventData {
  ENGINE_RECORD(clipName, m_ejectTheCartridgeCaseTime)
  std::string clipName;
  float m_ejectTheCartridgeCaseTime = 0;
};

/// Drives a first-person weapon. It keeps the weapon's state machine and the arms' in step by writing the same
/// parameters to both, and counts rounds from what the weapon's states report.
class FPSShooterWeapon : public engine::Component {
 public:
  /// Takes the arms, and starts by lifting the weapon into view or else at rest.
  void UpdateAnimator(engine::Ref<engine::Animator> arm, int weaponID, bool isPickUp);
  const engine::Ref<engine::Animator>& WeaponAnimator() const { return weaponAnimator; }
  State aniState() const { return p_state; }
  void SetAniState(State value);
  /// Once a shot is over: reloads, or fills an empty magazine.
  virtual void FireEnd();
  /// Writes the playback speeds and the resting pose.
  void UpdateParam();
  void Verify() override;

  AnimatorState animatorState = AnimatorState::None;
  engine::Ref<engine::SceneObject> rightHandlePoint_bullet;
  /// The pose that the weapon returns to rest from: 0 after aiming, 1 after filling.
  float m_idleState = 0;

 protected:
  using ObjectRef = engine::Ref<engine::SceneObject>;

  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

  virtual void OnAimEnter();
  virtual void OnFireStay() {}
  virtual void OnFillOneUnit();
  /// The hand has fetched ammunition.
  virtual void OnShowBullet() {}
  /// A fill begins, with rounds left in the weapon or without.
  virtual void OnFillShowBullet(bool hasBullet) {}
  virtual void SetAnimationSpeed();
  /// Replaces the clip's timed events with this weapon's.
  virtual void AddAudioEvent(engine::Clip& clip);

  /// Calls `action` at that moment, if it lies in this clip. A weapon has one such action.
  void AddActionEvent(engine::Clip& clip, const ShellEventData& moment, engine::Action<> action);
  static ObjectRef CreatPrefab(const std::string& prefabName);
  /// Shows or hides a loose round, which is made on first use, at the parent's origin or else as it lies in a hand.
  void ShowRound(ObjectRef& round, ObjectRef parent, bool inHand, bool shown);

  std::string p_bulletPrefabsName;
  std::string p_bulletShellName;
  float p_fireMagnification = 1;
  float p_fillMagnification = 1;

 private:
  ENGINE_COMPONENT(FPSShooterWeapon, weaponAnimator, weaponAnimatorCtrl, armAnimatorCtrl, armTransformData,
                   m_readySpeed, m_relaxSpeed, m_fireSpeed, m_reloadSpeed, m_fillStartSpeed, m_fillSpeed,
                   m_fillEndSpeed, m_showSpeed, m_pickUpSpeed, m_waitShowTime, m_waitFuDongTime, switchLeftHandleState,
                   switchRightHandleState, IsMagazine, m_fireTotalTime, m_fillTotalTime, m_audioEventDataArray);

  struct ArmPose {
    ENGINE_RECORD(position, rotation, scale)
    engine::Vec3 position{-0.035f, -0.235f, -0.208f};
    engine::Vec3 rotation;
    engine::Vec3 scale{1};
  };

  template <class Write>
  void OnBothMachines(Write write);
  void SetState(State state);
  void SetAnimatorSpeed(std::string_view parameter, float value);
  void SetSpeed(float speed);
  void ResetAnimatorData(std::string_view state);
  void PlayAudio(int audioType);
  float readySpeed() const { return m_readySpeed * p_fireMagnification; }

  void OnReport(AnimationEventType report);
  void StartResting();
  void StopResting();
  void CountShot();
  void EndFill();
  void SwitchHands(AnimationEventType report);

  engine::Ref<engine::Animator> weaponAnimator;
  engine::Ref<engine::Animator> armAnimator;
  engine::Asset<engine::StateMachine> weaponAnimatorCtrl;
  engine::Asset<engine::StateMachine> armAnimatorCtrl;
  ArmPose armTransformData;
  float m_readySpeed = 1;
  float m_relaxSpeed = 1;
  float m_fireSpeed = 1;
  float m_reloadSpeed = 1;
  float m_fillStartSpeed = 1;
  float m_fillSpeed = 1;
  float m_fillEndSpeed = 1;
  float m_showSpeed = 1;
  float m_pickUpSpeed = 1;
  /// Seconds at rest between two looks at the weapon, and between two signals for the arms to float.
  float m_waitShowTime = 5;
  float m_waitFuDongTime = 3;
  std::vector<AnimationEventType> switchLeftHandleState;
  std::vector<AnimationEventType> switchRightHandleState;
  /// Whether one unit of a fill loads every round, rather than one.
  bool IsMagazine = true;
  /// Seconds that a firing cycle and a fill take at the clips' own pace.
  float m_fireTotalTime = 1;
  float m_fillTotalTime = 1;
  std::vector<AudioEventData> m_audioEventDataArray;

  State p_state = State::None;
  bool p_isReadyState = true;
  bool isNeedFill = false;
  /// The rounds that the next fill must load.
  uint8_t m_fillCount = 0;
  uint8_t p_magazineLimit = 0;
  bool isStartTimer = false;
  float s_timer = 0;
  float s_timerArm = 5;
  engine::Ref<AimController> s_aimController;
};

}  // namespace corvane
