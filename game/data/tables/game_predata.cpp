/*
 * Copies the battle constants out of the loaded tables into a shared, writable object, so later
 * changes to it do not touch the tables. The tables must be loaded before `InitData`, or `Tables`
 * throws.
 */
#include "game/data/tables/game_predata.h"

#include <stdexcept>

#include "game/data/tables/data_manager.h"

namespace {

constexpr int kConfigRow = 1;

// `at` throws `std::out_of_range` when the list has fewer than three numbers; further ones are
// ignored.
glm::vec3 ToVector(const std::vector<float>& list) { return {list.at(0), list.at(1), list.at(2)}; }

FloatRange ToRange(const std::vector<float>& list) { return {list.at(0), list.at(1)}; }

}  // namespace

GamePredata& GamePredata::Instance() {
  static GamePredata instance;
  return instance;
}

void GamePredata::InitData() {
  const corvane::GameConfigDefine* config = Tables().GetGameConfigByid(kConfigRow);
  if (!config) throw std::runtime_error("The GameConfig table has no row 1");

  // Members are filled one by one, so a short list further down throws with the earlier members
  // already overwritten. `ScopeFOVMax` and `ScopeFOVMin` have no column here and keep their
  // values.
  CrosshairTrans = {ToVector(config->CrosshairPosition), ToVector(config->CrosshairRotation),
                    ToVector(config->CrosshairScale)};
  CameraHorizontalFreeRange = ToRange(config->CameraHorizontalFreeRange);
  CameraVerticalFreeRange = ToRange(config->CameraVerticalFreeRange);
  EyeCamReadyFOV = config->EyeCamReadyFOV;
  EyeCamReadyPosZ = config->EyeCamReadyPosZ;
  HumanRotRatio = {config->HumanRotRatio.at(0), config->HumanRotRatio.at(1)};
  BulletFlyRatio = config->BulletFlyRatio;
  ShootingPreparationSpeed = config->ShootingPreparationSpeed;
  ShootingFocusDelay = config->ShootingFocusDelay;
  ShootingFocusDuration = config->ShootingFocusDuration;
  ShotgunShrapnels = config->ShotgunShrapnels;
  ShotgunRange = config->ShotgunRange;
  ShotgunSensitivity = config->ShotgunSensitivity;
  CsGunSensitivity = config->CsGunSensitivity;
  giveBulletCostDiamond = config->GiveBulletCostDiamond;
  giveLevelItemCostDiamond = config->GiveLevelItemCostDiamond;
}
