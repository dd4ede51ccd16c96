#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "game/battle/records/battle_enums.h"
#include "game/battle/shooter/set_camera_field_data.h"
#include "game/battle/shooter/shooter_types.h"
#include "game/core/common_defines.h"
#include "game/core/input/input_manager.h"
#include "game/core/types/match_types.h"

namespace engine {
class Animator;
class Camera;
class Collider;
}  // namespace engine

namespace corvane {
struct FieldDataDefine;
struct FieldShapeDataDefine;
struct WeaponDefine;
}  // namespace corvane

class AimController;
class ArmController;
class ArrowEffectManager;
class ArrowManager;
class ArrowObject;
class BaseShootView;
class Bow;
class CrosshairObject;
class CrosshairsMonitor;
class EquipPrefabLoader;
class FieldManager;
class LocalMoveCamera;
class PlayerInfo;
class ShootView;
class TargetManager;
class TargetObject;
struct ShootData;

/// The player's weapon controller. It mounts the equipment, turns touches into drawing, aiming and letting go, and
/// decides every shot. Its words are those of archery: any weapon is the bow, any projectile an arrow.
///
/// Its source is split by topic: shooter.cpp (states), and
/// shooter_{equipment,input,cameras,fire,machine_gun,pistol}.cpp.
class Shooter : public engine::Component {
 public:
  using Shoot_Status = ::Shoot_Status;
  using Aiming_Status = ::Aiming_Status;
  using ObjectRef = engine::Ref<engine::SceneObject>;
  using Shot = std::shared_ptr<ShootData>;
  /// Hears of a shot once it is decided.
  using PostFireCall = std::function<void(Shot)>;

  enum class WeaponsDepotState { Enable, Disable };
  /// The values are the radii within which a miss and a hit alarm animals.
  enum class HitType : int16_t { None = 5, Animal = 10 };

  /// Where a ray from the weapon ended.
  struct ShootResult_Raycast {
    bool hited = false;
    /// The end of the straight flight.
    engine::Vec3 result_nowind;
    engine::Vec3 result_wind;
    std::string tag;
    int layer = 0;
    engine::Vec3 startPos;
    engine::Ref<engine::Collider> collider;
  };

  static constexpr std::string_view ScoreText = "Score {0}";
  /// How far a rifle's and a shotgun's rays reach, and in how many steps their flights are swept.
  static constexpr float kRange = 1000, kLongRange = 2000;
  static constexpr int kFineSteps = 50, kCoarseSteps = 10;
  /// In a hunt a flight goes this far into what it meets, since an animal's better zones lie within it.
  static constexpr float kHuntDepth = 10;

  // Set-up.
  /// `done` runs when the opening show and the guide are over.
  void SetPlayer(GameType gameType, std::shared_ptr<PlayerInfo> player, std::shared_ptr<FieldManager> fm,
                 engine::Ref<BaseShootView> view, const corvane::FieldShapeDataDefine& fieldShape,
                 engine::Action<> done);
  /// Gives the view the level's field of view.
  void SetPos(const std::string& fieldName, const corvane::FieldDataDefine& field);
  void Set_Load_Status(Shoot_Res_Status bits);
  void Clear_Load_Status(Shoot_Res_Status bits) { loadStatus = Shoot_ResCls::clear(loadStatus, bits); }
  bool VisionOk() const { return loadStatus == Shoot_Res_Status::All_Done; }
  /// Lets go of the input, unless something is still loading.
  bool ClearAll();
  void CrosshairLoaded(ObjectRef crosshair);
  void InitScopeCam(int weaponId);
  void SetTransScope(ObjectRef centre) { m_transScopePos = centre; }
  /// Only while idle.
  void switchHand(Hand hand);

  // States. Every setter raises its events, whether or not the value changes.
  Shoot_Status Status() const { return status; }
  Aiming_Status AimStatus() const { return aimStatus; }
  void SetAimStatus(Aiming_Status value);
  void SetDepotState(WeaponsDepotState value);
  void SetStatusIdle() { SetStatus(Shoot_Status::Idle); }
  void SetStatusAim();
  /// Back to the ready pose after a shot or a cancel, or for a new wave.
  void PlayerOnReady(bool isCancelShoot, bool isNewRound, bool needFillBullets);
  void ResetAvatarPose();

  // Touches, in screen pixels.
  void OnInput(engine::Vec3 pos);
  void OnInputIng(engine::Vec3 pos);
  MoveEndStatus OnInputEnd(engine::Vec3 pos);
  void UICancelAiming();
  MoveEndStatus CancelDrawBowAnim1();
  /// Lowers a weapon that a finger is raising or aiming, as the cancel area does, and forgets that finger: when the
  /// battle is held behind a menu or a popup, lifting it there must not fire.
  void DropTouch();
  void PressFireBtn(bool press);
  void AutoAim();
  /// Whether a touch now would raise the weapon.
  bool CanDraw() const;

  // Shots.
  /// From the crosshair's centre, straight away from the eye. The direction is as long as their distance.
  engine::Ray SightLine() const;
  engine::Vec3 Wind() const;
  /// The ray along `dir` plus the wind, so that a longer `dir` is deflected less.
  ShootResult_Raycast roughlyGetTarget(engine::Vec3 fireStartPos, engine::Vec3 dir) const;
  /// The ray without wind, which counts as a hit only on a target.
  ShootResult_Raycast CheckHitTarget(engine::Vec3 fireStartPos, engine::Vec3 dir);
  engine::Routine Fire(engine::Vec3 fireStartPos, GlobalTypes::WeaponType weaponType, PostFireCall postFire);
  void TriggerAlert(const ShootData& data, engine::Vec3 position, HitType hitType, int round);

  // The projectile between shots.
  /// Whether the last shot's projectile can be used again.
  bool getNewOrResetArrow(bool hitted, EnvMaterials missTag, HitObjectType objType) const;
  void resetPreArrow();
  void getNewArrow();

  // The crosshair.
  void PlayBowAnimation(Bow_Anim state);
  void InitCrosshairState();
  void OnChangeShotGun();

  /// The highest-ranking owned weapon with bullets to spare.
  int GetTheBestWeapon();
  /// Where enemies aim.
  engine::Vec3 GetPlayerTargetPos() const;
  engine::Ref<engine::Camera> GetEyeCamera() const { return eyeCamera; }
  engine::Ref<TargetManager> TargetMgr();
  /// Whether the machine gun in hand fires wherever it points.
  bool IsTouchScreenShoot() const;
  void MoveToNextPos(const engine::Action<>& arrived) const { arrived(); }
  static float GetClipLength(engine::Ref<engine::Animator> animator, std::string_view clip);
  static void playShootSound();
  static void setSpecLayer(engine::SceneObject& object, std::string_view layer);

  engine::Action<Shoot_Status> OnStatusChanged;
  engine::Action<Aiming_Status> OnAimStatusChanged;
  engine::Action<engine::Vec3> OnTouchStart;
  engine::Action<> OnShotgunAim;

  engine::Ref<engine::Camera> eyeCamera;
  /// Draws the arms, the weapon and the crosshair over the view.
  engine::Ref<engine::Camera> gunCamera;
  engine::Ref<Qel::Util::InputManager> input;
  engine::Ref<AimController> aimCtrl;
  engine::Ref<ArmController> armCtrl;
  engine::Ref<CrosshairsMonitor> crossHairMonitor;
  engine::Ref<LocalMoveCamera> camTrack;
  ObjectRef m_transCrosshairPos;

  engine::Ref<BaseShootView> baseView;
  std::shared_ptr<PlayerInfo> mCurPlayer;
  std::shared_ptr<ArrowManager> arrowManager;
  std::shared_ptr<ArrowEffectManager> arrowFxMgr;
  engine::Ref<Bow> bowCtrl;
  engine::Ref<CrosshairObject> crosshairCtrl;
  ObjectRef Go_Arm, Go_Bow, Go_Crosshair;
  engine::Ref<ArrowObject> Go_Arrow;
  /// The mounts of the weapon and the projectile, and the crosshair's centre, from which shots start.
  ObjectRef m_transBowPos, m_transArrowPos, m_transScopePos;
  float original_Fov = 0;
  float original_gun_fov = 0;
  engine::Vec3 LastDragging;
  /// Set at the end of the match.
  bool isStopShoot = false;
  /// From a release until its turn is settled.
  bool bulletFlying = false;
  /// Whether the last thing that a shot met was a target.
  bool mHitMonster = false;
  /// Lets the machine gun fire by itself at whatever the crosshair rests on, in the variant that has this.
  bool checkCrossHair = false;

 private:
  ENGINE_COMPONENT(Shooter, eyeCamera, gunCamera, input, aimCtrl, armCtrl, crossHairMonitor, camTrack,
                   m_transCrosshairPos);

  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;

  void SetStatus(Shoot_Status value);
  bool ReturnsToIdle(bool isNewRound) const;
  GlobalTypes::WeaponType WeaponType() const;
  bool HasShotgun() const { return IsShotgun(WeaponType()); }
  bool HasRifle() const { return IsRifle(WeaponType()); }
  bool HasMachineGun() const { return WeaponType() == GlobalTypes::WeaponType::Machinegun; }
  int Round() const;
  engine::Ref<ShootView> View() const;
  void HandLike(Hand hand);
  void EndRotationHold(int weaponId);
  static void StopAimSounds();

  // Equipment.
  void BeginOpeningShow(GameType gameType);
  void JumpFieldAttendAnim(Shoot_Res_Status bits);
  void LoadEquipment(EquipType type, ObjectRef kept, ObjectRef parent, void (Shooter::*loaded)(ObjectRef));
  void ArmLoaded(ObjectRef arm);
  void BowLoaded(ObjectRef bow);
  void MountBow();
  void RequestArrow(void (Shooter::*loaded)(engine::Ref<ArrowObject>));
  void ArrowLoaded(engine::Ref<ArrowObject> arrow);
  void MountArrow(ArrowObject& arrow) const;
  void OnReady();
  void OnShootReady();

  // Drawing and letting go.
  /// Whether the battle is held behind a menu or a popup. Touches then count as over the UI.
  bool IsHeld() const;
  bool touchOverUI() const;
  bool IsWeaponAtHand() const;
  void PlayDrawBowAnim(engine::Vec3 pos);
  void ShowGrenadeRange();
  void ScheduleAim();
  engine::Routine DelaySetAiming(float delay);
  void BowPulled();
  void Aiming(engine::Vec3 pos);
  MoveEndStatus CancelDrawBowAnim();
  void AbandonDraw();
  /// What every end of a touch undoes: the target looked at and the scope.
  void LowerSight();
  void StartShot();
  void GrenadeFire();

  // Cameras.
  void ZoomInCamera();
  engine::Routine CameraZoomIn(engine::Ref<engine::Camera> camera);
  void SetCamera();
  void AimObject();
  engine::Ref<TargetObject> LookForTarget();
  void SetLookTargetObject(engine::Ref<TargetObject> target);
  void SwitchToFollowCamera();
  void OnReset();

  // One shot.
  void WithoutPenetrableTargets(const std::function<void()>& cast);
  ShootResult_Raycast CastAimRay(engine::Vec3 from, engine::Vec3 dir);
  Shot NewShot(const ShootResult_Raycast& ray, engine::Vec3 from, GlobalTypes::WeaponType weaponType);
  float FlightSpeed(const ShootResult_Raycast& ray) const;
  engine::Routine SweepOverFrames(Shot data, int steps, std::function<void()> afterFirstThird);
  void Publish(const Shot& data);
  void PostFire(Shot data);
  engine::Routine BowShootAnim(Shot data);
  void lookAtTarget(const Shot& data);
  bool DeservesFollowCamera(const ShootData& data) const;
  void Launch(ArrowObject& arrow, const Shot& data);
  void AlertBatch();

  // The machine gun.
  void PlayDrawBowAnim_Machinegun(engine::Vec3 startPos);
  void SetStatusAimMachinegun();
  bool MayFireMachineGun() const;
  bool IsBurstFull() const;
  void CountBullet(float& cooldown);
  void FireWhileDragging();
  void FireByButtonOrCrosshair();
  void CheckCrossHairFire();
  engine::Routine Fire_Machinegun(ShootResult_Raycast sr, engine::Vec3 fireStartPos);

  // The pistol.
  engine::Vec3 PistolPreTargetRaycast() const;
  engine::Routine PistolFire(engine::Vec3 fireStartPos, GlobalTypes::WeaponType weaponType);
  void PistolPostFire();
  engine::Routine PistolBowShootAnim();
  void ArrowLoadedSuccess(engine::Ref<ArrowObject> arrow);

  Shoot_Status status = Shoot_Status::Disable;
  Aiming_Status aimStatus = Aiming_Status::None;
  WeaponsDepotState weaponsDepotState = WeaponsDepotState::Enable;
  Shoot_Res_Status loadStatus = Shoot_Res_Status::None;

  std::shared_ptr<FieldManager> mFm;
  engine::Ref<TargetManager> targetMgr;
  std::shared_ptr<EquipPrefabLoader> mEquipLoader;
  engine::Action<> OnAttendAnimEnd;
  std::vector<const corvane::WeaponDefine*> mWeaponListByOrder;

  bool shouldPlayBreathSound = true;
  /// How long the weapon has been coming up, for the one that counts it.
  bool CanRotation = false;
  float rotaDelta = 0;
  engine::RoutineHandle zoomInCameraCor, delaySetAimingCor, cameraZoomInCor;

  std::optional<SetCameraFieldData> s_cameraFieldData;
  bool s_scopeOpen = false;
  engine::Ref<engine::Camera> s_mCamera;
  /// How long the sight has rested on something, when that was last tested, and how long until the next test.
  float s_lookTimer = 0;
  float s_lookStartTime = -1;
  float s_aimObjectTimer = 0;
  /// Whether it has rested on a living target for long enough to zoom in.
  bool s_isJvJiao = false;
  engine::Ref<TargetObject> s_lookAtTargetObject;

  /// The targets whose alert zones the shot crossed, and those to alarm when it lands.
  std::vector<engine::Ref<TargetObject>> s_alertList, s_waitAlertList;

  /// The time to the machine gun's next bullet: when dragging, and in the button and crosshair variants.
  float cooldownTimer = 0;
  float newCooldownTimer = 0;
  int bulletCounter = 0;
  bool btnCanFire = false;
  bool canFire = false;
  bool btnScreenInit = true;
  float checkCrossHairDeltaTime = 0;
  int launchArrowIndex = 0;
};
