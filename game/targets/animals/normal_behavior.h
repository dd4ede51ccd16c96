#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "game/targets/animals/animal_types.h"

namespace engine {
class NavAgent;
class Ragdoll;
class Sound;
class SoundSource;
}  // namespace engine

namespace Ludra::WorkControl {
class Step;
class StepControllClass;
}  // namespace Ludra::WorkControl

class EffectHandleScript;
class LandingSpotController;
class NormalAnimatorController;
class TargetObject;
struct EscapePointData;

/// How a ground animal behaves: it patrols its route, stands alert at a near miss, and flees or charges when wounded.
class NormalBehavior : public engine::Component {
 public:
  /// Takes the route, and the weights and speed of the target's row.
  void Bind(TargetObject& target, int routeID);
  /// An animal without a route stays where it is.
  virtual void SetRoute(int routeID);
  virtual void SetHitWeight(std::vector<StateData> behaviorArray);
  virtual void SetReturnWeight(int weight) { m_returnWeight = weight; }
  virtual void SetMoveMultiplier(float multiplier);
  virtual void BindingTargetObject(engine::Ref<TargetObject> target) { targetObject = target; }

  // What the battle asks of it.
  virtual void CameraAnimationEnd();
  /// `resetPosition` lets it walk in from out of sight, rather than appear on its route.
  virtual void Show(bool resetPosition);
  virtual void Hide() { Object().SetActive(false); }
  void Play();
  void Pause();
  virtual void SetWholeSpeed(float magnification);
  virtual void ResetWholeSpeed();
  virtual void Alert();
  /// Makes a calm animal flee.
  virtual void EscapeBehavior();
  /// Makes it flee, whatever it was doing.
  void ForceRun();

  // What its animator driver asks of it.
  void AlertAction();
  void Run();
  void Hit(engine::Vec2 direction = {1, 1});
  /// It has struck the player.
  void HitEvent();
  void StopBehavior() { StopNavWork(); }
  void ResetEscPointData();
  void PlayAudio(engine::Asset<engine::Sound> clip);
  void StopAudio();
  /// Scares off the birds that perch on it.
  void ScareAll();

  // Its ragdoll.
  void OpenRigibody(bool open);
  void RagdollManagerHit(engine::Vec3 position, engine::Vec3 direction, float hitPower);
  /// A negative `part` stands for the second bone.
  void RagdollManagerHit(int part, engine::Vec3 direction, float hitPower);
  /// `deathCall` runs when the body has come to rest.
  void RagdollManagerDeath(engine::Vec3 position, engine::Vec3 direction, float pointPower, float globalPower,
                           std::function<void()> deathCall);
  float GetRagdollMass() const;

  /// How far short of it a following camera stops.
  float GetOffset() const { return std::abs(m_attackPointOffset.z) * Object().WorldScale().x; }
  bool IsLieDown() const;
  bool IsDead() const;
  bool IsMoving() const { return s_isMove; }
  engine::Ref<engine::SceneObject> mainCamera() const;
  engine::Ref<LandingSpotController> GetLandingSpotCtrl() const;
  OnRegion onRegion() const { return s_onRegion; }
  void SetOnRegion(OnRegion region);

  engine::Ref<TargetObject> targetObject;
  engine::Ref<NormalAnimatorController> animatorController;
  /// Without one, its animator plays hits and deaths.
  engine::Ref<engine::Ragdoll> ragdoll;
  engine::Ref<engine::NavAgent> navMeshAgent;
  engine::Ref<EffectHandleScript> effectHandleScript;
  /// They carry the life bar, the second while it attacks.
  engine::Ref<engine::SceneObject> hpRoot, hpRootAttack;
  /// Where it came in, until it has walked away from there.
  std::shared_ptr<EscapePointData> refreshPoint;
  bool beginRagdollHit = false;
  bool startSink = false;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnDestroy() override;

  virtual void PauseAction();
  virtual void PlayAction();
  void StopNavWork();

 private:
  ENGINE_COMPONENT(NormalBehavior, animatorController, ragdoll, navMeshAgent, hpRoot, hpRootAttack, m_alertTime, m_walk,
                   m_minSpeed, m_run, m_maxSpeed, m_attackPointOffset, m_delayMaxTime, m_audioSource);

  class TimerStep;
  class MoveToPoint01;
  class MoveToPoint02;
  class MoveToPoint03;
  class Run01;
  class Run03;

  static constexpr float kGroundReach = 100;

  // Chains of steps.
  void StartChain(std::vector<std::shared_ptr<Ludra::WorkControl::Step>> steps);
  void RandomDelay();
  /// One leg of its patrol.
  void NewXunLu();
  /// Once the animator has taken up the gait, `setOut` runs and the agent gets the speed to match.
  void Move(MoveSpeedStruct gait, void (NormalBehavior::*setOut)());
  void SetOutOnRoute();
  void SetOutRunning();
  void SetSpeed(float blend);
  void NextRoutePoint() { m_index = (m_index + 1) % s_lujingArray.size(); }
  engine::Vec3 GetEscapePoint();
  engine::Vec3 GetAttackPoint() const;
  void FinishEscape();
  void BeginAttack();

  void PositionInit();
  void GetRefreshPoint();
  void ReleaseRefreshPoint();
  void FollowGround();
  void OnRegionValueChange(OnRegion region);
  /// The animator's speed, or during a pause the speed that it will get back.
  float& AnimatorSpeed();

  void PrepareRagdoll();
  void RecoverFromHit();
  /// The first bone if none is farther than `beyond`.
  int NearestBone(engine::Vec3 position, float beyond) const;
  void LockLegs();

  float m_alertTime = 3;
  MoveSpeedStruct m_walk = MoveSpeedStruct::NormalValue01();
  MoveSpeedStruct m_run = MoveSpeedStruct::NormalValue02();
  /// The agent's speeds at blends 0 and 1.
  float m_minSpeed = 1, m_maxSpeed = 1;
  /// A charge ends `z` short of the shooter.
  engine::Vec3 m_attackPointOffset{0, 0, 11};
  float m_delayMaxTime = 1;
  engine::Ref<engine::SoundSource> m_audioSource;

  std::vector<PointData> s_lujingArray;
  size_t m_index = 0;
  /// The chance, in per cent, that it comes back after an escape.
  int m_returnWeight = 0;
  bool s_isreturn = false;
  bool s_isMove = false;
  float s_stoppingDistance = 0;
  bool followsGround = false;
  /// What the ray under the animal found last, and where it was cast from. The ground does not move, so an animal
  /// that stands still stands on the same ground.
  struct Footing {
    engine::Vec3 from, down;
    bool found = false;
    engine::Vec3 normal;
    int layer = 0;
  };
  std::optional<Footing> footing;
  OnRegion s_onRegion = OnRegion::None;
  std::shared_ptr<Ludra::WorkControl::StepControllClass> s_stepControllClass;

  bool s_isPause = false;
  bool s_isCachePos = false;
  engine::Vec3 s_navTargetPos, s_navVelocity;
  float s_cacheAnimatorSpeed = 1;

  bool isSlowed = false;
  float slowFactor = 1;
  float s_navMeshAgent_speed = 0, s_animatorController_speed = 1;

  engine::RoutineHandle hitCor;
  std::function<void()> s_deathCall;
};
