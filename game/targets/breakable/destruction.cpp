/*
 * Breaks a target into chunks on a hit, on death, or by itself after AutoDestTime, all through
 * Crushing, which also schedules its removal if DestroyAftertime is set.
 */
#include "game/targets/breakable/destruction.h"

#include "engine/scene/registration.h"
#include "game/targets/breakable/debris.h"
#include "game/targets/model/target_object.h"

ENGINE_REGISTER(destruction);
// Content takes a key in lower case for a shorthand.
const engine::ComponentShorthand kShorthand("destruction", "destruction");

void destruction::OnFirstFrame() {
  // The base call picks the sound source and shows the objects that BreakApart later hides.
  ChunkedTarget::OnFirstFrame();
  if (AutoDestroy) engine::Tween::Delay(this, AutoDestTime, [this] { Crushing(); }).On(&Object());
}

float destruction::death(Result sr, Shot data) {
  Crushing();
  return time;
}

void destruction::Crushing() {
  constexpr int kHighestCarrier = 2;
  // The chunks fly the way the carrier faces, at most two levels up, or the way this object faces
  // if it has no targetObj.
  BreakApart((targetObj ? Debris::CarrierOf(*targetObj, kHighestCarrier) : Object()).Rotation());
  if (DestroyAftertime) engine::Tween::Delay(this, time, [this] { DestructObject(); }).On(&Object());
}

void destruction::DestructObject() {
  (targetObj && targetObj->m_objShape ? *targetObj->m_objShape : Object()).Destroy();
}
