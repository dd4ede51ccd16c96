/*
 * Plays effects and sounds from the table row for the animal's target type. A landing picks the
 * ash or the water entries, then records the region and raises a flag that listeners hear about.
 * Effect ids go through one lookup whose null means nothing to play, so a kind without effects
 * needs no special case in the callers.
 */
#include "game/targets/animals/effect_handle_script.h"

#include "engine/scene/registration.h"
#include "game/core/global.h"
#include "game/core/utils/qel_utils.h"
#include "game/data/tables/data_manager.h"
#include "game/targets/animals/normal_animator_controller.h"
#include "game/targets/animals/normal_behavior.h"
#include "game/targets/model/target_data.h"
#include "game/targets/model/target_object.h"
#include "game/targets/quality/detect_hardware.h"
#include "game/ui/effects/delay_disable.h"

using engine::Vec3;

namespace {

// Ids of 0 or less mean no effect and are not looked up.
const corvane::EffectDefine* EffectRow(int effectID) {
  return effectID > 0 ? Tables().GetEffectByID(effectID) : nullptr;
}

}  // namespace

ENGINE_REGISTER(EffectHandleScript);

const corvane::TargetEffectDefine& EffectHandleScript::TargetEffectDefine() const {
  // Static because a reference to it is returned. An animal without a target or a row gets this
  // one, so callers can read the result without a null check.
  static const corvane::TargetEffectDefine kNone{};
  const auto target = normalBehavior->targetObject;
  const auto* row = target ? Tables().GetTargetEffectByID(target->m_targetData->Type) : nullptr;
  return row ? *row : kNone;
}

void EffectHandleScript::Land(OnRegion region, Vec3 position) {
  if (region == OnRegion::Water) {
    FallEffectWater(position);
  } else {
    FallEffectAsh(position);
  }
  // Must be set before the flag: SetIsCollision hands onRegion to the listeners, who would
  // otherwise get the previous region.
  onRegion = region;
  SetIsCollision(true);
}

void EffectHandleScript::SetIsCollision(bool value) {
  // The new value is stored before the signal, so listeners already see it through isCollision().
  // Setting the same value again is silent; clearing the flag signals too, with the last region.
  if (std::exchange(s_isCollision, value) != value) OnisCollisionChange(onRegion);
}

void EffectHandleScript::FallEffectAsh(Vec3 position) {
  const auto& row = TargetEffectDefine();
  EffectPlay(row.FallEffectAsh, position);
  Global::SoundEffPlay(row.FallEffectAshSoundPath);
}

void EffectHandleScript::FallEffectWater(Vec3 position) {
  const auto& row = TargetEffectDefine();
  EffectPlay(row.FallEffectWater, position);
  Global::SoundEffPlay(row.FallEffectWaterSoundPath);
}

void EffectHandleScript::WaterFlowerEffect(Vec3 position) {
  const auto driver = normalBehavior->animatorController;
  if (DetectHardware::Tier() < End_Device::MiddleHighEnd) return;
  // The speed must exceed kRunning; exactly kRunning makes no splash.
  if (!driver || driver->moveSpeed() <= NormalAnimatorController::kRunning) return;
  const auto& row = TargetEffectDefine();
  EffectPlay(row.RunEffectWater, position);
  Global::SoundEffPlay(std::vector{row.WaterFlowerEffectSoundPath, row.WaterFlowerEffectSoundPath01});
}

void EffectHandleScript::RunEffect(Vec3 position) { EffectPlay(TargetEffectDefine().RunEffectAsh, position); }

void EffectHandleScript::EffectPlay(int effectID, Vec3 position) {
  if (const auto* row = EffectRow(effectID)) Global::CreateEffect(row->assetPath, position);
}

engine::Ref<DelayDisable> EffectHandleScript::EffectPlay(int effectID) {
  using Qel::Util::Utils;
  const auto* row = EffectRow(effectID);
  if (!row) return nullptr;
  const auto effect = Global::CreateMountEffect(row->assetPath, false);
  const auto data = normalBehavior->targetObject->m_shape;
  engine::SceneObject& object = effect->Object();
  // The parent comes first, because the local rotation and scale set below are relative to it.
  object.SetParent(data ? data->shape.effectRoot : nullptr);
  object.SetPosition(Utils::ToVector3(row->localPosition));
  object.SetLocalEuler(Utils::ToVector3(row->localRotation));
  object.SetLocalScale(1);
  return effect;
}
