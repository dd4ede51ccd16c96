#include "engine/render/effects/particles.h"

#include "engine/render/effects/sprite_quads.h"
#include "engine/render/effects/viewpoint.h"
#include "engine/render/mesh.h"
#include "engine/render/painter.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"

namespace engine {
namespace {

constexpr float kPrewarmStep = 0.05f;
/// The pass of a looping system that names no duration.
constexpr float kDefaultLoopSeconds = 1;

float ScaleOf(const Mat4& transform) { return glm::length(Vec3(transform[1])); }

/// Whether a picture that faces the view, with its edges along the view's, shows at least a pixel for each of its
/// texels, so that a sampler reads its largest level alone.
bool ShowsEveryTexel(const Sprite* sprite, const Viewpoint& view, Vec3 middle, Vec2 extent) {
  const Texture* texture = sprite ? sprite->GetTexture().get() : nullptr;
  if (!texture || !view.eye || view.pixelsAUnitAway <= 0) return false;
  const float depth = glm::dot(middle - *view.eye, view.forward);
  const Vec2 texels = glm::abs(sprite->uv.Size()) * Vec2(texture->SizeOnDevice());
  return depth > 0 && glm::all(glm::greaterThanEqual(2.0f * extent * view.pixelsAUnitAway, texels * depth));
}

/// Whether the picture's page is on the device at half its size or more, as its sharp claims need.
bool HalvedAtMostOnce(const Sprite* sprite) {
  const Texture* texture = sprite ? sprite->GetTexture().get() : nullptr;
  return texture && static_cast<float>(2 * texture->SizeOnDevice().x) >= texture->Size().x;
}

}  // namespace

ENGINE_REGISTER(Particles, Play, Stop, Clear, Emit);

uint64_t Particles::NextSeed() {
  static RandomGenerator seeds(1);
  return seeds.NextBits();
}

float Particles::PlayAll(const SceneObject& root) {
  float longest = 0;
  for (const Ref<Particles>& system : root.GetAllInChildren<Particles>()) {
    system->Begin();
    longest = std::max(longest, system->Duration());
  }
  return longest;
}

void Particles::Play() { PlayAll(Object()); }

void Particles::Stop() {
  for (const Ref<Particles>& system : Object().GetAllInChildren<Particles>()) system->emitting = false;
}

void Particles::Clear() {
  for (const Ref<Particles>& system : Object().GetAllInChildren<Particles>()) system->particles.clear();
}

bool Particles::IsShowing() const {
  return std::ranges::any_of(Object().GetAllInChildren<Particles>(),
                             [](const Ref<Particles>& system) { return system->emitting || system->Count() > 0; });
}

void Particles::OnEnable() {
  Renderer::OnEnable();
  if (playOnEnable) Begin();
}

void Particles::OnDisable() {
  Renderer::OnDisable();
  emitting = false;
  particles.clear();
}

void Particles::OnLateFrame() { Advance(unscaledTime ? Time::UnscaledDelta() : Time::Delta()); }

// The burst waits for the next step, because callers place an effect after they have made or played it.
void Particles::Begin() {
  if (emitting && loop) return;
  emitting = burstDue = true;
  time = -delay;
  owed = 0;
}

void Particles::Advance(float seconds) {
  if (emitting && prewarm && time == -delay && particles.empty()) {
    for (float warmed = 0; warmed < lifetime.high; warmed += kPrewarmStep) {
      Move(kPrewarmStep);
      RunEmitter(kPrewarmStep);
    }
  }
  Move(seconds);
  if (emitting) RunEmitter(seconds);
}

void Particles::RunEmitter(float seconds) {
  const float before = std::max(time, 0.0f);
  time += seconds;
  if (time < 0) return;
  if (std::exchange(burstDue, false)) EmitBurst();
  owed += rate * ((loop ? time : std::min(time, duration)) - before);
  const int due = FloorToInt(owed);
  owed -= due;
  Emit(due);

  const float pass = loop && duration <= 0 ? kDefaultLoopSeconds : duration;
  if (time < pass) return;
  emitting = burstDue = loop;
  if (loop) time = Repeat(time, pass);
}

void Particles::Move(float seconds) {
  if (particles.empty()) return;
  const Vec3 fall = (space == Space::Local ? Object().DirectionToLocal(-kUp) : -kUp) * (gravity * Unit() * seconds);
  const float kept = std::exp(-drag * seconds);
  for (Particle& particle : particles) {
    particle.age += seconds;
    particle.velocity = particle.velocity * kept + fall;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void Particles::EmitBurst() {
  Particles* other = joinWithin > 0 ? BurstToJoin() : nullptr;
  if (!other) return Emit(burst);
  if (burst > 1) return Emit((burst + 1) / 2);
  Particle joining = NewParticle();
  joining.position = glm::inverse(other->ToWorld()) * (ToWorld() * Vec4(joining.position, 1));
  joining.size *= ScaleOf(ToWorld()) / ScaleOf(other->ToWorld());
  other->Absorb(joining);
}

Vec3 Particles::BurstMiddle() const {
  return burst == 1 ? Vec3(ToWorld() * Vec4(particles.front().position, 1)) : Object().Position();
}

Particles* Particles::BurstToJoin() const {
  const Vec3 here = Object().Position();
  const float reach = joinWithin * ScaleOf(Object().LocalToWorld());
  for (Renderer* renderer : Renderer::All()) {
    auto* other = dynamic_cast<Particles*>(renderer);
    if (!other || other == this || other->joinWithin <= 0 || other->particles.empty() || other->burst != burst ||
        other->sprite.Get() != sprite.Get() || other->mesh.Get() != mesh.Get() || other->additive != additive ||
        other->size.low != size.low || other->size.high != size.high ||
        other->particles.front().age >= other->lifetime.low / 2) {
      continue;
    }
    if (glm::distance(other->BurstMiddle(), here) <= reach) return other;
  }
  return nullptr;
}

void Particles::Absorb(const Particle& joining) {
  // Brighter than either, as the two were where they overlapped, but no larger: grown to reach over a whole chain,
  // the one would cover the screen.
  constexpr float kBrightening = 0.25f;
  Particle& live = particles.front();
  live.position += (joining.position - live.position) / static_cast<float>(live.joined + 1);
  live.size = std::max(live.size, joining.size);
  live.colour.a = std::min(1.0f, std::max(live.colour.a, joining.colour.a) + kBrightening * joining.colour.a);
  live.age = 0;
  ++live.joined;
}

void Particles::Emit(int count) {
  for (int i = 0; i < count && Count() < maxCount; ++i) particles.push_back(NewParticle());
}

float Particles::Unit() const { return space == Space::Local ? 1 : ScaleOf(Object().LocalToWorld()); }

Particles::Particle Particles::NewParticle() {
  Ray start = PickStart();
  if (space == Space::World) start = {Object().PointToWorld(start.origin), Object().DirectionToWorld(start.direction)};
  return {.position = start.origin,
          .velocity = start.direction * (speed.Pick(random) * Unit()),
          .tumbleAxis = random.OnSphere(),
          .colour = colours.empty() ? kWhite : colours[random.Range(0, static_cast<int>(colours.size()))],
          .lifetime = lifetime.Pick(random),
          .size = size.Pick(random) * Unit(),
          .rotation = rotation.Pick(random),
          .spin = spin.Pick(random)};
}

Ray Particles::PickStart() {
  const Quat aim = FromToRotation(kForward, direction);
  const Vec2 spot = random.InsideCircle();
  const Vec3 outwards = aim * Vec3(Normalized(spot), 0);
  const float lean = glm::radians(angle) * glm::length(spot);
  const Vec3 withinCone = aim * kForward * std::cos(lean) + outwards * std::sin(lean);
  switch (shape) {
    case EmitterShape::Sphere: {
      const Vec3 inside = random.InsideSphere();
      return {inside * radius, Normalized(inside)};
    }
    case EmitterShape::Ring: return {outwards * radius, outwards};
    case EmitterShape::Disc: return {aim * Vec3(spot * radius, 0), outwards};
    case EmitterShape::Box: return {(Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * box, withinCone};
    case EmitterShape::Cone: break;
  }
  return {aim * Vec3(spot * radius, 0), withinCone};
}

std::optional<Bounds> Particles::LocalBounds() const {
  // World particles outlive the emitter's pose, so they are never culled by it.
  if (space == Space::World || particles.empty()) return std::nullopt;
  float growth = 1;
  for (const Curve::Key& key : sizeOverLife.keys) growth = std::max(growth, key.value);
  Bounds bounds;
  for (const Particle& particle : particles) {
    const float reach = particle.size * growth + glm::length(particle.velocity) * stretch;
    bounds.Include(particle.position - reach);
    bounds.Include(particle.position + reach);
  }
  return bounds;
}

bool Particles::IsDrawnBy(const Camera* camera) const {
  return !particles.empty() && !drawnElsewhere && Renderer::IsDrawnBy(camera);
}

void Particles::Draw(Painter& painter) { painter.Draw(Triangles(Viewpoint::Of(painter.ViewCamera()), ToWorld())); }

const DrawList& Particles::Triangles(const Viewpoint& view, const Mat4& transform) {
  BeginSprites(triangles, mesh ? nullptr : sprite, additive, material);
  const float scale = ScaleOf(transform);
  const Vec3 facing = Object().DirectionToWorld(direction);
  for (Particle shown : particles) {
    const float life = shown.age / shown.lifetime;
    shown.position = transform * Vec4(shown.position, 1);
    shown.velocity = transform * Vec4(shown.velocity, 0);
    shown.size *= sizeOverLife.Evaluate(life) * scale;
    shown.colour = shown.colour * ColourAlong(colourOverLife, life) * tint;
    shown.colour.a *= alphaOverLife.Evaluate(life);
    mesh ? AddChunk(shown, view) : AddFlake(shown, view, facing);
  }
  return triangles;
}

void Particles::AddFlake(const Particle& particle, const Viewpoint& view, Vec3 facing) {
  Vec2 extent = particle.size / 2 * Vec2(1, sprite ? sprite->size.y / sprite->size.x : 1);
  Vec3 right, up;
  if (stretch > 0) {
    right = view.Across(particle.position, particle.velocity);
    up = glm::cross(view.Towards(particle.position), right);
    extent.y += std::abs(glm::dot(particle.velocity, up)) * stretch / 2;
  } else {
    const Quat plane = flat ? FromToRotation(kForward, facing) : Quat(glm::mat3(view.right, view.up, view.forward));
    const Quat turn = plane * AngleAxis(particle.rotation, kForward);
    right = turn * kRight;
    up = turn * kUp;
  }
  if (flutter > 0) extent.y *= std::cos(kPi * (particle.age * flutter + particle.tumbleAxis.x));
  if (!view.MayShow(particle.position, glm::length(extent))) return;
  // A flake that faces the view and is drawn as large as its picture or larger spares the rasteriser choosing a level
  // of it for each pixel. A picture that its shader works out is read at no level, and is drawn in one way.
  const bool facesView = stretch <= 0 && flutter <= 0 && !flat;
  const bool readsPicture = !material || !material->Has("_PictureArea");
  const bool largestLevel = readsPicture && facesView && ShowsEveryTexel(sprite.Get(), view, particle.position, extent);
  // A flake that fills much of the view costs more than the rest of the frame, so it covers only what its picture
  // shows. Drawn this large, its picture is read at full size, where that band is exact.
  constexpr float kLargeFlake = 0.1f;
  const bool large = view.eye && glm::length(extent) > kLargeFlake * glm::distance(*view.eye, particle.position);
  // Small, the rings' many triangles would cost more than reading the picture.
  if (large && readsPicture && !roundGradient.empty()) {
    ReadPage(false);
    return AddRoundGradient(triangles, roundGradient, particle.position, right * extent.x, up * extent.y,
                            particle.colour);
  }
  ReadPage(true, largestLevel);
  if (!large)
    return AddSprite(triangles, sprite.Get(), particle.position, right * extent.x, up * extent.y, particle.colour);
  // Read at its largest level alone, or worked out by a shader that softens its edges no more, its picture blends into
  // fewer pixels round it than where smaller levels are read.
  const bool sharp = !readsPicture || (largestLevel && HalvedAtMostOnce(sprite.Get()));
  AddSpriteShape(triangles, sprite.Get(), particle.position, right * extent.x, up * extent.y, particle.colour, sharp);
}

void Particles::ReadPage(bool reads, bool largestLevel) {
  DrawStyle style = triangles.batches.back().style;
  style.texture = reads && sprite ? sprite->GetTexture() : nullptr;
  style.material = reads ? material : Painter::PlainMaterial();
  style.largestLevel = reads && largestLevel;
  triangles.SetStyle(style);
}

void Particles::AddChunk(const Particle& particle, const Viewpoint& view) {
  constexpr float kShadeFromSide = 0.92f, kShadeRange = 0.22f;
  const Bounds& bounds = mesh->LocalBounds();
  const float reach = glm::length(glm::max(glm::abs(bounds.min), glm::abs(bounds.max)));
  if (!view.MayShow(particle.position, particle.size * reach)) return;
  const Quat turn = AngleAxis(particle.rotation, particle.tumbleAxis);
  const Vec3 seenAlong = view.Towards(particle.position);
  for (size_t first = 0; first < mesh->indices.size(); first += 3) {
    const Vec3 normal = turn * mesh->vertices[mesh->indices[first]].normal;
    if (glm::dot(normal, seenAlong) > 0) continue;
    const float shade = kShadeFromSide + kShadeRange * normal.y;
    const auto corner = [&](size_t offset) {
      const MeshVertex& vertex = mesh->vertices[mesh->indices[first + offset]];
      return Vertex{particle.position + turn * vertex.position * particle.size,
                    {},
                    vertex.color.Unpacked() * particle.colour * Color{shade, shade, shade}};
    };
    triangles.AddTriangle(corner(0), corner(1), corner(2));
  }
}

}  // namespace engine
