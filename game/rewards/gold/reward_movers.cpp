/*
 * Flies a reward icon between two objects in a coroutine and turns another object steadily, frame
 * by frame. Both flight methods read the positions once at the start, so a target that moves later
 * is not followed.
 */
#include "game/rewards/gold/reward_movers.h"

#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "engine/tween/tween.h"
#include "engine/widget/rect_transform.h"

using engine::Tween;

ENGINE_REGISTER(RewardItemFlyCtrl);
ENGINE_REGISTER(AutoRotate);

void RewardItemFlyCtrl::Fly(const engine::SceneObject& pos, const engine::SceneObject& start) {
  engine::RectTransform::Of(Object()).SetSize({130, 130});
  Start(Travel(start.Position(), pos.Position(), nullptr));
}

void RewardItemFlyCtrl::WeaponFly(const engine::SceneObject& pos, const engine::SceneObject& start) {
  Start(Travel(start.Position(), pos.Position(), bg));
}

engine::Routine RewardItemFlyCtrl::Travel(engine::Vec3 from, engine::Vec3 to,
                                          engine::Ref<engine::SceneObject> pulsesToo) {
  constexpr float kFlightSeconds = 0.2f;
  constexpr float kPulseSeconds = 0.1f;
  constexpr float kPulseScale = 1.2f;
  Object().SetPosition(from);
  Tween::Alpha(&Object(), 1, kFlightSeconds);
  Tween::Scale(&Object(), 1, kFlightSeconds);
  // Only the move is awaited; fade and scale run beside it for the same time, so the pulse follows
  // the growth.
  co_await Tween::Move(&Object(), to, kFlightSeconds);
  Tween::Scale(&Object(), kPulseScale, kPulseSeconds).PingPong(1);
  if (pulsesToo) Tween::Scale(pulsesToo, kPulseScale, kPulseSeconds).PingPong(1);
}

// Scaling by the frame time keeps the speed independent of the frame rate: 90 degrees a second
// over 0.02 seconds gives 1.8.
void AutoRotate::OnFrame() { Object().Rotate(angleSpeed * engine::Time::Delta()); }
