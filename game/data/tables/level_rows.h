/*
 * Describes the rows for levels, their conditions and boosters, chapters, battle presets and
 * device models. Each column list is a macro that receives another macro as `COLUMN` and applies
 * it to a type and a name, so one list can serve several expansions. The preprocessor splits
 * arguments at commas, so a type with a bare comma, such as a map, cannot be written directly in a
 * list. Column types also need a `ColumnTraits`, which exists for int, float, string and vectors
 * of these.
 */
#pragma once

#include "game/data/tables/row.h"

namespace corvane {

/// One level: its rewards, weapon kind, targets, viewpoint, wind, and the animals of a hunt.
#define LEVEL_COLUMNS(COLUMN)                           \
  COLUMN(int, ID)                                       \
  COLUMN(int, coinsStar1)                               \
  COLUMN(int, coinsStar2)                               \
  COLUMN(int, coinsStar3)                               \
  COLUMN(int, coinsBullet)                              \
  COLUMN(int, coinsCombo)                               \
  COLUMN(int, fittedWeapon)                             \
  COLUMN(std::string, roundTargetIds)                   \
  COLUMN(std::string, timeTargetPrice)                  \
  COLUMN(std::string, rewardedItems)                    \
  COLUMN(int, crownPower)                               \
  COLUMN(float, posX)                                   \
  COLUMN(float, posY)                                   \
  COLUMN(float, posZ)                                   \
  COLUMN(float, rotX)                                   \
  COLUMN(float, rotY)                                   \
  COLUMN(float, rotZ)                                   \
  COLUMN(int, gameType)                                 \
  COLUMN(int, realID)                                   \
  COLUMN(float, offsetX)                                \
  COLUMN(float, offsetY)                                \
  COLUMN(float, offsetZ)                                \
  COLUMN(std::vector<std::string>, attendAnims)         \
  COLUMN(int, fov)                                      \
  COLUMN(float, shadowPlane)                            \
  COLUMN(float, windMin)                                \
  COLUMN(float, windMax)                                \
  COLUMN(int, windChange)                               \
  COLUMN(int, dungonCondition)                          \
  COLUMN(std::vector<std::string>, dungonBattleRewards) \
  COLUMN(int, rankTargetScore)                          \
  COLUMN(std::vector<int>, AttributeTypeData)           \
  COLUMN(std::vector<float>, AttributeValueData)        \
  COLUMN(std::vector<int>, requireItems)                \
  COLUMN(std::string, DropItemFixed)                    \
  COLUMN(std::vector<std::string>, DropItemRandom)      \
  COLUMN(std::vector<int>, useRouteList)                \
  COLUMN(std::vector<std::string>, escapePointList)     \
  COLUMN(std::vector<int>, beastPool)                   \
  COLUMN(std::vector<int>, beastWeight)                 \
  COLUMN(int, beastCount)                               \
  COLUMN(std::vector<int>, birdPool)                    \
  COLUMN(std::vector<int>, birdWeight)                  \
  COLUMN(int, birdCount)                                \
  COLUMN(std::vector<int>, assignBeast)                 \
  COLUMN(float, hpCoefficient)                          \
  COLUMN(std::vector<int>, obstacleList)                \
  COLUMN(std::vector<int>, fakeTargetList)              \
  COLUMN(std::string, AnimalIcon)                       \
  COLUMN(int, birdFlockID)                              \
  COLUMN(int, CameraAnimationID)                        \
  COLUMN(std::string, HumanLocalPosition)               \
  COLUMN(int, GuaranteedGold)                           \
  COLUMN(int, FirstGold)                                \
  COLUMN(int, FirstDiamond)                             \
  COLUMN(std::vector<std::string>, openRigiBody)        \
  COLUMN(std::vector<std::string>, moveRigiBody)        \
  COLUMN(std::vector<float>, NoEntryAttributeValueData) \
  COLUMN(std::vector<int>, NecessaryAnimals)            \
  COLUMN(std::vector<int>, NoNecessaryAnimals)          \
  COLUMN(std::vector<std::string>, RefreshPointList)
// A field's tag holds its kind above the low 16 bits, so an int column's tag is 65536 plus the
// column number and a float column's is 327680 plus it. Changing a column's type therefore changes
// its tag, and the file has to be written anew to match. Lists are stored independently, so the
// format does not make `beastPool` and `beastWeight` equally long; code that pairs them by index
// depends on the data for that.
GRIDLOOM_ROW(LevelDefine, LEVEL_COLUMNS);

/// Where a level is played, what it costs, what limits it and the scores that earn its stars.
#define CHALLENGE_DATA_COLUMNS(COLUMN)       \
  COLUMN(int, ID)                            \
  COLUMN(int, FieldID)                       \
  COLUMN(int, DecStaminaCnt)                 \
  COLUMN(int, ConstraintType)                \
  COLUMN(int, ConstraintValue)               \
  COLUMN(std::vector<int>, Condition)        \
  COLUMN(int, Reward_ID_1)                   \
  COLUMN(std::string, CameraLocalPosition01) \
  COLUMN(std::string, CameraLocalRotation01)
// The camera's position and rotation are single strings, unlike the separate floats of
// `LevelDefine`, so their numbers must be parsed after loading. `Condition` is a list and may be
// empty, which takes no bytes in the file.
GRIDLOOM_ROW(ChallengeDataDefine, CHALLENGE_DATA_COLUMNS);

/// What must be brought down, where and how fast, to pass a hunt.
#define LEVEL_CONDITION_COLUMNS(COLUMN)  \
  COLUMN(int, ID)                        \
  COLUMN(int, TimeLimit)                 \
  COLUMN(std::vector<int>, NumberList)   \
  COLUMN(std::vector<int>, TargetList)   \
  COLUMN(std::vector<int>, LocationList) \
  COLUMN(int, LevelInfo)                 \
  COLUMN(int, LevelTitle)                \
  COLUMN(float, AlertTime)
// The three lists are stored one element at a time, each with its own tag. Two entries in each
// make six tagged ints, or 6 * (4 + 4) = 48 bytes. Nothing in the format ties an entry of one list
// to the same place in another.
GRIDLOOM_ROW(LevelConditionDefine, LEVEL_CONDITION_COLUMNS);

/// Ties a hunt to the level that it stands beside on the map.
#define LEVEL_LINK_COLUMNS(COLUMN) \
  COLUMN(int, ID)                  \
  COLUMN(int, LevelID)             \
  COLUMN(int, AnimalLevelID)       \
  COLUMN(int, CanJump)
// `CanJump` is an int like the rest; a bool column would first need its own `ColumnTraits`. With
// all four fields written, a row has 4 * (4 + 4) = 32 bytes of fields after its size.
GRIDLOOM_ROW(LevelLinkDefine, LEVEL_LINK_COLUMNS);

/// A booster that can be taken into a level.
#define LEVEL_ITEM_COLUMNS(COLUMN) \
  COLUMN(int, ID)                  \
  COLUMN(int, itemName)            \
  COLUMN(int, itemDesc)            \
  COLUMN(std::string, itemIcon)    \
  COLUMN(int, itemType)            \
  COLUMN(int, itemParam1)          \
  COLUMN(float, itemParam2)        \
  COLUMN(int, UseType)
// `itemType` holds the number of a `Constants::LevelItemType`, counted from `None` = 0, so 1 is
// `GunClip` and 7 is `Grenade`. Inserting an enumerator in the middle would change the meaning of
// the numbers in existing files; adding one at the end does not. The two parameters differ in
// type, so a fraction fits only in `itemParam2`.
GRIDLOOM_ROW(LevelItemDefine, LEVEL_ITEM_COLUMNS);

/// The targets of one round.
#define ROUND_TARGET_COLUMNS(COLUMN) \
  COLUMN(int, ID)                    \
  COLUMN(std::string, targetIds)
// `targetIds` is one string, not a list column, so the reader delivers it whole and does not check
// that it contains numbers.
GRIDLOOM_ROW(RoundTargetDefine, ROUND_TARGET_COLUMNS);

/// The stars and medals that open a chapter.
#define CHAPTER_COLUMNS(COLUMN) \
  COLUMN(int, ID)               \
  COLUMN(int, StarNumber)       \
  COLUMN(int, medalNumber)
// The two requirements are separate ints, so either can be changed in the data without the other.
GRIDLOOM_ROW(ChapterDefine, CHAPTER_COLUMNS);

/// Battle presets. Only row 1 is read.
#define GAME_CONFIG_COLUMNS(COLUMN)                     \
  COLUMN(int, id)                                       \
  COLUMN(std::vector<float>, CrosshairPosition)         \
  COLUMN(std::vector<float>, CrosshairRotation)         \
  COLUMN(std::vector<float>, CrosshairScale)            \
  COLUMN(std::vector<float>, CameraHorizontalFreeRange) \
  COLUMN(std::vector<float>, CameraVerticalFreeRange)   \
  COLUMN(float, EyeCamReadyFOV)                         \
  COLUMN(float, EyeCamReadyPosZ)                        \
  COLUMN(std::vector<float>, HumanRotRatio)             \
  COLUMN(float, BulletFlyRatio)                         \
  COLUMN(float, ShootingPreparationSpeed)               \
  COLUMN(float, ShootingFocusDelay)                     \
  COLUMN(float, ShootingFocusDuration)                  \
  COLUMN(int, ShotgunShrapnels)                         \
  COLUMN(float, ShotgunRange)                           \
  COLUMN(float, ShotgunSensitivity)                     \
  COLUMN(float, CsGunSensitivity)                       \
  COLUMN(std::vector<int>, NoNecessaryAnimalCountList)  \
  COLUMN(int, GiveBulletCostDiamond)                    \
  COLUMN(int, GiveLevelItemCostDiamond)
// `GamePredata::InitData` copies from row 1 and relies on the list lengths: at least three numbers
// for each crosshair list, and two for each free range and for `HumanRotRatio`. Shorter lists load
// without complaint and throw only there. It does not copy `NoNecessaryAnimalCountList`, which has
// to be read from the row itself. The key is spelled `id` here, as in the look-up
// `GetGameConfigByid`.
GRIDLOOM_ROW(GameConfigDefine, GAME_CONFIG_COLUMNS);

/// The known performance of a device model.
#define MOBILE_INFO_COLUMNS(COLUMN) \
  COLUMN(int, ID)                   \
  COLUMN(int, mobilePlatform)       \
  COLUMN(std::string, mobileName)   \
  COLUMN(std::string, cpuName)      \
  COLUMN(std::string, gpuName)      \
  COLUMN(int, score)                \
  COLUMN(int, mobileType)
// The names are plain strings, so matching them against a device is sensitive to case and spacing
// unless the caller normalises both sides.
GRIDLOOM_ROW(MobileInfoDefine, MOBILE_INFO_COLUMNS);

}  // namespace corvane
