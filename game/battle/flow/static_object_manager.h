#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/base/lifetime.h"
#include "engine/routine/routine.h"
#include "game/battle/records/battle_enums.h"
#include "game/core/types/match_types.h"

namespace engine {
class SceneLoad;
class SceneObject;
}  // namespace engine

namespace corvane {
struct FieldShapeDataDefine;
struct LevelDefine;
}  // namespace corvane

/// The way into a battle field. It keeps the arms, the weapon holder and the crosshair from one battle to the next.
class StaticObjectManager {
 public:
  enum class CacheStatus { Create, Cached };

  /// Enters the level that the match parameters describe. When that fails, at once or while the field loads, the
  /// failure is logged and the player is back in the lobby with a short message.
  static void LoadBattleField(int levelId, GameType gametype);
  static engine::Routine LoadFieldBeforeJumpScene(int loadMethod, std::string shapeRscName, int weaponId,
                                                  GlobalTypes::WeaponType weaponType,
                                                  const corvane::LevelDefine* curLevel);
  /// Runs `LoadFieldBeforeJumpScene` on a host that outlasts the scenes it replaces.
  static void StartFieldLoad(int loadMethod, std::string shapeRscName, int weaponId, GlobalTypes::WeaponType weaponType,
                             const corvane::LevelDefine* curLevel);
  /// From the start of a field's load until its rig is in place and the loading screen goes.
  static bool IsLoadingBattle() { return static_cast<bool>(fieldLoad); }
  /// The same for a level editor, which keeps its field and names the weapon's model itself.
  static engine::Routine LoadFieldBeforeJumpSceneForEditor(int loadMethod, std::string shapeRscName,
                                                           std::string weaponSrc, GlobalTypes::WeaponType weaponType,
                                                           const corvane::LevelDefine* curLevel);
  /// Loads `goField` behind the loading screen: from a template (method 0), a bundle (2) or a scene (any other).
  static engine::Routine PreLoadField(int method, std::string shootSceneName);
  /// The same without the loading screen.
  static engine::Routine preLoadField(const corvane::FieldShapeDataDefine* fieldShapeCfg);

  /// Replaces the weapon in hand. The callback hears false while another swap is running.
  static engine::Routine SwapWeapon(int weaponId, bool isRewardWeapon, bool showGunPower,
                                    engine::Action<bool> callback);

  /// Activates the kept arms or weapon holder, and says whether there was one.
  static bool activeReused(EquipType type);
  /// Takes the arms and the weapon holder out of the scene, so that the next battle can use them.
  static void safeReuse();
  /// Lets go of the field that was loaded last.
  static void safeFree();
  /// Gives a crosshair the placement of the weapon in hand.
  static void UpdateCrosshairPos(engine::SceneObject& crosshairTrans);
  /// Lets `loadScene` take over, if there is one.
  static void CanAllowSceneActivation();

  /// A scene load that is held back.
  static inline std::shared_ptr<engine::SceneLoad> loadScene;
  static inline std::string preSceneName;
  static inline engine::Ref<engine::SceneObject> goField;
  static inline engine::Ref<engine::SceneObject> goArm;
  static inline engine::Ref<engine::SceneObject> goBow;
  static inline engine::Ref<engine::SceneObject> goCrossHair;
  /// By weapon id, for the length of a battle.
  static inline std::map<int, engine::Ref<engine::SceneObject>> muzzleEffectDic;
  static inline std::map<int, engine::Ref<engine::SceneObject>> muzzleBulletEffectDic;
  static inline CacheStatus cacheStatus = CacheStatus::Create;
  static inline bool isSwaping = false;

 private:
  static void StartBattleField(int levelId, GameType gametype);

  static inline engine::RoutineHandle fieldLoad;
};
