#pragma once

#include <span>

#include "engine/scene/component.h"

namespace engine {
class RigidBody;
class SoundSource;
}  // namespace engine

class TargetObject;

/// What the targets that fall apart have in common. Their templates already hold the pieces.
namespace Debris {

/// How far a piece's flight leans upwards and to either side, for each unit that it goes ahead.
struct Spread {
  float leastUp, mostUp, sideways;
};
inline constexpr Spread kLowSpread{0.2f, 0.5f, 0.5f};
inline constexpr Spread kHighSpread{0.4f, 0.8f, 0.9f};

/// The shape of the target that carries this one, at most that many carriers up; else its own.
engine::SceneObject& CarrierOf(const TargetObject& target, int levels);
engine::Vec3 ThrowDirection(engine::Quat facing, Spread spread);

/// Shows a piece and lets it fall from rest.
engine::RigidBody& Free(engine::SceneObject& piece);
/// Frees it and sends it off, tumbling.
void Throw(engine::SceneObject& piece, engine::Vec3 force);
/// Frees it and sends it off with `forceVector` and as much again along a high arc.
void Blast(engine::SceneObject& piece, engine::Quat facing, engine::Vec3 forceVector);
/// Switches the object's own renderer and collider, and stills its body.
void ShowWhole(engine::SceneObject& object, bool shown);
void SetActive(std::span<const engine::Ref<engine::SceneObject>> objects, bool active);

/// These do nothing without a source, or while effects are muted.
void Play(engine::Ref<engine::SoundSource> source);
void PlayAny(std::span<const engine::Ref<engine::SoundSource>> sources);
void VaryPitch(engine::Ref<engine::SoundSource> source);

bool IsOnLayer(const engine::Component& component, std::string_view layer);

/// Shows "+points" for a target that broke by falling, multiplied as the level's items say, and returns the points.
int ShowFallScore(int zoneScore, engine::Vec3 where);
/// Only a shooting battle keeps a score; answers whether this is one.
bool AddToScore(int points);

}  // namespace Debris
