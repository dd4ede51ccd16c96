/*
 * Runs a dropped item from its appearance to its collection. OnFirstFrame() loads the effect and
 * opens the update; OnFrame() then grows and turns the item by one timer until PickUp(), called
 * from outside or on timeout, takes over with tweens. The end of the flight destroys the object
 * and sends the buff message.
 */
#include "game/targets/rooms/auto_rotation.h"

#include "engine/asset/resources.h"
#include "engine/base/format.h"
#include "engine/message/bus.h"
#include "engine/routine/time.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/tween/tween.h"
#include "game/targets/model/target_manager.h"

ENGINE_REGISTER(AutoRotation, PickUp);

void AutoRotation::InitData(int itemID, float scale, engine::Ref<engine::Canvas> c, engine::Vec3 destPos,
                            engine::Ref<TargetManager> targetMgr, engine::Vec3 pos) {
  mItemID = itemID;
  mScale = scale;
  mCanvas = c;
  mdest = destPos;
  mTargetMgr = targetMgr;
  mPos = pos;
}

void AutoRotation::OnFirstFrame() {
  const auto effect =
      engine::Resources::Load<engine::ObjectTemplate>(engine::Format("Prefabs/Effect/{0}", mDisplayEffectName));
  if (!effect) return;
  mEffect = effect->Instantiate(Object().Position(), engine::Quat{1, 0, 0, 0});
  mEffect->SetLocalScale(1);
  mBeginUpdate = true;
}

void AutoRotation::OnFrame() {
  if (!mBeginUpdate) return;
  const float delta = engine::Time::Delta();
  mHideDletaTime += delta;
  if (mHideDletaTime > mHideTime) {
    PickUp();
    if (mTargetMgr) mTargetMgr->RemoveDropItem(this);
    return;
  }
  if (mHideDletaTime <= 0) return;
  // With the default 2 seconds the item has half of mScale after 1 second and all of it from 2 on.
  Object().SetLocalScale(mScale * engine::Clamp01(mHideDletaTime / mScaleTime));
  Object().Rotate({0, -delta * static_cast<float>(mAutoRotationSpeed), 0}, engine::Space::World);
}

void AutoRotation::PickUp() {
  constexpr float kFlightSeconds = 1;
  constexpr float kSmallest = 0.1f;
  // Only the first call counts, so a pickup during the flight starts no second flight or message.
  if (std::exchange(collected, true)) return;
  mHideDletaTime = 0;
  // Halts OnFrame(), which would otherwise write the scale against the tween.
  mBeginUpdate = false;
  engine::Tween::Move(&Object(), mPos, kFlightSeconds);
  engine::Tween::Scale(&Object(), kSmallest, kFlightSeconds);
  engine::Tween::Delay(this, kFlightSeconds, [this] {
    Object().Destroy();
    engine::Bus::Broadcast(kBuffMessage, mItemID);
  });
}

void AutoRotation::OnDestroy() {
  if (mEffect) mEffect->Destroy();
}
