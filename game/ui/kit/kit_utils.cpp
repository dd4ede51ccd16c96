/*
 * Creates objects from templates, plays effects that clean up after themselves, and converts
 * between canvas, screen and world points. The effect calls all narrow down to `CreateGameObject`
 * followed by `PlayAndDestroy`, and an empty template passes through both as an empty reference.
 * The conversions need a main camera.
 */
#include "game/ui/kit/kit_utils.h"

#include "engine/animation/clip_player.h"
#include "engine/asset/resources.h"
#include "engine/render/camera.h"
#include "engine/render/effects/particles.h"
#include "engine/widget/canvas.h"
#include "game/core/game.h"

namespace ludra {
namespace {

using engine::Vec3;

Utils::Template Load(std::string_view path) { return engine::Resources::Load<engine::ObjectTemplate>(path); }

void PlayAndDestroy(const Utils::ObjectRef& effect, float leastSeconds) {
  if (!effect) return;
  // Particles of 2 seconds with a least time of 0.5 keep the effect for 2 seconds; a least time of
  // 3 keeps it for 3.
  const float seconds = std::max(leastSeconds, engine::Particles::PlayAll(*effect));
  corvane::Game::DelayedCall(
      nullptr,
      [effect] {
        // The effect may have been destroyed by something else during the wait.
        if (effect) effect->Destroy();
      },
      seconds);
}

}  // namespace

Utils::ObjectRef Utils::CreateGameObjectWithName(std::string_view path, ObjectRef parent, Vec3 pos) {
  return CreateGameObject(Load(path), parent, pos);
}

Utils::ObjectRef Utils::CreateGameObject(const Template& original, ObjectRef parent, Vec3 pos) {
  if (!original) return nullptr;
  const ObjectRef instance = original->Instantiate(parent);
  if (!instance) return nullptr;
  // The reset comes first, as it would otherwise wipe out the position just set.
  instance->ResetLocalPose();
  instance->SetLocalPosition(pos);
  return instance;
}

void Utils::PlayEffect(const Template& original, Vec3 pos, float durtion) {
  PlayAndDestroy(CreateGameObject(original, nullptr, pos), durtion);
}

void Utils::PlayEffect(const Template& original, ObjectRef effectAttach, float durtion) {
  PlayAndDestroy(CreateGameObject(original, effectAttach), durtion);
}

void Utils::PlayEffectWithName(std::string_view effectName, Vec3 pos, float durtion) {
  PlayEffect(Load(effectName), pos, durtion);
}

void Utils::PlayEffectWithName(std::string_view effectName, ObjectRef effectAttach, float durtion) {
  PlayEffect(Load(effectName), effectAttach, durtion);
}

float Utils::GetAnimationLen(engine::Ref<engine::ClipPlayer> anim) {
  const engine::Playback* clip = anim ? anim->Default() : nullptr;
  return clip ? clip->Length() : 0;
}

float Utils::GetAnimationLen(const engine::SceneObject& go) { return GetAnimationLen(go.Get<engine::ClipPlayer>()); }

Vec3 Utils::Canvas2World(const engine::Canvas& c, Vec3 pos) {
  const auto camera = engine::Camera::Main();
  // The depth is measured along z alone, so it suits a camera that looks along that axis: a camera
  // at z -10 and a point at z 5 give 15.
  return camera->ScreenToWorld(Vec3(c.WorldToScreen(pos), std::abs(camera->Object().Position().z - pos.z)));
}

Vec3 Utils::World2Canvas(const engine::Canvas& c, Vec3 worldPos) {
  const engine::Vec2 screenPoint(engine::Camera::Main()->WorldToScreen(worldPos));
  // A screen point that has no local counterpart falls back to the canvas's local origin.
  return Vec3(engine::ScreenToLocal(c.Object(), screenPoint).value_or(engine::Vec2()), 0);
}

void Utils::AttachCavnvas(engine::SceneObject& go, bool flag, int sortOrder) {
  // An object that already has a canvas keeps its present sorting order when `flag` is true.
  const auto canvas = go.Get<engine::Canvas>();
  if (canvas && !flag) canvas->Destroy();
  if (!canvas && flag) go.Add<engine::Canvas>()->sortingOrder = sortOrder;
}

// Counts the edges that cross the point's z on either side of it; an odd count means inside. For a
// square from (0, 0) to (4, 4), the point (1, 2) has one on each side, while (5, 2) has two on its
// left and is outside.
bool Utils::IsPointInPolygon(Vec3 point, std::span<const Vec3> vertexs) {
  int left = 0, right = 0;
  for (size_t i = 0; i < vertexs.size(); ++i) {
    const Vec3 from = vertexs[i];
    const Vec3 to = vertexs[(i + 1) % vertexs.size()];
    // A corner level with the point counts as below it, so the two edges meeting there are not
    // miscounted. Skipping level edges also keeps the division below from being by zero.
    if ((from.z <= point.z) == (to.z <= point.z)) continue;
    const float crossing = from.x + (point.z - from.z) * (to.x - from.x) / (to.z - from.z);
    left += crossing < point.x;
    right += crossing > point.x;
  }
  // A crossing exactly at the point counts for neither side, so on the square's edge x = 0 the
  // right count alone is odd.
  return left % 2 == 1 || right % 2 == 1;
}

std::vector<Vec3> Utils::GetRectangle(Vec3 center, engine::Vec2 centerOffset, engine::Vec2 size) {
  const engine::Vec2 middle = engine::Vec2(center.x, center.z) + centerOffset;
  const engine::Vec2 low = middle - size / 2.0f;
  const engine::Vec2 high = middle + size / 2.0f;
  // The corners go round in order, as `IsPointInPolygon` needs. The second component of the offset
  // and size runs along z.
  return {{high.x, 0, high.y}, {high.x, 0, low.y}, {low.x, 0, low.y}, {low.x, 0, high.y}};
}

}  // namespace ludra
