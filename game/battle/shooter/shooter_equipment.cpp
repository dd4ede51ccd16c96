// How the weapon controller is set up for a battle, and how it keeps a projectile on the weapon.

#include "engine/message/bus.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/battle/aiming/aim_controller.h"
#include "game/battle/aiming/crosshair_object.h"
#include "game/battle/aiming/crosshairs_monitor.h"
#include "game/battle/flow/equip_loaders.h"
#include "game/battle/flow/static_object_manager.h"
#include "game/battle/projectile/arrow_effect_manager.h"
#include "game/battle/projectile/arrow_manager.h"
#include "game/battle/projectile/arrow_object.h"
#include "game/battle/projectile/bow.h"
#include "game/battle/records/player_info.h"
#include "game/battle/shooter/shooter.h"
#include "game/battle/view/field_manager.h"
#include "game/battle/view/shoot_view.h"
#include "game/battle/weapons/arm_controller.h"
#include "game/core/game.h"
#include "game/core/shadows/shadow_projector.h"
#include "game/core/utils/orrin_utils.h"
#include "game/data/features/contrast_test.h"
#include "game/data/state/ui_manager.h"
#include "game/data/tables/battle_settings.h"
#include "game/data/tables/data_manager.h"
#include "game/data/tables/game_predata.h"
#include "game/hud/tips/ui_guide_panel.h"
#include "game/modes/dungeon/dungon_manager.h"
#include "game/rewards/draw/reward_random_info.h"
#include "game/targets/model/target_manager.h"
#include "game/targets/model/target_object.h"

using corvane::ContrastTest;
using Qel::Util::DragProcessor;

namespace {

// The dungeon flag matters only in target practice, since the other modes have already returned 1.
// A practice player with 20 projectiles gets a store of 20, but 5 in a dungeon.
int ProjectilesFor(GameType gameType, const PlayerInfo& player) {
  constexpr int kInDungeon = 5;
  if (gameType != GameType::TargetPractice) return 1;
  if (DungonManager::Instance().IsDungon) return kInDungeon;
  // An unlimited supply is served one at a time; its count would overflow the store's spare one.
  return player.initedArrowCnt == PlayerInfo::kUnlimited ? 1 : player.initedArrowCnt;
}

const ArrowCfg kProjectile{.ID = 100,
                           .ResourceName = "Arrow",
                           .SkinName = "none",
                           .HeadNodeName = "bone_jiantou",
                           .HeadTailName = "tail_jiantou",
                           .CenterNodeName = "jian"};

}  // namespace

// The members are filled first because the opening show and the load callbacks read them, and a
// callback can run before LoadEquipment returns.
void Shooter::SetPlayer(GameType gameType, std::shared_ptr<PlayerInfo> player, std::shared_ptr<FieldManager> fm,
                        engine::Ref<BaseShootView> view, const corvane::FieldShapeDataDefine& fieldShape,
                        engine::Action<> done) {
  constexpr float kFovWithBanner = 55;
  mFm = std::move(fm);
  baseView = view;
  mCurPlayer = std::move(player);
  OnAttendAnimEnd = std::move(done);
  mEquipLoader = std::make_shared<EquipPrefabLoader>();
  // Off while things load. Set_Load_Status sets it by the player's mode once VisionOk() holds.
  if (mCurPlayer->mode == GameMode::Play) DragProcessor::IsWatchMode = false;
  const bool isPractice = gameType == GameType::TargetPractice;
  // Recorded before the show and the scope can change the cameras, since JumpFieldAttendAnim,
  // OnReset and SwitchToFollowCamera go back to these values.
  original_Fov = isPractice && ContrastTest::persistentBanner ? kFovWithBanner : eyeCamera->fieldOfView;
  original_gun_fov = gunCamera->fieldOfView;

  BeginOpeningShow(gameType);
  HandLike(mCurPlayer->curHand);
  LoadEquipment(EquipType::Arm, StaticObjectManager::goArm, &aimCtrl->Object(), &Shooter::ArmLoaded);
  // The mount is read at this moment. If the arm was reused, ArmLoaded has already pointed it at
  // the arm; if not, ArmLoaded moves the bow over when the arm arrives.
  LoadEquipment(EquipType::Bow, StaticObjectManager::goBow, m_transBowPos, &Shooter::BowLoaded);
  if (isPractice) CrosshairLoaded(StaticObjectManager::goCrossHair);

  const GamePredata& constants = GamePredata::Instance();
  aimCtrl->Init(constants.CameraHorizontalFreeRange.Min, constants.CameraHorizontalFreeRange.Max,
                constants.CameraVerticalFreeRange.Min, constants.CameraVerticalFreeRange.Max, mCurPlayer,
                fieldShape.HumanHorizontalFreeArea, fieldShape.HumanVerticalFreeArea);
  // The store must exist before RequestArrow asks it for the first projectile.
  arrowManager = ArrowManager::getInstance(kProjectile, ProjectilesFor(gameType, *mCurPlayer));
  RequestArrow(&Shooter::ArrowLoaded);
  if (ContrastTest::IsWeaponLevelUp()) armCtrl->InitWeaponParts(mCurPlayer->Weapon()->id);
}

// Actual combat skips the show. Otherwise it plays at once, or, when a guide is shown, as the
// guide panel closes.
void Shooter::BeginOpeningShow(GameType gameType) {
  if (gameType == GameType::ActualCombat) return mFm->JumpAttend();
  const engine::Action<> play{this, [this] {
                                // The panel may close long after this was set up, when the
                                // controller could be gone.
                                if (!IsAlive()) return;
                                mFm->PlayAttend({this, [this](Shoot_Res_Status bits) { JumpFieldAttendAnim(bits); }},
                                                this);
                              }};
  if (!UIManager::ExecuteGuideAni(mCurPlayer->choosenFieldID)) {
    play();
  } else if (View() && View()->guidePanel) {
    View()->guidePanel->OnCloseGuidePanel = play;
  }
}

void Shooter::JumpFieldAttendAnim(Shoot_Res_Status bits) {
  if (!IsAlive()) return;
  // Comes before the status report, because a report with the AttendAnim bit runs OnReady at once.
  eyeCamera->fieldOfView = original_Fov;
  Set_Load_Status(bits);
}

// Hands the object to the given method. A reused object is handed over before this returns, a
// loaded one later, so the arm, bow, crosshair and projectile may arrive in differing orders and
// their callbacks must cope with that.
void Shooter::LoadEquipment(EquipType type, ObjectRef kept, ObjectRef parent, void (Shooter::*loaded)(ObjectRef)) {
  if (StaticObjectManager::activeReused(type)) {
    OrrinUtils::AddChild(kept, parent);
    return (this->*loaded)(kept);
  }
  mEquipLoader->init(type == EquipType::Arm ? "Arm" : "Bow", type);
  mEquipLoader->LoadAsync(parent, {this, [this, loaded](ObjectRef object) {
                                     if (IsAlive()) (this->*loaded)(object);
                                   }});
}

void Shooter::ArmLoaded(ObjectRef arm) {
  Go_Arm = arm;
  setSpecLayer(*arm, "Arm");
  m_transBowPos = arm->FindDeep("weapon_mount");
  // A bow that came first hangs at the old mount and has to move to the one just found.
  if (Go_Bow) MountBow();
  Set_Load_Status(Shoot_Res_Status::Arm_Loaded);
}

// Catches up with whatever arrived earlier: a crosshair and a projectile that are already there
// are attached now.
void Shooter::BowLoaded(ObjectRef bow) {
  Go_Bow = bow;
  bowCtrl = bow->GetOrAdd<Bow>();
  MountBow();
  m_transArrowPos = bow->FindDeep("arrow_root");
  bowCtrl->trans_CrossFire = m_transCrosshairPos;
  if (Go_Crosshair) {
    OrrinUtils::AddChild(Go_Crosshair, m_transCrosshairPos, false);
    Go_Crosshair->SetLocalScale(0.5f);
    Go_Crosshair->SetLocalEuler({0, 180, 0});
  }
  if (Go_Arrow) {
    bowCtrl->arrowObj = Go_Arrow;
    // MountArrow does nothing until arrow_root is known, so a projectile that came before the bow
    // is mounted only here.
    MountArrow(*Go_Arrow);
  }
  Set_Load_Status(Shoot_Res_Status::Bow_Loaded);
}

// May run twice for one bow, from BowLoaded and then from ArmLoaded. Turn and position are
// therefore set anew after each change of parent.
void Shooter::MountBow() {
  OrrinUtils::AddChild(Go_Bow, m_transBowPos);
  Go_Bow->SetLocalEuler({0, -90, -90});
  Go_Bow->SetLocalPosition({});
}

void Shooter::CrosshairLoaded(ObjectRef crosshair) {
  // Without an object the Crosshair_Loaded bit is not reported.
  if (!crosshair) return;
  Go_Crosshair = crosshair;
  OrrinUtils::AddChild(crosshair, m_transCrosshairPos, false);
  StaticObjectManager::UpdateCrosshairPos(*crosshair);
  crosshairCtrl = crosshair->Get<CrosshairObject>();
  using State = CrosshairsMonitor::CrossHairStateType;
  crossHairMonitor->SetCrossHairState(HasMachineGun() ? State::Show : State::Hide);
  InitCrosshairState();
  // This point is the aim itself: SightLine and Fire both draw their line from the eye through it.
  m_transScopePos = crosshair->FindDeep("cross_center");
  Set_Load_Status(Shoot_Res_Status::Crosshair_Loaded);
}

void Shooter::RequestArrow(void (Shooter::*loaded)(engine::Ref<ArrowObject>)) {
  arrowManager->getArrow({this, [this, loaded](engine::Ref<ArrowObject> arrow) {
                            if (IsAlive()) (this->*loaded)(arrow);
                          }});
}

// Serves the first projectile and those requested by getNewArrow. The bow may still be missing;
// BowLoaded then makes the link and mounts it.
void Shooter::ArrowLoaded(engine::Ref<ArrowObject> arrow) {
  Go_Arrow = arrow;
  if (bowCtrl) bowCtrl->arrowObj = arrow;
  MountArrow(*arrow);
  arrowFxMgr->preLoadWhenArrowOK();
  if (arrow->shadowTarget) arrow->shadowTarget->trackMoving();
  Set_Load_Status(Shoot_Res_Status::Arrow_Loaded);
}

void Shooter::MountArrow(ArrowObject& arrow) const {
  if (!m_transArrowPos) return;
  OrrinUtils::AddChild(&arrow.Object(), m_transArrowPos, false);
  setSpecLayer(arrow.Object(), "Arrow");
  arrow.Object().SetLocalEuler(ArrowObject::DISPLAY_ROT);
  arrow.Object().SetLocalPosition({});
}

// Adds the bits to those reported before and runs whatever has become possible. It is called again
// for later projectiles, so each step here must bear repeating.
void Shooter::Set_Load_Status(Shoot_Res_Status bits) {
  loadStatus = Shoot_ResCls::set(loadStatus, bits);
  // Looks at the bits gathered so far, so the idle pose is also played again by later reports
  // while arm and bow stay loaded.
  if (Shoot_ResCls::check(loadStatus, Shoot_ResCls::set(Shoot_Res_Status::Arm_Loaded, Shoot_Res_Status::Bow_Loaded))) {
    PlayBowAnimation(Bow_Anim::idle);
  }
  if (VisionOk()) {
    aimCtrl->eye = &eyeCamera->Object();
    // Set once. The lambda captures the player and not this controller, so it reads the hand
    // without going through the controller.
    if (!aimCtrl->curHandLike) aimCtrl->curHandLike = [player = mCurPlayer] { return player->curHand; };
    if (aimCtrl->scope && m_transScopePos) aimCtrl->scope = m_transScopePos;
    aimCtrl->targetMgr = TargetMgr();
    DragProcessor::IsWatchMode = mCurPlayer->mode == GameMode::Watch;
  }
  // Tests the new bits, not the gathered ones. Otherwise each new projectile would start the
  // battle again through OnReady.
  if (Shoot_ResCls::check(bits, Shoot_Res_Status::AttendAnim)) OnReady();
}

// Both ways end in OnShootReady: directly, or after 2.5 seconds and the guide panel when this
// level has a guide.
void Shooter::OnReady() {
  constexpr float kGuideDelay = 2.5f;
  const int level = mCurPlayer->choosenFieldID;
  if (UIManager::isGuideVersion && UIManager::ExecuteGuideAni(level)) {
    engine::Tween::Delay(this, kGuideDelay, [this] {
      if (IsAlive() && View()) View()->CreatGuidePanel(true, {this, [this] { OnShootReady(); }});
    });
  } else {
    OnShootReady();
  }
  if (UIManager::openTargetFlash(level)) TargetMgr()->PlayFlashAni();
}

// The waits add up. A weapon given for the level holds the player back 2 seconds and a timed
// battle 3, so both together make 5 and neither makes 0.
void Shooter::OnShootReady() {
  constexpr float kWeaponGiftSeconds = 2;
  constexpr float kCountInSeconds = 3;
  constexpr int kItemIsWeapon = 2;
  const bool isGivenWeapon =
      RewardRandomInfo::CheckReward(mCurPlayer->choosenFieldID) == LotteryResults::RewardWeapon ||
      (ContrastTest::IsUseLevelItem() && View() && View()->GetUseItemState() == kItemIsWeapon);
  const float delay = (isGivenWeapon ? kWeaponGiftSeconds : 0) + (mCurPlayer->IsTimed() ? kCountInSeconds : 0);
  corvane::Game::DelayedCall(
      this,
      [this] {
        if (IsAlive()) SetStatusIdle();
      },
      delay);
  // Called without waiting for the delay above, so the opening counts as over while the weapon is
  // still not idle.
  OnAttendAnimEnd();
  DragProcessor::allowMoveInShoot = HasShotgun();
}

// After a miss the answer rests on the order of HitObjectType: None and the kinds that come after
// Target give true. After a hit, it is true only if the target that lookAtTarget stored on the
// projectile is penetrative.
bool Shooter::getNewOrResetArrow(bool hitted, EnvMaterials missTag, HitObjectType objType) const {
  if (!hitted) return objType == HitObjectType::None || objType > HitObjectType::Target;
  const auto target = Go_Arrow ? Go_Arrow->final_to : nullptr;
  return target && target->Has(TargetAttribs::IsPenetrative);
}

void Shooter::resetPreArrow() {
  // Otherwise getNewOrResetArrow could judge a later hit by the previous shot's target.
  if (Go_Arrow) Go_Arrow->final_to = nullptr;
  if (!HasMachineGun()) engine::Bus::Broadcast("REUSE_BULLET");
}

void Shooter::getNewArrow() {
  Clear_Load_Status(Shoot_Res_Status::Arrow_Loaded);
  // Emptied before the request, since the answer may come at once and would then be wiped out.
  // BowShootAnim waits while this is empty.
  Go_Arrow = nullptr;
  RequestArrow(&Shooter::ArrowLoaded);
}
