#pragma once

#include "game/data/tables/row.h"

namespace corvane {

/// One weapon: its price, its handling and the properties of its four parts.
#define WEAPON_COLUMNS(COLUMN)                 \
  COLUMN(int, id)                              \
  COLUMN(int, originalId)                      \
  COLUMN(std::string, name)                    \
  COLUMN(int, price)                           \
  COLUMN(std::string, srcName)                 \
  COLUMN(std::string, skin)                    \
  COLUMN(float, shootingPreparationRatio)      \
  COLUMN(float, bulletFlySpeed)                \
  COLUMN(float, eyeCamReadyFOV)                \
  COLUMN(float, eyeCamReadyPosZ)               \
  COLUMN(float, scopeFOV)                      \
  COLUMN(int, isCommon)                        \
  COLUMN(int, grade)                           \
  COLUMN(int, unlockLevel)                     \
  COLUMN(float, displayPrepareSpeed)           \
  COLUMN(int, displayBulletSpeed)              \
  COLUMN(int, displayScopeFOV)                 \
  COLUMN(int, weaponType)                      \
  COLUMN(int, currentcyType)                   \
  COLUMN(int, clipCapcity)                     \
  COLUMN(int, orderNum)                        \
  COLUMN(int, rewardFragmentCount)             \
  COLUMN(int, maxFragmentCount)                \
  COLUMN(int, attack)                          \
  COLUMN(float, speed)                         \
  COLUMN(int, clip)                            \
  COLUMN(float, reload)                        \
  COLUMN(int, bulletLimit)                     \
  COLUMN(float, restoreSpeed)                  \
  COLUMN(int, resolvingPower)                  \
  COLUMN(std::string, sceneOffset)             \
  COLUMN(std::string, BulletName)              \
  COLUMN(std::string, ShellName)               \
  COLUMN(std::vector<int>, muzzleProperties)   \
  COLUMN(std::vector<int>, triggerProperties)  \
  COLUMN(std::vector<int>, scopeProperties)    \
  COLUMN(std::vector<int>, magazineProperties) \
  COLUMN(int, BuyCostDiamond)                  \
  COLUMN(float, actualProportion)              \
  COLUMN(int, Describe)
GRIDLOOM_ROW(WeaponDefine, WEAPON_COLUMNS);

/// A visible attachment that a weapon gains at an upgrade level.
#define WEAPON_PART_COLUMNS(COLUMN)     \
  COLUMN(int, id)                       \
  COLUMN(int, weaponID)                 \
  COLUMN(int, partType)                 \
  COLUMN(std::vector<float>, muzzlePos) \
  COLUMN(int, equipLevel)               \
  COLUMN(std::string, gameObjectName)
GRIDLOOM_ROW(WeaponPartDefine, WEAPON_PART_COLUMNS);

/// One upgradable property: its value at each level, and the price of leaving that level.
#define WEAPON_PROPERTY_COLUMNS(COLUMN)  \
  COLUMN(int, ID)                        \
  COLUMN(int, propertyType)              \
  COLUMN(std::vector<float>, ValueList)  \
  COLUMN(std::vector<int>, CostCoinList) \
  COLUMN(std::vector<int>, CostDiamondList)
GRIDLOOM_ROW(WeaponPropertyDefine, WEAPON_PROPERTY_COLUMNS);

/// The sounds of a weapon, by action.
#define GUN_AUDIO_TYPE_COLUMNS(COLUMN) \
  COLUMN(int, ID)                      \
  COLUMN(std::string, Fire)            \
  COLUMN(std::string, Reload1)         \
  COLUMN(std::string, Reload2)         \
  COLUMN(std::string, Shell)           \
  COLUMN(std::string, Fill1)           \
  COLUMN(std::string, Fill2)           \
  COLUMN(std::string, Ready)           \
  COLUMN(std::string, Relax)           \
  COLUMN(std::string, switchover)      \
  COLUMN(std::string, Show1)           \
  COLUMN(std::string, Show2)
GRIDLOOM_ROW(GunAudioTypeDefine, GUN_AUDIO_TYPE_COLUMNS);

}  // namespace corvane
