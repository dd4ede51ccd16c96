/*
 * Collects the fixed values, resource paths and asset names that screens and battle code refer to,
 * so that they are written down once. Answers that depend on a tag, a level or the device are
 * functions; the rest are compile-time constants, which need no definition in a source file. The
 * texts are views of string literals, so they stay valid for the whole run. The compiler does not
 * check that an asset of a given name exists, so a changed text has to be matched by the asset.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/base/enum_names.h"
#include "game/core/types/ui_types.h"

namespace Ludra {

/// The paths, names and numbers that the screens and the battle share.
struct GlobalConstans {
  /// Where the templates and atlases are found. Empty for a tag that has no template.
  static std::string uiPathDic(UITag tag);
  // Works like uiPathDic but without a table of exceptions: the tag's name is the template's name,
  // apart from UpgradeEffect, which lies outside the template folder.
  static std::string PrefabPathDic(PrefabTag tag);
  // The enumerator's name is part of the path, so renaming an atlas in the enum means renaming its
  // file too.
  static std::string uiAtlasPathDic(UIAtlas atlas) { return "SpriteAtlas/" + engine::EnumName(atlas); }

  /// Whether targets have weak spots on the present level.
  static bool HasVulnerability();
  /// The level at which the first hunt opens.
  static int minAnimalOpenLevel();
  /// The first level, and the first hunt, that may show adverts.
  static int normalLevelADOpen();
  // While the switch is on, this is an id such as 10005, not a small level number, so it must not
  // be compared with the value for normal levels.
  static int animalLevelADOpen();
  /// How many animals that no condition asks for this device can afford. Worked out once.
  static int noNecessaryAnimalCount();

  // The text differs from the constant's name, so comparisons should go through the constant.
  static constexpr std::string_view AnimalTag = "target";
  // Deduced as a std::array of ten ints, so adding an id changes the type. The ids have gaps,
  // 10003 and 10008 among them, so membership needs a search and not a range check.
  static constexpr std::array LieDownAnimalIDs = {10000, 10001, 10002, 10004, 10005, 10006, 10007, 10011, 10012, 10020};
  static constexpr int OneChapterLevelCount = 30;
  static constexpr float LoadingDuring = 4;
  static constexpr float noEvaluateBtnOffsetY = 100;
  static constexpr float RunGlobalPowerDirectionOffsetX = 0.15f;
  // Two thousand times the speed for a hit, so the two are not interchangeable: a distance of 200
  // takes 2 units of time at 100, but a thousandth of one at 200000.
  static constexpr float ShootMissBulletSpeed = 200000;
  static constexpr float ShootTargetBulletSpeed = 100;
  static constexpr float CloseShootRange = 20;
  static constexpr int OpenRecommendlevel = 20;
  static constexpr int PopOpenLevel = 10;
  // An id and not a flag, whatever the name suggests: used as a condition by itself it would be
  // true at all times. The same id also appears in LieDownAnimalIDs.
  static constexpr int CanUseThermal = 10007;
  static constexpr int adGiveGold = 500;
  static constexpr int BulletValue = 10;
  // This and the next two are layer numbers, not bit masks. A test against a mask needs a shift
  // first: 1 << 14 is 16384.
  static constexpr int GroundLayer = 14;
  static constexpr int WaterLayer = 27;
  static constexpr int VisceraLayer = 28;
  // This and the next are ratios without a unit, to be applied to some other value, unlike the
  // bullet speeds above.
  static constexpr float BulletUniformSpeedRatio = 0.2f;
  static constexpr float BulletaccelerateTimeRatio = 0.6f;
  static constexpr float ArrowRotateSpeed = 0.2f;
  // The level itself is included, since HasVulnerability compares with >=. It has no effect while
  // the ContrastTest limit is off.
  static constexpr int OpenVulnerabilityLevel = 6;
  static constexpr float ChangePointDis = 10;
  static constexpr float waitRewardADTime = 3;
  static constexpr int dayCounterSeparateCount = 7;
  static constexpr int passLevelEventLimit_normal = 50;
  static constexpr int passLevelEventLimit_animal = 30;
  static constexpr float CircleUIDiameter = 83;
  // Width and height are equal, so a camera that draws into such a texture needs an aspect of 1.
  // At four bytes a pixel, 1024 by 1024 takes 4 MiB, and doubling both sides takes four times
  // that.
  static constexpr int renderTextureWidth = 1024;
  static constexpr int renderTextureHeight = 1024;
  // A whole number, unlike LoadingDuring, waitRewardADTime and settlementUITime: dividing it by
  // the integer 2 gives 1, not 1.5.
  static constexpr int DANGERDuration = 3;
  static constexpr float settlementUITime = 12;

  // Paths.
  static constexpr std::string_view BattleRewardCameraPrefab = "NEW_Prefabs/UIObjectCamera";
  // The {0} has to be filled in before loading: 7 gives "Weapon/WeaponAward/7".
  static constexpr std::string_view BattleRewardGunPath = "Weapon/WeaponAward/{0}";
  // Same placeholder but another folder, so a weapon that is loaded through both paths needs a
  // prefab in each.
  static constexpr std::string_view WeaponUpgradeGunPath = "Weapon/WeaponPrefabBackpack/{0}";
  // The template folder is written out in this path and its neighbours, while uiPathDic adds it by
  // itself. Moving the templates means changing both places.
  static constexpr std::string_view SplashPrefabPath = "NEW_Prefabs/LoadingPanel_EN";
  static constexpr std::string_view SplashFingerGuidePath = "NEW_Prefabs/FingerGuide";
  static constexpr std::string_view bloodLoadPath = "Prefabs/Effect/Blood_01";
  // The two arguments follow each other without a separator: "Blood_" and "01" give the same path
  // as bloodLoadPath.
  static constexpr std::string_view effectPrefix = "Prefabs/Effect/{0}{1}";

  // Prompts and layers.
  static constexpr std::string_view noADTip = "PLEASE RETRY IT LATER";
  static constexpr std::string_view TimerLevelPassTip = "This level has been passed";
  // A layer by name, where GroundLayer and its neighbours are numbers, so the two kinds cannot be
  // swapped in a call.
  static constexpr std::string_view LayerJvJiao = "JvJiao";
  static constexpr std::string_view LayerWall = "Wall";

  // Sounds.
  static constexpr std::string_view SE_CHANGEWEAPON = "SE_CHANGEWEAPON";
  // Among the sounds, constant and text are spelled alike, down to the case, with Gun_Pistol_Fire
  // as the exception.
  static constexpr std::string_view SE_LIPAO = "SE_LIPAO";
  static constexpr std::string_view SE_ROLL = "SE_ROLL";
  static constexpr std::string_view SE_ROLL_STOP = "SE_ROLL_STOP";
  static constexpr std::string_view SE_PITH_ON = "SE_PITH_ON";
  static constexpr std::string_view SE_RESULT_WIN = "SE_RESULT_WIN";
  static constexpr std::string_view SE_SCORE_SHOW = "SE_SCORE_SHOW";
  static constexpr std::string_view SE_STAR = "SE_STAR";
  static constexpr std::string_view SE_SETTLE_START = "SE_SETTLE_START";
  static constexpr std::string_view SE_GAUGE = "SE_GAUGE";
  static constexpr std::string_view SE_TYPEWRITEING = "SE_TYPEWRITEING";
  static constexpr std::string_view SE_RESULT_TROPHY = "SE_RESULT_TROPHY";
  static constexpr std::string_view SE_BINGOBOARD = "SE_BINGOBOARD";
  static constexpr std::string_view UI_BUTTON = "UI_BUTTON";
  static constexpr std::string_view SE_GETCURRENCY = "SE_GETCURRENCY";
  static constexpr std::string_view SE_OPEN_BOX = "SE_OPEN_BOX";
  static constexpr std::string_view UI_TURN_OUT = "UI_TURN_OUT";
  static constexpr std::string_view UI_TIMERACE_ENTRYFEE = "UI_TIMERACE_ENTRYFEE";
  static constexpr std::string_view wep_insert_bul = "wep_insert_bul";
  static constexpr std::string_view gun_S686_open = "gun_S686_open";
  static constexpr std::string_view gun_S686_close = "gun_S686_close";
  static constexpr std::string_view clip_sidefront = "clip_sidefront";
  static constexpr std::string_view SE_READY = "SE_READY";
  static constexpr std::string_view SE_GOLDMEDALCLEAR = "SE_GOLDMEDALCLEAR";
  static constexpr std::string_view UI_LEVELUP = "UI_LEVELUP";
  static constexpr std::string_view UI_STAGE_INFO = "UI_STAGE_INFO";
  static constexpr std::string_view SE_CLASSIC_RESULT_WIN = "SE_CLASSIC_RESULT_WIN";
  static constexpr std::string_view SE_RESULT_LOSE = "SE_RESULT_LOSE";
  static constexpr std::string_view SE_MISS_ROCKS = "SE_MISS_ROCKS";
  static constexpr std::string_view enemy_slide_07s_05 = "enemy_slide_07s_05";
  static constexpr std::string_view SE_MISSION_BRONZE = "SE_MISSION_BRONZE";
  static constexpr std::string_view SE_MISSGRASS = "SE_MISSGRASS";
  static constexpr std::string_view SE_MISS_WOOD = "SE_MISS_WOOD";
  static constexpr std::string_view SE_MISS_WALL = "SE_MISS_WALL";
  // The five variants count from 00 with two digits, so a name built from an index needs 0 to 4,
  // padded with a zero.
  static constexpr std::string_view VO_X10POINT_00 = "VO_X10POINT_00";
  static constexpr std::string_view VO_X10POINT_01 = "VO_X10POINT_01";
  static constexpr std::string_view VO_X10POINT_02 = "VO_X10POINT_02";
  static constexpr std::string_view VO_X10POINT_03 = "VO_X10POINT_03";
  static constexpr std::string_view VO_X10POINT_04 = "VO_X10POINT_04";
  static constexpr std::string_view SE_WARNING = "SE_WARNING";
  static constexpr std::string_view SE_GAMEOVER = "SE_GAMEOVER";
  static constexpr std::string_view SE_BINGOLINE = "SE_BINGOLINE";
  static constexpr std::string_view SE_READYBREATH = "SE_READYBREATH";
  // These count from 1 and without padding, unlike the VO_X10POINT names.
  static constexpr std::string_view SE_SHOOT1 = "SE_SHOOT1";
  static constexpr std::string_view SE_SHOOT2 = "SE_SHOOT2";
  static constexpr std::string_view SE_SHOOT3 = "SE_SHOOT3";
  static constexpr std::string_view SE_TITLE = "SE_TITLE";
  static constexpr std::string_view UI_WIND_CHANGE = "UI_WIND_CHANGE";
  static constexpr std::string_view SE_HEART_BROKEN = "SE_HEART_BROKEN";
  static constexpr std::string_view SE_OPEN_DOOR_LAND = "SE_OPEN_DOOR_LAND";
  static constexpr std::string_view Grenade_boom = "Grenade_boom";
  static constexpr std::string_view weapon_upgrade = "weapon_upgrade";
  static constexpr std::string_view cloche_upgrade = "cloche_upgrade";
  static constexpr std::string_view booster_collect = "booster_collect";
  static constexpr std::string_view booster_appear = "booster_appear";
  static constexpr std::string_view BGM_LOBBY = "BGM_LOBBY";
  static constexpr std::string_view AMB_DESERT = "AMB_DESERT";
  static constexpr std::string_view AMB_HARBOR = "AMB_HARBOR";
  static constexpr std::string_view AMB_GARAGE = "AMB_GARAGE";
  static constexpr std::string_view AMB_FACTORY = "AMB_FACTORY";
  // The prefix changes from AMB_ to Amb_ here, so an ambience name cannot be put together from one
  // fixed prefix and a place.
  static constexpr std::string_view Amb_Canyon = "Amb_Canyon";
  static constexpr std::string_view Amb_Forestmap = "Amb_Forestmap";
  static constexpr std::string_view Amb_Icemap = "Amb_Icemap";
  static constexpr std::string_view Amb_Grassmap = "Amb_Grassmap";
  // To find this sound among the assets, search for the text, which ends in "shot" and not in
  // "Fire".
  static constexpr std::string_view Gun_Pistol_Fire = "Gun_pistol_shot";

  // Clips.
  static constexpr std::string_view BattleNormalPanelAppearAni = "BattleNormalPanelAppearAni";
  static constexpr std::string_view BattleNormalPanelExitAni = "BattleNormalPanelExitAni";
  static constexpr std::string_view BattleMainUIPanelAppearAni = "BattleMainUIPanelAppearAni";
  static constexpr std::string_view BattleMainUIPanelExitAni = "BattleMainUIPanelExitAni";
  static constexpr std::string_view CrownAppearAni = "CrownAppearAni";
  static constexpr std::string_view EvaluationOfpromptAniNew = "EvaluationOfpromptAniNew";
  static constexpr std::string_view FingerAni = "FingerAni";
  static constexpr std::string_view MainInterfaceStarAni = "MainInterfaceStarAni";
  static constexpr std::string_view MainPanelAppearAni = "MainPanelAppearAni";
  static constexpr std::string_view ModelShowPanelAppearAni = "ModelShowPanelAppearAni";
  static constexpr std::string_view PanelEnter = "PanelEnter";
  static constexpr std::string_view PanelExit = "PanelExit";
  static constexpr std::string_view RollerPanelAppearAni = "RollerPanelAppearAni";
  static constexpr std::string_view StarsAppearAni = "StarsAppearAni";
  static constexpr std::string_view StatementPanelAppearAni = "StatementPanelAppearAni";
  static constexpr std::string_view StatementPanelCrownAni = "StatementPanelCrownAni";
  static constexpr std::string_view StatementPanelJitterAni = "StatementPanelJitterAni";
  static constexpr std::string_view BattleNormalCrownAni = "BattleNormalCrownAni";
  // The same clip as PanelEnter, named for its role, so the default can be changed here without
  // touching direct uses of that clip.
  static constexpr std::string_view DefaultEnterAnimationClipName = "PanelEnter";
  // Repeats the text of EvaluationOfpromptAniNew, so a renamed clip has to be changed in both.
  static constexpr std::string_view UIAnimClipName_Evaluate = "EvaluationOfpromptAniNew";
  // The numbers of this pair do not carry over to the clips: the first has none in its text, and
  // the second has it in the middle.
  static constexpr std::string_view BattleTipAppearAni01 = "BattleTipAppearAni";
  static constexpr std::string_view BattleTipAppearAni02 = "BattleTipAppear02Ani";
  // From here to RollerNormalAnimation the text differs from the constant's name, so look for a
  // clip by its text.
  static constexpr std::string_view FailReasonPanelEnter = "FailReasonPanelAni";
  static constexpr std::string_view SwitchWeaponCloseAni = "SwitchWeaponClose";
  static constexpr std::string_view CountDownStartAnimationName = "CountDownStartAni";
  static constexpr std::string_view TimeOutAnimationName = "TimeOutAni";
  static constexpr std::string_view RollerRandomAnimation = "RandomAnimation";
  static constexpr std::string_view RollerRandomRotateAni = "RandomRotateAni";
  static constexpr std::string_view RollerRandomUnlockAni = "RandomUnlockAni";
  static constexpr std::string_view RollerRandomLevelUnlock = "RandomLevelUnlock";
  static constexpr std::string_view RollerNormalAnimation = "PreScrollAni";
  static constexpr std::string_view DefaultExitAnimationClipName = "";
};

}  // namespace Ludra
