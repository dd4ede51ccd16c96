#pragma once

#include "game/data/tables/row.h"

namespace corvane {

/// A battle field.
#define FIELD_DATA_COLUMNS(COLUMN)           \
  COLUMN(int, ID)                            \
  COLUMN(int, RoundFactorGroupID)            \
  COLUMN(int, FieldShapeID)                  \
  COLUMN(std::vector<int>, DefaultPlayerPos) \
  COLUMN(std::string, Mark)
GRIDLOOM_ROW(FieldDataDefine, FIELD_DATA_COLUMNS);

/// The scenery, ambience and view limits of a battle field.
#define FIELD_SHAPE_DATA_COLUMNS(COLUMN)              \
  COLUMN(int, ID)                                     \
  COLUMN(std::string, ResourceName)                   \
  COLUMN(std::string, EnvSoundName)                   \
  COLUMN(std::string, EnvParticleName)                \
  COLUMN(std::vector<std::string>, AttendAnim)        \
  COLUMN(int, LoadMethod)                             \
  COLUMN(int, ShaowType)                              \
  COLUMN(std::vector<float>, HumanHorizontalFreeArea) \
  COLUMN(std::vector<float>, HumanVerticalFreeArea)   \
  COLUMN(int, birdFlockID)                            \
  COLUMN(int, CameraAnimationID)                      \
  COLUMN(std::string, BGMusic)
GRIDLOOM_ROW(FieldShapeDataDefine, FIELD_SHAPE_DATA_COLUMNS);

/// A camera flight that introduces a field.
#define CAMERA_ANIAMTION_COLUMNS(COLUMN) \
  COLUMN(int, ID)                        \
  COLUMN(std::string, assetPath)         \
  COLUMN(int, AnimationMode)             \
  COLUMN(int, LookAnimalID)
GRIDLOOM_ROW(CameraAniamtionDefine, CAMERA_ANIAMTION_COLUMNS);

/// A prop that a level adds to its field.
#define SCENE_OBJECT_COLUMNS(COLUMN) \
  COLUMN(int, ID)                    \
  COLUMN(std::string, ResourceName)  \
  COLUMN(std::string, Position)      \
  COLUMN(std::string, Rotation)      \
  COLUMN(std::string, Scale)
GRIDLOOM_ROW(SceneObjectDefine, SCENE_OBJECT_COLUMNS);

/// A path that targets follow.
#define ROUTE_COLUMNS(COLUMN)                 \
  COLUMN(int, ID)                             \
  COLUMN(int, type)                           \
  COLUMN(std::vector<std::string>, pointList) \
  COLUMN(std::vector<int>, useTimeList)
GRIDLOOM_ROW(RouteDefine, ROUTE_COLUMNS);

/// An effect and its pose on whatever carries it.
#define EFFECT_COLUMNS(COLUMN)       \
  COLUMN(int, ID)                    \
  COLUMN(std::string, assetPath)     \
  COLUMN(std::string, localPosition) \
  COLUMN(std::string, localRotation)
GRIDLOOM_ROW(EffectDefine, EFFECT_COLUMNS);

}  // namespace corvane
