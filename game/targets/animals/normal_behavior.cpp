/*
 * Puts a ground animal on its route and turns the battle's orders into calls on its nav agent and
 * animator. Bind has to run before the first frame, because OnFirstFrame places the animal only
 * when it already has a target object marked as necessary. After that a delay or an order to run
 * starts a chain of steps, and the steps move the agent. Pause and slow motion act on the same
 * agent and animator, so each keeps its own saved values and either can begin or end inside the
 * other.
 */
#include "game/targets/animals/normal_behavior.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/message/bus.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "engine/physics/ragdoll.h"
#include "engine/render/camera.h"
#include "engine/scene/registration.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/battle/shooter/shooter.h"
#include "game/battle/view/shoot_view.h"
#include "game/core/utils/qel_utils.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/global_data_source.h"
#include "game/data/tables/data_manager.h"
#include "game/targets/animals/effect_handle_script.h"
#include "game/targets/animals/escape_points.h"
#include "game/targets/animals/normal_animator_controller.h"
#include "game/targets/birds/landing_spot_controller.h"
#include "game/targets/model/target_object.h"
#include "game/targets/quality/detect_hardware.h"
#include "game/ui/steps/step_working_class.h"

using engine::Vec3;
using Ludra::WorkControl::StepWorkingClass;

ENGINE_REGISTER(NormalBehavior);

void NormalBehavior::Bind(TargetObject& target, int routeID) {
  const corvane::TargetDataDefine& row = *target.m_targetData;
  SetRoute(routeID);
  SetHitWeight({{static_cast<int>(BehaviorType::Attack), row.AttackWeight},
                {static_cast<int>(BehaviorType::Escape), row.EscapeWeight}});
  SetReturnWeight(row.ReturnWeight);
  SetMoveMultiplier(row.MoveSpeed);
  BindingTargetObject(&target);
}

// An unknown route leaves the list empty, and the methods that use it then leave the animal where
// it is. The index goes back to 0 because the old one could lie past the end of a shorter route.
void NormalBehavior::SetRoute(int routeID) {
  s_lujingArray.clear();
  m_index = 0;
  const auto* route = Tables().GetRouteByID(routeID);
  if (!route) return;
  for (size_t i = 0; i < route->pointList.size(); ++i) {
    // Points beyond the end of useTimeList get a wait of 0 and are walked through: with 4 points
    // and 2 times, the last two have no rest.
    const int wait = i < route->useTimeList.size() ? route->useTimeList[i] : 0;
    s_lujingArray.push_back({Qel::Util::Utils::ToVector3(route->pointList[i]), wait});
  }
}

void NormalBehavior::SetHitWeight(std::vector<StateData> behaviorArray) {
  if (animatorController) animatorController->m_behaviorArray = std::move(behaviorArray);
}

void NormalBehavior::SetMoveMultiplier(float multiplier) {
  if (animatorController) animatorController->SetMoveMultiplier(multiplier);
}

void NormalBehavior::OnCreate() {
  // StartChain drops its steps while StepWorkingClass has no instance, so one is asked for before
  // any chain can start.
  StepWorkingClass::Ensure();
  engine::Bus::ListenPermanently("CameraAnimationEnd", this, [this] { CameraAnimationEnd(); });
}

void NormalBehavior::OnFirstFrame() {
  followsGround = true;
  // A charge widens the agent's own stopping distance. SetOutRunning adds to this saved value, so
  // a second charge does not widen it again.
  if (navMeshAgent) s_stoppingDistance = navMeshAgent->stoppingDistance;
  effectHandleScript = Get<EffectHandleScript>();
  PrepareRagdoll();
  if (!targetObject || !targetObject->isNecessary) return;
  PositionInit();
  // Without a delayed start the animal stands idle until CameraAnimationEnd sets it off.
  if (targetObject->m_targetData->IsDelayedStart != 0) {
    RandomDelay();
  } else if (animatorController) {
    animatorController->Idle();
  }
}

void NormalBehavior::CameraAnimationEnd() {
  if (targetObject && targetObject->m_targetData->IsDelayedStart == 0) RandomDelay();
}

void NormalBehavior::OnDisable() {
  hitCor.Stop();
  // The cancelled recovery would have cleared this flag, so it is cleared here.
  beginRagdollHit = false;
  ResetEscPointData();
}

void NormalBehavior::OnDestroy() {
  if (targetObject) targetObject->RemoveMessenger();
}

void NormalBehavior::Show(bool resetPosition) {
  // The object is activated first, since the condition that StartChain gives a chain is false for
  // an inactive object.
  Object().SetActive(true);
  if (resetPosition) {
    GetRefreshPoint();
  } else {
    PositionInit();
  }
  RandomDelay();
}

void NormalBehavior::PositionInit() {
  if (s_lujingArray.empty()) return;
  navMeshAgent->Warp(s_lujingArray[0].position);
  if (s_lujingArray.size() < 2) return;
  const Vec3 heading = OnGround(s_lujingArray[1].position - Object().Position());
  // Two route points on the same spot give a zero heading, which defines no rotation, so the
  // animal keeps the one it has.
  if (heading != Vec3()) Object().SetRotation(engine::LookRotation(heading));
}

// Leaves m_index alone, so the patrol that follows walks from the chosen point to the route point
// that was due next. If no point is found, the animal stays where it is.
void NormalBehavior::GetRefreshPoint() {
  if (s_lujingArray.empty()) return;
  auto& battle = BattleDataSource::Instance();
  const auto eye = mainCamera();
  const auto point = ChooseRefreshPoint(battle.refreshPointDataArray, s_lujingArray[m_index].position, eye->Position(),
                                        eye->Forward());
  if (!point) return;
  battle.BindRefreshPoint(targetObject, point);
  navMeshAgent->Warp(point->escapePoint);
}

void NormalBehavior::Alert() {
  if (!animatorController || animatorController->behaviorType() != BehaviorType::Normal || IsDead()) return;
  animatorController->Alert();
  ScareAll();
}

void NormalBehavior::EscapeBehavior() {
  if (animatorController && animatorController->behaviorType() == BehaviorType::Normal) ForceRun();
}

void NormalBehavior::ForceRun() {
  if (!animatorController || IsDead()) return;
  animatorController->CrossFadeIdle();
  // The type must be set before Run: SetOutRunning picks the destination by it, and Run03 picks
  // what happens on arrival.
  animatorController->SetBehaviorType(BehaviorType::Escape);
  Run();
}

void NormalBehavior::Hit(engine::Vec2 direction) {
  if (!animatorController) return;
  StopNavWork();
  // The run waits for the animator's callback, so a later animator command cancels it.
  animatorController->Hit(direction.x, direction.y, [this] { Run(); });
}

void NormalBehavior::HitEvent() {
  // An animal killed during its blow does not end the match.
  if (IsDead()) return;
  BattleDataSource::Instance().failReason = FailReason::Death;
  targetObject->mediator()->MatchEnd();
}

void NormalBehavior::StopNavWork() {
  // Cleared even when the agent is off the mesh, because Move's callback sets out only while this
  // is false and the first step of a chain waits for it to turn true.
  s_isMove = false;
  if (!navMeshAgent || !navMeshAgent->IsOnMesh()) return;
  navMeshAgent->Stop();
  navMeshAgent->ClearPath();
  navMeshAgent->SetVelocity({});
}

void NormalBehavior::ResetEscPointData() {
  if (targetObject) BattleDataSource::Instance().UnbindEscapePoint(targetObject);
}

void NormalBehavior::Pause() {
  // A second pause would save the animator speed of 0 and lose the real one.
  if (s_isPause) return;
  PauseAction();
  s_isPause = true;
}

void NormalBehavior::Play() {
  if (std::exchange(s_isPause, false)) PlayAction();
}

void NormalBehavior::PauseAction() {
  if (s_isMove) {
    s_navTargetPos = navMeshAgent->Destination();
    s_navVelocity = navMeshAgent->Velocity();
    s_isCachePos = true;
    navMeshAgent->Stop();
    navMeshAgent->SetVelocity({});
  }
  StepWorkingClass::Ensure().canWork = false;
  if (animatorController) s_cacheAnimatorSpeed = std::exchange(animatorController->animator->speed, 0.0f);
}

void NormalBehavior::PlayAction() {
  // The cache is used up even when the other tests fail. If StopNavWork ran during the pause, the
  // old destination must not come back later.
  if (std::exchange(s_isCachePos, false) && s_isMove && navMeshAgent->IsOnMesh()) {
    navMeshAgent->Resume();
    navMeshAgent->SetDestination(s_navTargetPos);
    navMeshAgent->SetVelocity(s_navVelocity);
  }
  StepWorkingClass::Ensure().canWork = true;
  if (animatorController) animatorController->animator->speed = s_cacheAnimatorSpeed;
}

// A change of slow motion during a pause goes into the cached speed, so the animal stays frozen
// until Play.
float& NormalBehavior::AnimatorSpeed() {
  return s_isPause ? s_cacheAnimatorSpeed : animatorController->animator->speed;
}

void NormalBehavior::SetWholeSpeed(float magnification) {
  if (!navMeshAgent || !animatorController) return;
  // Only the first call saves the speeds, so factors replace each other instead of piling up: from
  // a speed of 4, a factor of 0.5 gives 2, and 0.25 after it gives 1.
  if (!std::exchange(isSlowed, true)) {
    s_navMeshAgent_speed = navMeshAgent->speed;
    s_animatorController_speed = AnimatorSpeed();
  }
  slowFactor = magnification;
  navMeshAgent->speed = s_navMeshAgent_speed * magnification;
  AnimatorSpeed() = s_animatorController_speed * magnification;
}

void NormalBehavior::ResetWholeSpeed() {
  if (!std::exchange(isSlowed, false)) return;
  slowFactor = 1;
  navMeshAgent->speed = s_navMeshAgent_speed;
  AnimatorSpeed() = s_animatorController_speed;
}

// A change of gait during slow motion is slowed too, and outlasts it.
void NormalBehavior::SetSpeed(float blend) {
  // With speeds 1 and 6, a blend of 0.5, a multiplier of 2 and a scale of 1, this is 3.5 * 2 = 7.
  // At a slow factor of 0.5 the agent gets 3.5, and ResetWholeSpeed brings back 7.
  s_navMeshAgent_speed =
      std::lerp(m_minSpeed, m_maxSpeed, blend) * animatorController->moveMultiplier * Object().LocalScale().x;
  navMeshAgent->speed = s_navMeshAgent_speed * slowFactor;
}

void NormalBehavior::OnFrame() {
  ReleaseRefreshPoint();
  if (followsGround && animatorController && DetectHardware::Tier() >= End_Device::MiddleHighEnd) FollowGround();
}

// Cuts both ends of the link together, so the point does not go on naming an animal that has left
// it.
void NormalBehavior::ReleaseRefreshPoint() {
  if (!refreshPoint) return;
  const engine::Vec2 gone(Object().Position() - refreshPoint->escapePoint);
  if (glm::length(gone) > glm::length(m_attackPointOffset))
    std::exchange(refreshPoint, nullptr)->targetObject = nullptr;
}

void NormalBehavior::FollowGround() {
  constexpr auto kRaycastLayer =
      engine::LayerMask::Only(AnimalLayers::kGround) | engine::LayerMask::Only(AnimalLayers::kWater);
  constexpr float kLift = 0.5f;  // A ray that began at the feet could begin just under the ground.
  constexpr int kLastTiltedLevel = 4;
  constexpr float kTiltShare = 0.1f;

  const Vec3 up = Object().Up(), from = Object().Position() + up * kLift;
  // A miss is remembered too, so an animal standing over nothing does not cast a ray every frame.
  if (!footing || footing->from != from || footing->down != -up) {
    const auto hit = engine::Physics::Raycast({from, -up}, kGroundReach, kRaycastLayer);
    footing = hit ? Footing{from, -up, true, hit->normal, hit->collider->Object().Layer()} : Footing{from, -up};
  }
  if (!footing->found) return;
  const Vec3 normal = footing->normal;
  if (const int level = GlobalDataSource::Instance().CurrentLevelID(); level >= 1 && level <= kLastTiltedLevel) {
    // Takes out the part of the forward direction that points along the normal, which leaves the
    // heading on the slope. On flat ground this is the forward direction itself.
    const Vec3 along = glm::cross(normal, glm::cross(Object().Forward(), normal));
    engine::SceneObject& body = animatorController->animator->Object();
    // Each frame closes a tenth of the remaining angle: 20 degrees off becomes 18, then 16.2. It
    // goes on while the footing is unchanged, so a standing animal still settles onto the slope.
    body.SetRotation(engine::Slerp(body.Rotation(), engine::LookRotation(along, normal), kTiltShare));
  }
  SetOnRegion(AnimalLayers::RegionOf(footing->layer));
}

void NormalBehavior::SetOnRegion(OnRegion region) {
  if (std::exchange(s_onRegion, region) != region) OnRegionValueChange(region);
}

void NormalBehavior::OnRegionValueChange(OnRegion region) {
  constexpr float kTrot = 0.5f;
  // At a trot or slower, and while standing, the new region is recorded but the dust stays as it
  // is.
  if (!effectHandleScript || !animatorController || animatorController->moveSpeed() <= kTrot) return;
  if (region == OnRegion::Water) effectHandleScript->CloseRunEffectAsh();
  if (region == OnRegion::Ground) effectHandleScript->RunEffectAsh();
}

void NormalBehavior::PlayAudio(engine::Asset<engine::Sound> clip) {
  // A missing clip leaves the sound that is already playing alone.
  if (!m_audioSource || !clip) return;
  m_audioSource->sound = std::move(clip);
  m_audioSource->Play();
}

void NormalBehavior::StopAudio() {
  if (m_audioSource) m_audioSource->Stop();
}

void NormalBehavior::ScareAll() {
  if (const auto spots = GetLandingSpotCtrl()) spots->ScareAll();
}

bool NormalBehavior::IsLieDown() const {
  return animatorController && animatorController->animator->GetBool(NormalAnimatorController::kLieDown);
}

// An animal without a target object counts as dead, so code past this test may use targetObject.
bool NormalBehavior::IsDead() const { return !targetObject || targetObject->IsDead(); }

engine::Ref<engine::SceneObject> NormalBehavior::mainCamera() const {
  return &targetObject->mediator()->view->shooter->GetEyeCamera()->Object();
}

engine::Ref<LandingSpotController> NormalBehavior::GetLandingSpotCtrl() const { return Get<LandingSpotController>(); }
