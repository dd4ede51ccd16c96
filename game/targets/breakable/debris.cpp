/*
 * Gives breakable targets their shared steps: finding a direction to throw in, turning a resting
 * piece into a loose body, hiding the whole object, playing sounds and scoring falls. The throwing
 * functions build on each other, Blast on Throw and Throw on Free, so a piece needs no body
 * beforehand. None of them keeps any state between calls.
 */
#include "game/targets/breakable/debris.h"

#include "engine/audio/sound_source.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "engine/scene/layers.h"
#include "engine/scene/scenes.h"
#include "game/battle/records/player_info.h"
#include "game/battle/shooter/shooter.h"
#include "game/battle/view/shoot_view.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/attributes/cache_data_class.h"
#include "game/data/state/battle_data_source.h"
#include "game/targets/model/target_object.h"

using engine::Random;
using engine::Ref;
using engine::SceneObject;
using engine::Vec3;

namespace Debris {

// Climbs one FatherObj per level and stops early at the top: with levels at 2 and a single
// carrier, it returns that carrier's shape.
SceneObject& CarrierOf(const TargetObject& target, int levels) {
  return levels > 0 && target.FatherObj ? CarrierOf(*target.FatherObj, levels - 1) : *target.m_objShape;
}

// The result is not normalised. Its part ahead is exactly 1, so a force multiplied by it acts in
// full along the facing, with the lean on top.
Vec3 ThrowDirection(engine::Quat facing, Spread spread) {
  const float up = Random::Range(spread.leastUp, spread.mostUp);
  return facing * Vec3(Random::Range(-spread.sideways, spread.sideways), up, 1);
}

engine::RigidBody& Free(SceneObject& piece) {
  piece.SetActive(true);
  if (const auto collider = piece.Get<engine::Collider>()) collider->SetEnabled(true);
  engine::RigidBody& body = *piece.GetOrAdd<engine::RigidBody>();
  body.kinematic = false;
  body.gravity = true;
  // A piece that was thrown before may still carry its old motion.
  body.Halt();
  return body;
}

void Throw(SceneObject& piece, Vec3 force) {
  // Free halts the body, so it has to run before the force and the spin are given.
  engine::RigidBody& body = Free(piece);
  body.AddForce(force);
  body.SetAngularVelocity(Random::InsideSphere() * body.maxAngularSpeed);
}

void Blast(SceneObject& piece, engine::Quat facing, Vec3 forceVector) {
  Throw(piece, forceVector + glm::length(forceVector) * ThrowDirection(facing, kHighSpread));
}

void ShowWhole(SceneObject& object, bool shown) {
  if (const auto renderer = object.Get<engine::Renderer>()) renderer->SetEnabled(shown);
  if (const auto collider = object.Get<engine::Collider>()) collider->SetEnabled(shown);
  // The body is stilled even when the object is shown again; Free is what hands it back to
  // physics.
  if (const auto body = object.Get<engine::RigidBody>()) body->kinematic = true;
}

void SetActive(std::span<const Ref<SceneObject>> objects, bool active) {
  for (const Ref<SceneObject>& object : objects) {
    if (object) object->SetActive(active);
  }
}

void Play(Ref<engine::SoundSource> source) {
  if (source && Qel::Sound::SoundManager::Instance().IsSoundOn()) source->Play();
}

void PlayAny(std::span<const Ref<engine::SoundSource>> sources) {
  // The check keeps an empty list from being indexed.
  if (!sources.empty()) Play(sources[Random::Range(0, static_cast<int>(sources.size()))]);
}

void VaryPitch(Ref<engine::SoundSource> source) {
  if (source) source->pitch = Random::Range(0.7f, 1.1f);
}

bool IsOnLayer(const engine::Component& component, std::string_view layer) {
  return component.Object().Layer() == engine::LayerNamed(layer);
}

int ShowFallScore(int zoneScore, Vec3 where) {
  // The cast cuts off the fraction: 5 at a magnification of 1.5 gives 7.
  const int points = static_cast<int>(zoneScore * corvane::CacheDataClass::GetScoreMagnification());
  // Without a shooter no text appears, but the points are still returned. They aren't added to the
  // score here; that takes a call to AddToScore.
  if (const auto shooter = engine::Scenes::FindFirst<Shooter>()) {
    BattleDataSource::Instance().CreatTextUI(engine::Format("+{0}", points), where, shooter->GetEyeCamera());
  }
  return points;
}

bool AddToScore(int points) {
  const auto view = engine::Scenes::FindFirst<ShootView>();
  if (!view) return false;
  view->CurPlayer().SetCurScore(view->CurPlayer().CurScore() + points);
  view->ShowCurrent(view->CurPlayer());
  return true;
}

}  // namespace Debris
