#pragma once

#include "game/data/tables/row.h"

namespace corvane {

/// One target: what it is, where it stands and how it moves, takes hits and dies.
#define TARGET_DATA_COLUMNS(COLUMN)            \
  COLUMN(int, ID)                              \
  COLUMN(std::string, ResourceName)            \
  COLUMN(int, Life)                            \
  COLUMN(float, PosX)                          \
  COLUMN(float, PosY)                          \
  COLUMN(float, PosZ)                          \
  COLUMN(std::string, CtrlAniFileName)         \
  COLUMN(int, Attrib)                          \
  COLUMN(float, CtrlAniStartDelay)             \
  COLUMN(std::string, Child)                   \
  COLUMN(std::string, cNode)                   \
  COLUMN(int, Material)                        \
  COLUMN(std::string, Hit)                     \
  COLUMN(std::string, Death)                   \
  COLUMN(float, CtrlAniSpeed)                  \
  COLUMN(float, Scale)                         \
  COLUMN(int, DieRule)                         \
  COLUMN(int, ReID)                            \
  COLUMN(std::string, Icon)                    \
  COLUMN(std::string, Name)                    \
  COLUMN(int, Describe)                        \
  COLUMN(int, AttackWeight)                    \
  COLUMN(int, EscapeWeight)                    \
  COLUMN(int, ReturnWeight)                    \
  COLUMN(int, RouteType)                       \
  COLUMN(float, MoveSpeed)                     \
  COLUMN(int, Value)                           \
  COLUMN(int, FindPath, 1)                     \
  COLUMN(std::string, Position)                \
  COLUMN(std::string, Rotation)                \
  COLUMN(std::string, SelfScale)               \
  COLUMN(int, boneProfileID)                   \
  COLUMN(float, hitPower)                      \
  COLUMN(float, deadPower)                     \
  COLUMN(float, deadGlobalPower)               \
  COLUMN(float, runDeadGlobalPower)            \
  COLUMN(float, deadGlobalDirY)                \
  COLUMN(int, fakeTarget)                      \
  COLUMN(float, HitMagnification)              \
  COLUMN(int, BirdID)                          \
  COLUMN(std::vector<float>, LegFrontIndex)    \
  COLUMN(std::vector<float>, LegBackIndex)     \
  COLUMN(std::vector<float>, LegBigFrontIndex) \
  COLUMN(std::vector<float>, LegBigBackIndex)  \
  COLUMN(int, Type)                            \
  COLUMN(int, IsDelayedStart)                  \
  COLUMN(std::vector<float>, TargetPos)        \
  COLUMN(std::vector<float>, TargetRot)
GRIDLOOM_ROW(TargetDataDefine, TARGET_DATA_COLUMNS);

/// Makes one target a member of one group.
#define TARGET_GROUP_COLUMNS(COLUMN) \
  COLUMN(int, ID)                    \
  COLUMN(int, GroupID)               \
  COLUMN(int, TargetID)
GRIDLOOM_ROW(TargetGroupDefine, TARGET_GROUP_COLUMNS);

/// The icon and name of a kind of target.
#define TARGET_TYPE_COLUMNS(COLUMN) \
  COLUMN(int, ID)                   \
  COLUMN(std::string, icon)         \
  COLUMN(int, name)
GRIDLOOM_ROW(TargetTypeDefine, TARGET_TYPE_COLUMNS);

/// The effects and sounds of a creature.
#define TARGET_EFFECT_COLUMNS(COLUMN)               \
  COLUMN(int, ID)                                   \
  COLUMN(int, RunEffectAsh)                         \
  COLUMN(int, RunEffectWater)                       \
  COLUMN(int, FallEffectAsh)                        \
  COLUMN(int, FallEffectWater)                      \
  COLUMN(int, WaterFlowerEffect)                    \
  COLUMN(std::string, hitSoundPath)                 \
  COLUMN(std::string, deathSoundPath)               \
  COLUMN(std::string, FallEffectAshSoundPath)       \
  COLUMN(std::string, FallEffectWaterSoundPath)     \
  COLUMN(std::string, WaterFlowerEffectSoundPath)   \
  COLUMN(std::string, WaterFlowerEffectSoundPath01) \
  COLUMN(int, FeatherEffect)                        \
  COLUMN(std::string, FlySoundPath)                 \
  COLUMN(std::string, HowlSoundPath)
GRIDLOOM_ROW(TargetEffectDefine, TARGET_EFFECT_COLUMNS);

/// The names of an animal's bones.
#define ANIMAL_PROFILE_COLUMNS(COLUMN) \
  COLUMN(int, ID)                      \
  COLUMN(std::string, animalName)      \
  COLUMN(std::string, pelvis)          \
  COLUMN(std::string, frontSpine)      \
  COLUMN(std::string, middleSpine)     \
  COLUMN(std::string, head)            \
  COLUMN(std::string, leftHips)        \
  COLUMN(std::string, leftKnee)        \
  COLUMN(std::string, rightHips)       \
  COLUMN(std::string, rightKnee)       \
  COLUMN(std::string, leftArm)         \
  COLUMN(std::string, leftElbow)       \
  COLUMN(std::string, rightArm)        \
  COLUMN(std::string, rightElbow)      \
  COLUMN(std::string, topNeck)         \
  COLUMN(std::string, downNeck)        \
  COLUMN(std::string, topNose)         \
  COLUMN(std::string, downNose)        \
  COLUMN(std::string, topTail)         \
  COLUMN(std::string, downTail)
GRIDLOOM_ROW(AnimalProfileDefine, ANIMAL_PROFILE_COLUMNS);

/// Where a flock takes off and flies.
#define BIRD_FLOCK_COLUMNS(COLUMN)                 \
  COLUMN(int, ID)                                  \
  COLUMN(std::vector<float>, BirdFlyArea)          \
  COLUMN(std::vector<float>, BirdFlyOffset)        \
  COLUMN(std::vector<std::string>, BirdTakeOffPos) \
  COLUMN(std::vector<float>, SpawnWayPoint)        \
  COLUMN(float, RandomSphereRatio)                 \
  COLUMN(float, RandomPositionTimer)               \
  COLUMN(int, ForceChildWaypoints)                 \
  COLUMN(int, birdNumInGroup)                      \
  COLUMN(int, spawnPosType)                        \
  COLUMN(std::vector<float>, checkSoundTime)
GRIDLOOM_ROW(BirdFlockDefine, BIRD_FLOCK_COLUMNS);

/// How a kind of bird flies, lands and falls.
#define BIRD_INFO_COLUMNS(COLUMN)            \
  COLUMN(int, ID)                            \
  COLUMN(int, BirdInitType)                  \
  COLUMN(std::vector<float>, Damping)        \
  COLUMN(float, DiveValue)                   \
  COLUMN(float, DiveFrequency)               \
  COLUMN(float, GlideMaxTime)                \
  COLUMN(float, GlideFrequency)              \
  COLUMN(std::vector<float>, AnimationSpeed) \
  COLUMN(std::vector<float>, MoveSpeed)      \
  COLUMN(float, DeadUp)                      \
  COLUMN(float, DeadPower)                   \
  COLUMN(float, LandSpeedDownRate)           \
  COLUMN(float, LandDamping)
GRIDLOOM_ROW(BirdInfoDefine, BIRD_INFO_COLUMNS);

}  // namespace corvane
