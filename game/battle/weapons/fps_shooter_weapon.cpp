/*
 * Runs a first-person weapon whose game logic follows what its animation reports. UpdateAnimator
 * installs the state machines of weapon and arms, computes their speeds and starts them. From then
 * on SetAniState requests a state, OnReport hears which one was entered or left, and its handlers
 * count shots, load rounds, change hands and request the next state. CountShot and FireEnd share a
 * flag that decides between a reload and a fill. While the weapon rests, the frame update runs two
 * timers, one for the "Show" animation and one for the floating arms.
 */
#include "game/battle/weapons/fps_shooter_weapon.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/message/bus.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "game/battle/aiming/aim_controller.h"
#include "game/battle/records/battle_enums.h"
#include "game/battle/records/player_info.h"
#include "game/battle/shooter/shooter.h"
#include "game/battle/view/shoot_view.h"
#include "game/battle/weapons/hand_poses.h"
#include "game/battle/weapons/object_message.h"
#include "game/battle/weapons/weapon_events.h"
#include "game/core/core.h"
#include "game/core/global.h"
#include "game/data/attributes/cache_data_class.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/global_data_source.h"
#include "game/data/tables/data_manager.h"
#include "game/hud/ammo/magazine_clip_controller.h"
#include "game/targets/quality/detect_hardware.h"
#include "game/ui/pools/object_pool.h"

namespace corvane {
namespace {

using engine::Animator;
using engine::Bus;

// OnEnable registers a listener for each code from 0 up to this one, so a report with a higher
// code would go unheard.
constexpr int kLastReport = static_cast<int>(AnimationEventType::OnPickUpExit);

/// Whether bullets that are loaded count as unspent again, as they do wherever the level does not ration them.
bool FillsReturnBullets() {
  const auto& player = BattleDataSource::Instance().curPlayer;
  return GlobalDataSource::Instance().IsHunt() ||
         (player && player->ConstraintType != GlobalTypes::Enum_ConstraintType::Count);
}

/// Runs a timer down, and winds it up again when it says that its time has come.
bool CountDown(float& timer, float period) {
  timer -= engine::Time::Delta();
  if (timer >= 0) return false;
  // Starts from the full period again. The overshoot is dropped: at -0.02 with a period of 5, the
  // next wait is 5, not 4.98.
  timer = period;
  return true;
}

}  // namespace

ENGINE_REGISTER(FPSShooterWeapon);

template <class Write>
void FPSShooterWeapon::OnBothMachines(Write write) {
  // Either animator may be missing; the arms, for one, are not known until UpdateAnimator has run.
  if (weaponAnimator) write(*weaponAnimator);
  if (armAnimator) write(*armAnimator);
}

void FPSShooterWeapon::Verify() {
  for (const auto& machine : {weaponAnimatorCtrl, armAnimatorCtrl}) {
    machine->RequireStates({"PickUp", "Idle"});
    machine->RequireParameters({"State", "ReadySpeed", "RelaxSpeed", "FireSpeed", "ReloadSpeed", "FillStartSpeed",
                                "FillSpeed", "FillEndSpeed", "IdleState", "Show", "ShowSpeed", "PickUpSpeed"});
  }
  // Required of the weapon's machine only, because UpdateAnimator does not write this parameter to
  // the arms.
  weaponAnimatorCtrl->RequireParameters({"WeaponID"});
  weaponAnimatorCtrl->VerifyOn(weaponAnimator->Object());
}

void FPSShooterWeapon::OnEnable() {
  for (int code = 0; code <= kLastReport; ++code) {
    ObjectMessage::AddMessage(*weaponAnimator, code, [this, code] { OnReport(AnimationEventType{code}); });
  }
  // A playback speed of 0 freezes both machines in their current state, and 1 lets them go on from
  // there.
  Bus::ListenPermanently("CameraAnimationStart", this, [this] { SetSpeed(0); });
  Bus::ListenPermanently("CameraAnimationEnd", this, [this] { SetSpeed(1); });
  s_timer = m_waitShowTime;
}

void FPSShooterWeapon::OnDisable() {
  if (weaponAnimator) ObjectMessage::RemoveMessage(*weaponAnimator);
  Bus::Remove("CameraAnimationStart", this);
  Bus::Remove("CameraAnimationEnd", this);
}

void FPSShooterWeapon::OnFrame() {
  if (!isStartTimer) return;
  if (CountDown(s_timer, m_waitShowTime)) OnBothMachines([](Animator& machine) { machine.SetTrigger("Show"); });
  if (CountDown(s_timerArm, m_waitFuDongTime)) Bus::Broadcast("ArmFUDONG", true);
}

void FPSShooterWeapon::UpdateAnimator(engine::Ref<Animator> arm, int weaponID, bool isPickUp) {
  armAnimator = arm;
  armAnimator->SetMachine(armAnimatorCtrl);
  weaponAnimator->SetMachine(weaponAnimatorCtrl);
  // Must come before UpdateParam, which multiplies the clip speeds by the magnifications computed
  // here.
  SetAnimationSpeed();

  engine::SceneObject& arms = armAnimator->Object();
  arms.SetLocalPosition(armTransformData.position);
  arms.SetLocalEuler(armTransformData.rotation);
  arms.SetLocalScale(armTransformData.scale);
  s_aimController = arms.GetInParents<AimController>();

  if (const WeaponDefine* row = Tables().GetWeaponByid(weaponID)) {
    p_bulletPrefabsName = row->BulletName;
    p_bulletShellName = row->ShellName;
    // The limit is held in 8 bits, so the magazine size must lie between 0 and 255. Without a
    // table row, the names and the limit keep their earlier values.
    p_magazineLimit = static_cast<uint8_t>(CacheDataClass::GetMagazine());
  }
  UpdateParam();
  // Read back from the newly set machine, because SetAniState ignores a request for the state it
  // believes is current.
  p_state = State{weaponAnimator->GetInt("State")};
  weaponAnimator->SetInt("WeaponID", weaponID);
  for (const auto& clip : weaponAnimatorCtrl->Clips()) AddAudioEvent(*clip);
  ResetAnimatorData(isPickUp ? "PickUp" : "Idle");
}

void FPSShooterWeapon::SetAnimationSpeed() {
  const float fillSeconds = CacheDataClass::GetFillSpeed();
  p_fireMagnification = CacheDataClass::GetReloadSpeed() * m_fireTotalTime;
  // The fill time is in seconds, hence the division: clips that take 3 seconds, for a fill of 1.5,
  // play at 3 / 1.5 = 2 times their pace. A time of 0 or less keeps the normal pace.
  p_fillMagnification = fillSeconds > 0 ? m_fillTotalTime / fillSeconds : 1;
}

void FPSShooterWeapon::UpdateParam() {
  SetAnimatorSpeed("ReadySpeed", readySpeed());
  // The way back to rest runs at firing pace after aiming and at filling pace after a fill, so
  // UpdateParam must run again whenever m_idleState changes.
  SetAnimatorSpeed("RelaxSpeed", m_relaxSpeed * (m_idleState == 0 ? p_fireMagnification : p_fillMagnification));
  SetAnimatorSpeed("FireSpeed", m_fireSpeed * p_fireMagnification);
  SetAnimatorSpeed("ReloadSpeed", m_reloadSpeed * p_fireMagnification);
  SetAnimatorSpeed("FillStartSpeed", m_fillStartSpeed * p_fillMagnification);
  SetAnimatorSpeed("FillSpeed", m_fillSpeed * p_fillMagnification);
  SetAnimatorSpeed("FillEndSpeed", m_fillEndSpeed * p_fillMagnification);
  SetAnimatorSpeed("ShowSpeed", m_showSpeed);
  SetAnimatorSpeed("PickUpSpeed", m_pickUpSpeed);
  // Not a speed, but a float parameter like the others, so it goes through the same helper to both
  // machines.
  SetAnimatorSpeed("IdleState", m_idleState);
}

void FPSShooterWeapon::ResetAnimatorData(std::string_view state) {
  OnBothMachines([&](Animator& machine) { machine.Play(state); });
  // A weapon that starts during a camera animation stays frozen until "CameraAnimationEnd"
  // arrives.
  SetSpeed(BattleDataSource::Instance().isCameraAnimation ? 0 : 1);
  weaponAnimator->SetEnabled(true);
}

void FPSShooterWeapon::SetAniState(State value) {
  // Reports such as OnReloadStay may ask for the same state repeatedly; only a change reaches the
  // machines.
  if (value == p_state) return;
  SetState(value);
  p_state = value;
}

void FPSShooterWeapon::SetState(State state) {
  OnBothMachines([&](Animator& machine) { machine.SetInt("State", static_cast<int>(state)); });
  // A weapon on its way up comes down the same way. One that is asked up again must not go on backwards.
  if (state == State::Relax && p_isReadyState) SetAnimatorSpeed("ReadySpeed", -readySpeed());
  if (state == State::Aim) SetAnimatorSpeed("ReadySpeed", readySpeed());
}

void FPSShooterWeapon::SetAnimatorSpeed(std::string_view parameter, float value) {
  OnBothMachines([&](Animator& machine) { machine.SetFloat(parameter, value); });
}

void FPSShooterWeapon::SetSpeed(float speed) {
  OnBothMachines([&](Animator& machine) { machine.speed = speed; });
}

// Clears the flag as it reads it, so one empty magazine leads to one fill and later shots reload
// until CountShot sets it again.
void FPSShooterWeapon::FireEnd() { SetAniState(std::exchange(isNeedFill, false) ? State::Fill : State::Reload); }

void FPSShooterWeapon::AddAudioEvent(engine::Clip& clip) {
  // UpdateAnimator can run more than once on the same clips, and without this each run would add
  // the sounds again.
  clip.ClearEvents();
  for (const AudioEventData& sound : m_audioEventDataArray) {
    if (sound.clipName != clip.name) continue;
    weaponAnimator->Object().GetOrAdd<AnimationEventScript>()->actionInt = {this,
                                                                            [this](int type) { PlayAudio(type); }};
    // The trigger time is a share of the clip: 0.25 in a clip of 2 seconds fires at 0.5 seconds.
    // The sound type travels as text and comes back as the argument of PlayAudio.
    clip.AddEvent({sound.triggerTime * clip.Length(), "ActionInt", std::to_string(static_cast<int>(sound.type))});
  }
}

// Call it after AddAudioEvent of this class has handled the clip, since that clears the clip's
// events.
void FPSShooterWeapon::AddActionEvent(engine::Clip& clip, const ShellEventData& moment, engine::Action<> action) {
  if (moment.clipName != clip.name) return;
  weaponAnimator->Object().GetOrAdd<AnimationEventScript>()->action = std::move(action);
  clip.AddEvent({moment.m_ejectTheCartridgeCaseTime * clip.Length(), "Action01"});
}

void FPSShooterWeapon::PlayAudio(int audioType) {
  Global::SoundEffPlayCanRepeat(AudioUtil::GetAudioClipPath(weaponAnimator->GetInt("WeaponID"), AudioType{audioType}));
}

void FPSShooterWeapon::OnReport(AnimationEventType report) {
  using enum AnimationEventType;
  switch (report) {
    case OnPickUpEnter: animatorState = AnimatorState::PickUp; break;
    case OnIdleEnter: StartResting(); break;
    case OnIdleExit: StopResting(); break;
    case OnReadyEnter:
      p_isReadyState = true;
      animatorState = AnimatorState::Ready;
      break;
    case OnReadyExit:
      p_isReadyState = false;
      // Undoes the negative speed that a Relax request during the raise may have left, so that the
      // next raise plays forwards.
      SetAnimatorSpeed("ReadySpeed", readySpeed());
      break;
    case OnAimEnter: this->OnAimEnter(); break;
    case OnRelaxEnter: animatorState = AnimatorState::Relax; break;
    case OnFireEnter: CountShot(); break;
    case OnFireStay: this->OnFireStay(); break;
    case OnReloadEnter: animatorState = AnimatorState::Reload; break;
    case OnReloadStay: SetAniState(State::Relax); break;
    case OnFillEnter:
      // Asked before any round is loaded: with a limit of 5, three shots fired means rounds are
      // left, and five means none.
      OnFillShowBullet(m_fillCount < p_magazineLimit);
      animatorState = AnimatorState::FillStart;
      break;
    case OnFillStay:
      animatorState = AnimatorState::Fill;
      m_idleState = 1;
      // Makes the new m_idleState count for both the resting pose and the relax speed.
      UpdateParam();
      break;
    case OnFillExit: EndFill(); break;
    case OnFillOneUnit: this->OnFillOneUnit(); break;
    case OnShowBullet: this->OnShowBullet(); break;
    default: break;
  }
  SwitchHands(report);
}

void FPSShooterWeapon::StartResting() {
  const DetectHardware* hardware = QelCore::Core::hardware;
  p_isReadyState = true;
  // On low-end hardware both timers stay off. Unknown hardware counts as capable.
  isStartTimer = !hardware || hardware->performance != End_Device::LowEnd;
  animatorState = AnimatorState::Idle;
}

void FPSShooterWeapon::StopResting() {
  p_isReadyState = false;
  isStartTimer = false;
  // Both waits start afresh with the next rest, however far they had run down.
  s_timer = m_waitShowTime;
  s_timerArm = m_waitFuDongTime;
  Bus::Broadcast("ArmFUDONG", false);
}

void FPSShooterWeapon::OnAimEnter() {
  m_idleState = 0;
  animatorState = AnimatorState::Aim;
  UpdateParam();
}

void FPSShooterWeapon::CountShot() {
  // With a limit of 5 the fifth shot sets the flag, and the FireEnd after it requests a fill.
  if (++m_fillCount >= p_magazineLimit) isNeedFill = true;
  animatorState = AnimatorState::Fire;
}

void FPSShooterWeapon::OnFillOneUnit() {
  if (m_fillCount > 0) {
    // With three rounds to load, a magazine goes from 3 to 0 in one report, while single rounds
    // take three: 2, 1, 0. Relax is requested once nothing is left to load.
    m_fillCount = IsMagazine ? 0 : m_fillCount - 1;
    BattleDataSource& battle = BattleDataSource::Instance();
    if (FillsReturnBullets()) battle.SetCurArrow(IsMagazine ? 0 : battle.CurArrow() - 1);
  }
  if (m_fillCount == 0) SetAniState(State::Relax);
}

void FPSShooterWeapon::EndFill() {
  animatorState = AnimatorState::FillEnd;
  const auto shooter = Object().GetInParents<Shooter>();
  // Only shotguns refill the player's clip here; for other weapons the end of a fill changes just
  // the animator state.
  if (!shooter || !shooter->mCurPlayer || !IsShotgun(shooter->mCurPlayer->weaponType())) return;
  PlayerInfo& player = *shooter->mCurPlayer;
  // Comes before the clip display is updated, which is handed the new bullet count.
  player.RefillClip();
  const auto view = shooter->baseView.As<ShootView>();
  if (view && view->clipController) view->clipController->OnFillBullets(player.bulletsInClip, player);
}

void FPSShooterWeapon::SwitchHands(AnimationEventType report) {
  using Side = AutoHandlePositionHandleData::HandleType;
  const auto grip = Get<AutoHandlePositionHandleData>();
  if (!s_aimController || !grip) return;
  const auto moveIfListed = [&](const std::vector<AnimationEventType>& reports, ObjectRef hand, Side side) {
    if (std::ranges::find(reports, report) == reports.end()) return;
    Object().SetParent(hand);
    grip->Reset(side);
  };
  // A report found in both lists leaves the weapon in the right hand, because that list is handled
  // last.
  moveIfListed(switchLeftHandleState, s_aimController->leftHandleTransform, Side::Left);
  moveIfListed(switchRightHandleState, s_aimController->rightHandleTransform, Side::Right);
}

FPSShooterWeapon::ObjectRef FPSShooterWeapon::CreatPrefab(const std::string& prefabName) {
  if (prefabName.empty()) return nullptr;
  return Ludra::ObjectPool::Ensure().Pop({Ludra::PoolType::UI_Game, prefabName}, "Prefabs/" + prefabName);
}

void FPSShooterWeapon::ShowRound(ObjectRef& round, ObjectRef parent, bool inHand, bool shown) {
  // An existing round is reused. If no prefab name is set, none is made and the call ends without
  // effect.
  if (!round) round = CreatPrefab(p_bulletPrefabsName);
  if (!round) return;
  round->SetParent(parent);
  // Follows the change of parent so that the pose is relative to the new one; a round in a hand
  // may then take its own grip pose instead.
  round->ResetLocalPose();
  if (const auto pose = round->Get<AutoHandlePosition>(); pose && inHand) pose->Reset();
  round->SetActive(shown);
}

}  // namespace corvane
