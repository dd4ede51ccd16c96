#include "game/battle/flow/static_object_manager.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/asset/resources.h"
#include "engine/base/log.h"
#include "engine/message/bus.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "game/battle/aiming/aim_controller.h"
#include "game/battle/camera/local_move_camera.h"
#include "game/battle/flow/battle_read_ahead.h"
#include "game/battle/flow/equip_loaders.h"
#include "game/battle/flow/shoot.h"
#include "game/battle/items/level_item_manager.h"
#include "game/battle/projectile/arrow_manager.h"
#include "game/battle/projectile/arrow_object.h"
#include "game/battle/records/player_info.h"
#include "game/battle/shooter/shooter.h"
#include "game/battle/view/shoot_view.h"
#include "game/battle/weapons/archery_adapter.h"
#include "game/battle/weapons/arm_controller.h"
#include "game/battle/weapons/hand_poses.h"
#include "game/core/core.h"
#include "game/core/game.h"
#include "game/core/global.h"
#include "game/core/loading/res_loader_mgr.h"
#include "game/core/local_data/player_proxy.h"
#include "game/core/scene_name.h"
#include "game/core/tasks/coroutine_hosts.h"
#include "game/core/utils/orrin_utils.h"
#include "game/core/utils/prvent_multiple_call.h"
#include "game/data/attributes/attribute_sources.h"
#include "game/data/save/player.h"
#include "game/data/state/global_data_source.h"
#include "game/data/tables/data_manager.h"
#include "game/data/tables/game_predata.h"
#include "game/hud/ammo/magazine_clip_controller.h"
#include "game/modes/dungeon/dungon_manager.h"
#include "game/targets/conditions/condition_manager.h"
#include "game/ui/kit/language_label.h"
#include "game/ui/system/loading_view.h"
#include "game/ui/toasts/alert_tips.h"

namespace {

using Qel::Loader::ResLoaderMgr;
using Kept = StaticObjectManager;
using ObjectRef = engine::Ref<engine::SceneObject>;

constexpr int kFieldFromTemplate = 0;
constexpr int kFieldFromBundle = 2;
constexpr float kFieldLoadDelay = 1;
/// The levels, and the swaps, that use a weapon's wide placement of the crosshair.
constexpr int kWideLevelFov = 70;
constexpr float kWideCameraFov = 80;
constexpr std::string_view kRigWithHands = "UnPack/ShootSceneHasHands";

void ShowLoadingScreen(bool shown) { engine::Bus::Broadcast("LoadingProgress", shown); }

void KeepField(const ResLoaderMgr::AnyAsset& asset, const std::string& name) {
  Kept::goField = asset.As<engine::ObjectTemplate>()->Instantiate();
  Kept::goField->SetName(name);
  Kept::goField->KeepAcrossScenes();
}

engine::Routine LoadField(int method, std::string name) {
  Kept::safeFree();
  if (method == kFieldFromTemplate) {
    const auto arrived = [](auto asset, const std::string&, const std::string& reported) {
      KeepField(asset, reported);
    };
    co_await ResLoaderMgr::Instance().LoadAsync("UnPack/" + name, {}, Qel::Loader::kBuiltIn, {}, {nullptr, arrived});
  } else if (method == kFieldFromBundle) {
    const std::string path = "BG/" + name;
    ResLoaderMgr::AssetNames wanted;
    if (const auto asset = OrrinUtils::findAssetName(path, '@')) wanted = std::vector{*asset};
    const auto arrived = [](const auto& assets, const std::string& reported) { KeepField(assets.at(0), reported); };
    co_await ResLoaderMgr::Instance().LoadAssetsAsync(path, wanted, {nullptr, arrived});
  } else {
    co_await engine::Scenes::LoadAcrossFrames(name);
    Kept::goField = engine::Scenes::Find("GoField");
    OrrinUtils::JumpToScene(QelCore::Core::GameFSM, Kept::preSceneName, engine::Scenes::ActiveName());
  }
}

/// Fills one of the manager's slots in the background, unless it is filled.
void LoadKept(ObjectRef& slot, std::string_view name, EquipType type) {
  if (slot) return;
  EquipPrefabLoader loader;
  loader.init(name, type);
  loader.LoadAsync(nullptr, {nullptr, [&slot](ObjectRef loaded) {
                               loaded->KeepAcrossScenes();
                               slot = loaded;
                             }});
}

void LoadArmAndHolder() {
  LoadKept(Kept::goArm, "Arm", EquipType::Arm);
  LoadKept(Kept::goBow, "Bow", EquipType::Bow);
}

bool EquipmentIsLoaded() { return Kept::goArm && Kept::goBow && Kept::goCrossHair; }

engine::Ref<ArmController> MakeWeapon(const std::string& source) { return engine::Spawn(source)->Get<ArmController>(); }

std::string CrosshairName(GlobalTypes::WeaponType type, std::string_view weaponsOwn) {
  if (IsShotgun(type)) return "CrosshairShotgun";
  if (type == GlobalTypes::WeaponType::Machinegun) return "Crosshair_SubmachineGun";
  return std::string(weaponsOwn.empty() ? "Crosshair" : weaponsOwn);
}

/// Loads the crosshair of that name in place of any other. False when it is the one that is kept already.
bool ReplaceCrosshair(const std::string& name) {
  if (Kept::goCrossHair && Kept::goCrossHair->Name() == name + "(Clone)") return false;
  if (Kept::goCrossHair) Kept::goCrossHair->DestroyNow();
  LoadKept(Kept::goCrossHair, name, EquipType::Crosshair);
  return true;
}

void CopyCrosshairPlacement(const ArmController& arm, bool wide) {
  GamePredata::Instance().CrosshairTrans = {wide ? arm.crosshairPosition80 : arm.crosshairPosition50,
                                            arm.crosshairRotation, wide ? arm.crosshairScale80 : arm.crosshairScale50};
}

engine::Ref<Shooter> MakeRig(std::string_view path, const corvane::LevelDefine& level) {
  const ObjectRef rig = engine::Spawn(path);
  rig->SetLocalPosition({level.posX, level.posY, level.posZ});
  rig->SetLocalEuler({level.rotX, level.rotY, level.rotZ});
  const engine::Ref<Shoot> shoot = rig->Get<Shoot>();
  shoot->Init(GameType::TargetPractice);
  const engine::Ref<Shooter> shooter = shoot->mTranShooter->Get<Shooter>();
  shooter->camTrack->SetOriginalPos();
  return shooter;
}

void Link(Shooter& shooter, ArmController& arm) {
  shooter.armCtrl = &arm;
  arm.mShooter = &shooter;
}

void HandOverArms(Shooter& shooter, ArmController& arm, int weaponId, bool isPickUp) {
  arm.SetArmAnimator(shooter.aimCtrl->armAnimator, weaponId, shooter.aimCtrl->rightHandleTransform, isPickUp);
}

/// For a weapon that brings its own arms.
void MountBeforeEye(Shooter& shooter, engine::SceneObject& weapon) {
  constexpr float kScale = 5;
  weapon.SetParent(&shooter.aimCtrl->Object());
  weapon.ResetLocalPose();
  weapon.SetLocalPosition({0, -8.5f, 1.6f});
  weapon.SetLocalScale(kScale);
}

/// False when the weapon is not made for the rig's hands.
bool MountInHands(Shooter& shooter, engine::SceneObject& weapon) {
  const auto grip = weapon.GetInChildren<AutoHandlePositionHandleData>();
  if (!grip) return false;
  grip->Object().SetParent(&shooter.aimCtrl->armAnimator->Object());
  grip->Object().ResetLocalPose();
  return true;
}

void SlideUp(engine::SceneObject& weapon) {
  constexpr float kOutOfSight = -20;
  constexpr float kSeconds = 0.3f;
  const engine::Vec3 rest = weapon.LocalPosition();
  weapon.SetLocalPosition({rest.x, kOutOfSight, rest.z});
  engine::Tween::MoveLocalY(&weapon, rest.y, kSeconds);
}

bool BringsTemporaryWeapon() {
  return std::ranges::any_of(Qel::Data::PlayerProxy::Instance().param.levelItemIDList, [](int id) {
    const corvane::LevelItemDefine* item = Tables().GetLevelItemByID(id);
    return item && IsTemporaryWeapon(Constants::LevelItemType{item->itemType});
  });
}

void Park(const ObjectRef& equipment) {
  equipment->SetParent(nullptr);
  equipment->ResetLocalPose();
  equipment->KeepAcrossScenes();
  equipment->SetActive(false);
}

void DestroyProjectiles(const ObjectRef& holder) {
  std::vector<ObjectRef> found;
  OrrinUtils::FindChilds(holder, "Arrow", found);
  for (const ObjectRef& arrow : found) {
    if (const auto projectile = arrow->Get<ArrowObject>()) projectile->bRef = false;
    arrow->Destroy();
  }
}

/// Keeps `isSwaping` set for as long as it lives, so that a swap that is cut short cannot block all later ones.
struct SwapLock {
  SwapLock() { Kept::isSwaping = true; }
  ~SwapLock() { Kept::isSwaping = false; }
};

engine::Ref<ArmController> ReplaceWeapon(Shooter& shooter, int weaponId) {
  if (shooter.armCtrl) shooter.armCtrl->Object().DestroyNow();
  const engine::Ref<ArmController> arm = MakeWeapon(ArmController::GetWeaponSrc(weaponId));
  if (!MountInHands(shooter, arm->Object())) {
    MountBeforeEye(shooter, arm->Object());
    SlideUp(arm->Object());
  }
  Link(shooter, *arm);
  HandOverArms(shooter, *arm, weaponId, true);
  shooter.InitScopeCam(weaponId);
  CopyCrosshairPlacement(*arm, shooter.eyeCamera->fieldOfView == kWideCameraFov);
  arm->LoadMuzzleEffect(weaponId);
  arm->InitWeaponParts(weaponId);
  shooter.InitScopeCam(weaponId);
  return arm;
}

/// Takes the player back to the lobby, the level entry open again, and says why in the log and, briefly, on screen.
void GiveUpBattle(int levelId, std::string_view reason) {
  engine::LogError("The battle of level {} could not be loaded, so the lobby is shown again: {}", levelId, reason);
  ShowLoadingScreen(false);
  PrventMultipleCall::reset();
  Kept::safeReuse();
  Kept::safeFree();
  // Once the loading screen has gone, so that the message is seen.
  const auto tell = [] {
    corvane::Game::WaitCallUntil(
        nullptr,
        [] {
          const auto loading = engine::Scenes::FindFirst<LoadingView>();
          return !loading || !loading->IsShowing();
        },
        [] { AlertTips::ShowTips(Translated("THE LEVEL COULD NOT BE LOADED")); });
  };
  if (engine::Scenes::ActiveName() == SceneName::GameScene) return tell();
  engine::Tween::CancelAll();
  ResLoaderMgr::Instance().LoadSceneAsync(SceneName::GameScene, Qel::Loader::ResCacheMode::Prefab, {},
                                          {nullptr, [tell](const std::string&) { tell(); }});
}

std::string Reason(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "an unknown exception";
  }
}

/// Runs a battle's loading in place of the scheduler, moment by moment as the scheduler would, so that a failure
/// anywhere in it returns the player to the lobby instead of leaving the loading screen up for good.
engine::Routine GiveUpOnFailure(engine::Routine load, int levelId) {
  std::exception_ptr failure;
  const auto step = [&] {
    try {
      load.Resume();
    } catch (...) {
      failure = std::current_exception();
    }
  };
  step();
  while (!failure && !load.IsFinished()) {
    const engine::Wait::Moment moment = load.Moment();
    co_await engine::Wait{moment};
    if (load.IsDue(moment)) step();
  }
  if (failure) GiveUpBattle(levelId, Reason(failure));
}

}  // namespace

void StaticObjectManager::LoadBattleField(int levelId, GameType gametype) {
  try {
    StartBattleField(levelId, gametype);
  } catch (...) {
    GiveUpBattle(levelId, Reason(std::current_exception()));
  }
}

void StaticObjectManager::StartBattleField(int levelId, GameType gametype) {
  Global::SetCurrLevel(levelId);
  if (gametype == GameType::ActualCombat) return;
  const corvane::LevelDefine* level = Tables().GetLevelByID(levelId);
  const corvane::FieldDataDefine* field = Tables().GetFieldDataByID(levelId);
  if (!level || !field) throw std::runtime_error(fmt::format("There is no level {}", levelId));
  const corvane::FieldShapeDataDefine& shape = *Tables().GetFieldShapeDataByID(field->FieldShapeID);

  const GlobalTypes::WeaponType fitted{level->fittedWeapon};
  corvane::WeaponAttributeData::Instance().currentUseWeaponType = fitted;
  GlobalDataSource::Instance().gameType = GlobalTypes::GameType{level->gameType};
  ConditionManager::Instance().InitCondition(Tables().GetLevelConditionByID(levelId));
  const corvane::Player& save = corvane::Player::Instance();
  const int weaponId =
      DungonManager::Instance().IsDungon ? save.GetDungonUsedWeapon(fitted) : save.GetWeaponInUse(fitted);
  StartFieldLoad(shape.LoadMethod, shape.ResourceName, weaponId, fitted, level);
}

void StaticObjectManager::StartFieldLoad(int loadMethod, std::string shapeRscName, int weaponId,
                                         GlobalTypes::WeaponType weaponType, const corvane::LevelDefine* curLevel) {
  fieldLoad = CoroutineProvider::Instance().Start(
      GiveUpOnFailure(LoadFieldBeforeJumpScene(loadMethod, std::move(shapeRscName), weaponId, weaponType, curLevel),
                      Global::currLevel()));
}

engine::Routine StaticObjectManager::LoadFieldBeforeJumpScene(int loadMethod, std::string shapeRscName, int weaponId,
                                                              GlobalTypes::WeaponType weaponType,
                                                              const corvane::LevelDefine* curLevel) {
  cacheStatus = CacheStatus::Create;
  co_await PreLoadField(loadMethod, shapeRscName);
  // Once the field has replaced the last scene, whose pages are then let go. They are read while the rest loads.
  ShootView::PreloadPages();
  LoadArmAndHolder();
  co_await engine::NextFrame();
  const engine::Ref<ArmController> arm = MakeWeapon(ArmController::GetWeaponSrc(weaponId));
  const int weaponInUse = corvane::Player::Instance().GetWeaponInUse(weaponType);
  arm->LoadMuzzleEffect(weaponInUse);
  CopyCrosshairPlacement(*arm, curLevel->fov == kWideLevelFov);
  ReplaceCrosshair(CrosshairName(weaponType, arm->crosshairName));
  // The programs that the field and the weapon are drawn with are compiled while they are nearly all that is held,
  // before the battle's pages come and long before the frames that first draw them; not in the frame that replaced
  // the last scene, which has enough to do, and over frames of their own, the first beside the weapon's. The bullet
  // is made only once the battle starts, but the camera that follows a shot shows its model where the fog reaches, as
  // no model of the field is drawn: that model's programs are compiled with theirs, and it is drawn under the screen.
  co_await engine::Graphics::PrepareViewsOverFrames({ArcheryAdapter::BulletModel()});
  // The rig, its root panel and the targets are read in the frames that wait for the equipment, a frame each, so that
  // the frame that makes them, the slowest under the loading screen, only makes them.
  engine::Resources::Load<engine::ObjectTemplate>(kRigWithHands);
  co_await engine::NextFrame();
  Shoot::ReadRootPanelAhead();
  co_await ReadTargetsAhead(curLevel);
  co_await engine::Until(EquipmentIsLoaded);

  const engine::Ref<Shooter> shooter = MakeRig(kRigWithHands, *curLevel);
  Link(*shooter, *arm);
  HandOverArms(*shooter, *arm, weaponId, !BringsTemporaryWeapon());
  shooter->InitScopeCam(weaponInUse);
  if (!MountInHands(*shooter, arm->Object())) MountBeforeEye(*shooter, arm->Object());
  ShowLoadingScreen(false);
}

engine::Routine StaticObjectManager::LoadFieldBeforeJumpSceneForEditor(int loadMethod, std::string shapeRscName,
                                                                       std::string weaponSrc,
                                                                       GlobalTypes::WeaponType weaponType,
                                                                       const corvane::LevelDefine* curLevel) {
  cacheStatus = goField ? CacheStatus::Cached : CacheStatus::Create;
  if (goField) {
    goField->SetActive(true);
  } else {
    co_await PreLoadField(loadMethod, shapeRscName);
  }
  LoadArmAndHolder();
  const engine::Ref<ArmController> arm = MakeWeapon(weaponSrc);
  const int weaponInUse = corvane::Player::Instance().GetWeaponInUse(weaponType);
  arm->LoadMuzzleEffect(weaponInUse);
  CopyCrosshairPlacement(*arm, curLevel->fov == kWideLevelFov);
  ReplaceCrosshair(IsShotgun(weaponType) ? "CrosshairShotgun" : "Crosshair");
  co_await engine::Until(EquipmentIsLoaded);

  const engine::Ref<Shooter> shooter = MakeRig("UnPack/ShootScene", *curLevel);
  Link(*shooter, *arm);
  shooter->InitScopeCam(weaponInUse);
  MountBeforeEye(*shooter, arm->Object());
  ShowLoadingScreen(false);
}

engine::Routine StaticObjectManager::PreLoadField(int method, std::string shootSceneName) {
  preSceneName = engine::Scenes::ActiveName();
  // The cover goes up a few frames later, once its pages are read, while the lobby goes on moving.
  if (!LoadingView::ReadPagesAhead()) co_await engine::Until(LoadingView::ReadPagesAhead);
  ShowLoadingScreen(true);
  co_await engine::Seconds(kFieldLoadDelay);
  co_await LoadField(method, shootSceneName);
}

engine::Routine StaticObjectManager::preLoadField(const corvane::FieldShapeDataDefine* fieldShapeCfg) {
  co_await engine::Seconds(kFieldLoadDelay);
  preSceneName = engine::Scenes::ActiveName();
  co_await LoadField(fieldShapeCfg->LoadMethod, fieldShapeCfg->ResourceName);
}

engine::Routine StaticObjectManager::SwapWeapon(int weaponId, bool isRewardWeapon, bool,
                                                engine::Action<bool> callback) {
  if (isSwaping) {
    callback(false);
    co_return;
  }
  {
    const SwapLock lock;
    const auto view = engine::Scenes::FindFirst<ShootView>();
    co_await engine::NextFrame();
    if (!view) co_return;
    const engine::Ref<Shooter> shooter = view->shooter;
    const engine::Ref<ArmController> arm = ReplaceWeapon(*shooter, weaponId);
    const corvane::WeaponDefine* row = Tables().GetWeaponByid(weaponId);
    if (ReplaceCrosshair(CrosshairName(GlobalTypes::WeaponType{row->weaponType}, arm->crosshairName))) {
      co_await engine::Until([] { return static_cast<bool>(goCrossHair); });
      if (!view) co_return;
      shooter->CrosshairLoaded(goCrossHair);
    } else {
      shooter->InitCrosshairState();
      UpdateCrosshairPos(*goCrossHair);
    }
    view->CurPlayer().SetWeapon(row);
    view->clipController->OnChangeWeapon(view->CurPlayer(), isRewardWeapon);
  }
  callback(true);
}

bool StaticObjectManager::activeReused(EquipType type) {
  const ObjectRef kept = type == EquipType::Arm ? goArm : type == EquipType::Bow ? goBow : nullptr;
  if (kept) kept->SetActive(true);
  return static_cast<bool>(kept);
}

void StaticObjectManager::safeReuse() {
  if (goBow) {
    DestroyProjectiles(goBow);
    Park(goBow);
  }
  if (goArm) Park(goArm);
  ArrowManager::clearInstance();
}

void StaticObjectManager::safeFree() {
  const ObjectRef field = std::exchange(goField, nullptr);
  if (field && field->SceneName().empty()) field->Destroy();
}

void StaticObjectManager::UpdateCrosshairPos(engine::SceneObject& crosshairTrans) {
  const TransformCross& placement = GamePredata::Instance().CrosshairTrans;
  crosshairTrans.SetLocalPosition(placement.position);
  crosshairTrans.SetLocalEuler(placement.rotation);
  crosshairTrans.SetLocalScale(placement.scale);
}

void StaticObjectManager::CanAllowSceneActivation() {
  if (!loadScene) return;
  loadScene->SetHeld(false);
  OrrinUtils::JumpToScene(QelCore::Core::GameFSM, preSceneName, engine::Scenes::ActiveName());
}
