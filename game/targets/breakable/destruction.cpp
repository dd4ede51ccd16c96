#include "game/targets/breakable/destruction.h"

#include "engine/audio/sound_source.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "engine/scene/registration.h"
#include "game/core/sound/sound_manager.h"
#include "game/targets/model/target_object.h"

ENGINE_REGISTER(destruction);
// Content takes a key in lower case for a shorthand.
const engine::ComponentShorthand kShorthand("destruction", "destruction");

using engine::Random;

void destruction::OnFirstFrame() {
  for (const auto& whole : HidingObjs) whole->SetActive(true);
  if (const auto source = Get<engine::SoundSource>()) source->pitch = Random::Range(0.7f, 1.1f);
  if (AutoDestroy) engine::Tween::Delay(this, AutoDestTime, [this] { Crushing(); }).On(&Object());
}

float destruction::death(Result sr, Shot data) {
  Crushing();
  return time;
}

void destruction::Crushing() {
  for (const auto& whole : HidingObjs) whole->SetActive(false);
  if (FX) FX->SetActive(true);
  const auto source = Get<engine::SoundSource>();
  if (source && Qel::Sound::SoundManager::Instance().IsSoundOn()) source->Play();
  if (const auto renderer = Get<engine::Renderer>()) renderer->SetEnabled(false);
  if (const auto collider = Get<engine::Collider>()) collider->SetEnabled(false);
  if (const auto body = Get<engine::RigidBody>()) body->kinematic = true;
  for (const auto& chunk : Chunks) Throw(*chunk);
  if (DestroyAftertime) engine::Tween::Delay(this, time, [this] { DestructObject(); }).On(&Object());
}

const engine::SceneObject& destruction::Frame() const {
  constexpr int kHighestCarrier = 2;
  engine::Ref<TargetObject> carrier = targetObj;
  for (int level = 0; carrier && carrier->FatherObj && level < kHighestCarrier; ++level) carrier = carrier->FatherObj;
  return carrier && carrier->m_objShape ? *carrier->m_objShape : Object();
}

void destruction::Throw(engine::SceneObject& chunk) const {
  constexpr float kWildestSpin = 5;
  chunk.SetActive(true);
  if (const auto collider = chunk.Get<engine::Collider>()) collider->SetEnabled(true);
  const auto body = chunk.GetOrAdd<engine::RigidBody>();
  body->kinematic = false;
  body->gravity = true;
  const engine::SceneObject& frame = Frame();
  body->AddForce(ExplosionForce * frame.DirectionToWorld({Random::Range(-0.5f, 0.5f), Random::Range(0.2f, 0.5f), 1}));
  for (const engine::Vec3& axis : {frame.Forward(), frame.Right()}) {
    body->AddTorque(chunk.DirectionToWorld(axis * -ChunksRotation * Random::Range(-kWildestSpin, kWildestSpin)));
  }
}

void destruction::DestructObject() {
  (targetObj && targetObj->m_objShape ? *targetObj->m_objShape : Object()).Destroy();
}
