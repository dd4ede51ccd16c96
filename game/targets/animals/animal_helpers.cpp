/*
 * Two helpers that work frame by frame: one pins a trigger zone to its first pose and alerts the
 * targets that enter it, the other repeats a callback at intervals until its count is used up.
 */
#include "game/targets/animals/animal_helpers.h"

#include "engine/physics/rigid_body.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/global_data_source.h"
#include "game/targets/animals/normal_behavior.h"
#include "game/targets/model/target_manager.h"
#include "game/targets/model/target_object.h"

ENGINE_REGISTER(DeathLaterTriggerScript);
ENGINE_REGISTER(ContinuousAttackScript);
ENGINE_REGISTER(HeadPointDraw);

void DeathLaterTriggerScript::OnFirstFrame() {
  s_postion = Object().LocalPosition();
  s_rotate = Object().LocalRotation();
  Object().GetOrAdd<engine::RigidBody>()->gravity = false;  // A trigger hears nothing without a body.
}

void DeathLaterTriggerScript::OnFrame() {
  // The pose is local, so the zone still follows its parent, while any other drift of the object
  // is undone each frame.
  Object().SetLocalPosition(s_postion);
  Object().SetLocalRotation(s_rotate);
}

void DeathLaterTriggerScript::OnTriggerEnter(engine::Collider& other) {
  constexpr int kFirstLevel = 15;
  const auto targets = BattleDataSource::Instance().targetManager;
  // Level 14 stops here; from level 15 on, the zone alerts.
  if (!targets || GlobalDataSource::Instance().CurrentLevelID() < kFirstLevel) return;
  const auto target = targets->foundTarget(0, &other);
  if (target && target->normalBehavior) target->normalBehavior->Alert();
}

void ContinuousAttackScript::SetData(int count, float interval, bool applyTimeScale, std::function<void()> action) {
  maxCount = count;
  intervalTime = interval;
  isApplyTimeScale = applyTimeScale;
  callAction = std::move(action);
}

// Count, interval and action stay as SetData left them, but time scaling goes back to on.
void ContinuousAttackScript::ResetData() {
  s_currentCount = 0;
  s_timer = 0;
  isApplyTimeScale = true;
}

// The timer starts at 0, so the first call comes at once. With count 3 and interval 0.5, calls
// come at about 0, 0.5 and 1 second, and the next frame destroys the object.
void ContinuousAttackScript::OnFrame() {
  if (s_currentCount >= maxCount) return Object().Destroy();
  s_timer -= isApplyTimeScale ? engine::Time::Delta() : engine::Time::UnscaledDelta();
  if (s_timer > 0) return;
  ++s_currentCount;
  s_timer = intervalTime;
  if (callAction) callAction();
}
