/*
 * Holds the weapon's state machine and the small queries around it. Status changes go through
 * SetStatus, which derives the aim status and then tells the listeners, so other code reacts to
 * events instead of polling. After a shot, a cancel or a new wave, PlayerOnReady settles the drag
 * state, the status, the sounds and the arms, in that order. Much of the behaviour branches on the
 * weapon type, which is read from the current player, so most methods need `mCurPlayer` to be set.
 */
#include "game/battle/shooter/shooter.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/message/bus.h"
#include "engine/render/camera.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "engine/widget/button.h"
#include "game/battle/aiming/aim_controller.h"
#include "game/battle/aiming/crosshair_object.h"
#include "game/battle/aiming/crosshairs_monitor.h"
#include "game/battle/camera/local_move_camera.h"
#include "game/battle/projectile/arrow_effect_manager.h"
#include "game/battle/records/magic_num.h"
#include "game/battle/records/player_info.h"
#include "game/battle/view/shoot_view.h"
#include "game/battle/weapons/arm_controller.h"
#include "game/core/input/input_helper.h"
#include "game/core/local_data/player_proxy.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/utils/orrin_utils.h"
#include "game/data/save/player.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/current_level.h"
#include "game/data/state/ui_manager.h"
#include "game/data/tables/game_predata.h"
#include "game/modes/dungeon/dungon_manager.h"
#include "game/progression/weapons/weapon_systerm_enter.h"
#include "game/targets/model/target_manager.h"

using engine::Vec3;
using Qel::Sound::SoundManager;
using Qel::Util::DragProcessor;
using Qel::Util::InputHelper;

ENGINE_REGISTER(Shooter);

namespace {

/// The one weapon that keeps count of how long it has been coming up.
constexpr int kRotationHoldWeapon = 39;

// In a dungeon cell the player's record is subtracted from a fixed allowance per weapon; elsewhere
// the record is itself the number left.
int BulletsLeftIn(int weaponId) {
  auto& player = corvane::Player::Instance();
  const bool inDungeonCell = Qel::Data::PlayerProxy::Instance().param.cellIndex != 0;
  return inDungeonCell ? DungonManager::kBulletsPerWeapon - player.GetDungonBullet(weaponId)
                       : player.GetWeaponBulletCount(weaponId);
}

}  // namespace

void Shooter::OnCreate() {
  DragProcessor::IsWatchMode = true;
  // A finger that was down when the last battle ended belongs to no draw of this one.
  DragProcessor::UndoTouch();
  // No player is set at this point, which is why SetStatus tests `mCurPlayer` before it asks for
  // the weapon.
  SetStatus(Shoot_Status::Disable);
  arrowFxMgr = std::make_shared<ArrowEffectManager>();
  input->SetEvent(
      this, [this](Vec3 pos) { OnInput(pos); }, [this](Vec3 pos) { OnInputIng(pos); },
      [this](Vec3 pos) { OnInputEnd(pos); });
  engine::Bus::ListenPermanently("AlertBatch", this, [this] { AlertBatch(); });
  // The gun camera is off while a camera animation runs, so the arms and crosshair aren't drawn
  // over it.
  engine::Bus::ListenPermanently("CameraAnimationStart", this, [this] { gunCamera->SetEnabled(false); });
  engine::Bus::ListenPermanently("CameraAnimationEnd", this, [this] { gunCamera->SetEnabled(true); });

  // The aim controller and the eye camera's parent get the same local position, so that aiming and
  // view start from one stance.
  const Vec3 stance = OrrinUtils::toVec3(CurrentLevel().HumanLocalPosition);
  aimCtrl->Object().SetLocalPosition(stance);
  eyeCamera->Object().Parent()->SetLocalPosition(stance);
}

void Shooter::OnFrame() {
  if (!mCurPlayer) return;
  // Grows only between the moment `CanRotation` is set and the next EndRotationHold, which clears
  // both.
  if (CanRotation && mCurPlayer->Weapon()->id == kRotationHoldWeapon) rotaDelta += engine::Time::Delta();
  FireByButtonOrCrosshair();
}

void Shooter::OnDestroy() {
  zoomInCameraCor.Stop();
  OnStatusChanged = nullptr;
  OnAimStatusChanged = nullptr;
  OnTouchStart = nullptr;
  OnShotgunAim = OnAttendAnimEnd = nullptr;
  mFm = nullptr;
  arrowManager = nullptr;
}

bool Shooter::ClearAll() {
  // While any loading bit is missing the input is left alone, and the result tells the caller so.
  if (VisionOk()) input->Clear();
  return VisionOk();
}

// The order matters to listeners: `status` is stored first, so a handler of the aim event already
// sees the new status, and the status event comes last. Any status but Aiming also resets the aim
// status to None.
void Shooter::SetStatus(Shoot_Status value) {
  status = value;
  if (value == Shoot_Status::Aiming && mCurPlayer) EndRotationHold(mCurPlayer->Weapon()->id);
  SetAimStatus(value == Shoot_Status::Aiming ? Aiming_Status::Aim_Start : Aiming_Status::None);
  OnStatusChanged(value);
}

void Shooter::SetAimStatus(Aiming_Status value) {
  aimStatus = value;
  OnAimStatusChanged(value);
}

void Shooter::SetStatusAim() {
  SetStatus(Shoot_Status::Aiming);
  // A shotgun sounds the gauge only while dragging is activated; other weapons always do.
  if (!HasShotgun() || DragProcessor::IsActivated) SoundManager::Instance().Play("SE_GAUGE");
}

void Shooter::SetDepotState(WeaponsDepotState value) {
  // Outside target practice the call is dropped whole, so the stored state doesn't change either.
  if (!mCurPlayer || mCurPlayer->gameType != GameType::TargetPractice) return;
  weaponsDepotState = value;
  const auto button = View() ? View()->weaponDepot() : nullptr;
  if (button) button->interactable = value == WeaponsDepotState::Enable;
}

void Shooter::PlayerOnReady(bool isCancelShoot, bool isNewRound, bool needFillBullets) {
  // In any battle of waves, the practice mode's too, the gun stays ready between them, even after a shot that ends
  // once the next wave has begun.
  const bool hasWaves = mCurPlayer->maxRoundIndex >= 1;
  // Without waves, a new round or a need for bullets turns dragging off. With a `maxRoundIndex` of
  // 1 or more it stays on in both cases.
  DragProcessor::IsActivated = hasWaves || (!isNewRound && !needFillBullets);
  if (HasShotgun() && !isNewRound && InputHelper::IsPress()) input->ForceDragging();
  if (HasRifle() || isNewRound) ResetAvatarPose();

  // Kept because SetStatusIdle overwrites `status`, while the arms need to know which state they
  // are coming back from.
  const Shoot_Status previous = status;
  if (ReturnsToIdle(isNewRound)) SetStatusIdle();
  EndRotationHold(mCurPlayer->Weapon()->id);
  StopAimSounds();
  armCtrl->OnBattleReset(aimCtrl, previous, isCancelShoot);
  // A finger still down may be drawing already, so the idle pose waits for a call without one. The
  // machine gun is left out altogether.
  if (!HasMachineGun() && !InputHelper::IsPress()) PlayBowAnimation(Bow_Anim::idle);
}

// A shotgun stays as it is during Loosing or for a new round, and a machine gun while a finger is
// down. Rifles always go idle, and the remaining types never do so here.
bool Shooter::ReturnsToIdle(bool isNewRound) const {
  if (HasShotgun()) return status != Shoot_Status::Loosing && !isNewRound;
  if (HasMachineGun()) return !InputHelper::IsPress();
  return HasRifle();
}

void Shooter::StopAimSounds() {
  SoundManager::Instance().Stop("SE_READYBREATH");
  SoundManager::Instance().Stop("SE_BINGOLINE");
}

void Shooter::InitScopeCam(int weaponId) { EndRotationHold(weaponId); }

// Does nothing for other weapons, so callers can pass whichever one is in hand.
void Shooter::EndRotationHold(int weaponId) {
  if (weaponId != kRotationHoldWeapon) return;
  CanRotation = false;
  rotaDelta = 0;
}

void Shooter::switchHand(Hand hand) {
  // Outside Idle the request is dropped, not remembered, and `curHand` keeps its value.
  if (status != Shoot_Status::Idle) return;
  mCurPlayer->curHand = hand;
  HandLike(hand);
}

void Shooter::HandLike(Hand hand) {
  const bool isCombat = mCurPlayer->gameType == GameType::ActualCombat;
  // The left hand is a mirror image: a scale of -1 on x, with the angle's sign turned to match.
  const float side = hand == Hand::LeftHand ? -1.0f : 1.0f;
  Object().SetLocalScale({side, 1, 1});
  Object().SetLocalEuler(side * (isCombat ? MagicNum::ShooterInitAngleSpecial : MagicNum::ShooterInitAngle));
}

// The machine gun's crosshair belongs to the monitor; for other weapons nothing plays until the
// crosshair object exists.
void Shooter::PlayBowAnimation(Bow_Anim state) {
  if (HasMachineGun()) {
    crossHairMonitor->PlayAnimWithMachinegun(state);
  } else if (crosshairCtrl) {
    crosshairCtrl->PlayAnim(state);
  }
}

void Shooter::InitCrosshairState() { PlayBowAnimation(HasMachineGun() ? Bow_Anim::stand : Bow_Anim::idle); }

void Shooter::OnChangeShotGun() {
  if (crosshairCtrl) crosshairCtrl->OnChangeShotGun();
}

// The ranking is built on the first call that finds it empty and then reused, while bullets are
// counted afresh each time. Owned ids without a table entry are left out, and equal `orderNum`
// values keep the owned list's order.
int Shooter::GetTheBestWeapon() {
  constexpr int kFewBullets = 3;
  if (mWeaponListByOrder.empty()) {
    for (const int id : WeaponSystermEnter::owendWeaponList) {
      if (const auto* weapon = Tables().GetWeaponByid(id)) mWeaponListByOrder.push_back(weapon);
    }
    std::ranges::stable_sort(mWeaponListByOrder, std::greater(), &corvane::WeaponDefine::orderNum);
  }
  for (const auto* weapon : mWeaponListByOrder) {
    // More than three are needed: a weapon with 3 left is passed over, one with 4 is taken.
    if (BulletsLeftIn(weapon->id) > kFewBullets) return weapon->id;
  }
  // With no weapon well enough stocked, the default follows the type in hand, whatever its own
  // bullet count.
  return HasRifle() ? UIManager::defaultRifltId : UIManager::defaultShotGunId;
}

Vec3 Shooter::GetPlayerTargetPos() const {
  constexpr FloatRange offsetScopeX{-0.05f, 0.05f};
  constexpr FloatRange offsetScopeY{0.5f, 2};
  const float across = engine::Random::Range(offsetScopeX.Min, offsetScopeX.Max);
  const float down = engine::Random::Range(offsetScopeY.Min, offsetScopeY.Max);
  // The spread is narrow across and lies wholly below the centre, by 0.5 to 2 units, so shots are
  // aimed at the body and not at the eye.
  return aimCtrl->GetPlayerCenter() + Vec3(across, -down, 0);
}

// Looked up on first use and then kept in `targetMgr`.
engine::Ref<TargetManager> Shooter::TargetMgr() {
  if (!targetMgr) targetMgr = TargetManager::Instance();
  return targetMgr;
}

bool Shooter::IsTouchScreenShoot() const { return mCurPlayer->Weapon()->id == UIManager::machineGunId; }

float Shooter::GetClipLength(engine::Ref<engine::Animator> animator, std::string_view clip) {
  // A missing animator, state machine or clip counts as a length of 0, so a caller that waits for
  // the clip doesn't wait at all.
  if (!animator || !animator->Machine()) return 0;
  const auto found = animator->Machine()->FindClip(clip);
  return found ? found->Length() : 0;
}

void Shooter::playShootSound() {
  constexpr std::array kSounds = {"SE_SHOOT1", "SE_SHOOT2", "SE_SHOOT3"};
  SoundManager::Instance().Play(kSounds[engine::Random::Range(0, static_cast<int>(kSounds.size()))]);
}

void Shooter::setSpecLayer(engine::SceneObject& object, std::string_view layer) {
  object.SetLayerRecursively(engine::LayerNamed(layer));
}

GlobalTypes::WeaponType Shooter::WeaponType() const { return mCurPlayer->weaponType(); }
int Shooter::Round() const { return mCurPlayer->curRound; }
engine::Ref<ShootView> Shooter::View() const { return baseView.As<ShootView>(); }
