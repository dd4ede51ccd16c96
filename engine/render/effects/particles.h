#pragma once

#include "engine/base/curve.h"
#include "engine/render/draw_list.h"
#include "engine/render/effects/variation.h"
#include "engine/render/renderer.h"

namespace engine {

class Mesh;
class Sprite;
struct Viewpoint;

/// Where particles are born and which way they set off, about the emitter's `direction`.
enum class EmitterShape {
  Cone,    // On a disc of `radius`, heading up to `angle` degrees off the direction.
  Sphere,  // Within `radius`, heading outwards.
  Ring,    // On a circle of `radius` round the direction, heading outwards.
  Disc,    // Like a ring, but anywhere within it.
  Box,     // Within `box`, heading as for a cone.
};

/// Emits, moves and draws particles; lengths are in its object's units. An effect of several layers has one on each of
/// its objects, and the methods here act on those of the active descendants too. Deactivating the object clears it.
class Particles : public Renderer {
 public:
  /// Plays every system at or beneath an object, and returns the longest duration among them.
  static float PlayAll(const SceneObject& root);

  /// Starts emitting from the beginning. One that loops and is already emitting just goes on.
  void Play();
  /// Stops emitting; the living particles finish their lives.
  void Stop();
  void Clear();
  /// Adds particles to this system alone, playing or not.
  void Emit(int count);
  bool IsPlaying() const { return emitting; }
  /// Whether anything is still emitting or showing.
  bool IsShowing() const;
  /// Seconds from `Play` until the last particle of one pass of this system has died.
  float Duration() const { return delay + std::max(duration, (rate > 0 ? duration : 0) + lifetime.high); }
  int Count() const { return static_cast<int>(particles.size()); }
  /// Hands over the velocity of each living particle.
  void ChangeVelocities(const std::function<void(Vec3&)>& change) {
    for (Particle& particle : particles) change(particle.velocity);
  }

  /// Moves on by that many seconds. Every frame does this.
  void Advance(float seconds);
  /// The particles as triangles, after `transform` has been applied to the space that they move in.
  const DrawList& Triangles(const Viewpoint& view, const Mat4& transform);

  std::optional<Bounds> LocalBounds() const override;
  bool IsDrawnBy(const Camera* camera) const override;
  void Draw(Painter& painter) override;

  /// The length of one pass, which starts with `burst` particles and adds `rate` a second.
  float duration = 0;
  int burst = 0;
  float rate = 0;
  float delay = 0;
  bool loop = false;
  /// Starts as if it had been running for a lifetime.
  bool prewarm = false;
  bool playOnEnable = true;
  bool unscaledTime = false;
  int maxCount = 300;
  /// In the world, particles stay behind when the emitter moves.
  Space space = Space::Local;

  EmitterShape shape = EmitterShape::Cone;
  Vec3 direction = kUp;
  float angle = 25;
  float radius = 0;
  Vec3 box{1};

  Between lifetime{1}, speed, size{1};
  /// Degrees, and degrees a second.
  Between rotation, spin;
  /// Downward acceleration.
  float gravity = 0;
  /// How fast speed is lost: to 37% in 1 / drag seconds.
  float drag = 0;
  /// Each particle takes one of these.
  std::vector<Color> colours;
  /// Multipliers over a particle's life. The colours are evenly spaced, and the curves run from 0 to 1.
  std::vector<Color> colourOverLife;
  Curve sizeOverLife = Curve::Constant(1);
  Curve alphaOverLife = Curve::Constant(1);

  /// `size` is its width. With neither a sprite nor a mesh, particles are squares.
  Asset<Sprite> sprite;
  /// A convex chunk, scaled by `size`, that tumbles in place of the sprite.
  Asset<Mesh> mesh;
  bool additive = false;
  /// For a sprite that is a round gradient of white, its stops: distances from the middle out to the rim (1) and the
  /// opacity at each, straight between them. A large flake is then drawn as rings of plain colour that carry them,
  /// which read no texture and cost a software rasteriser about half as much a pixel.
  std::vector<Vec2> roundGradient;
  /// Turns the sprite's top along its motion, and lengthens it by this many seconds of travel.
  float stretch = 0;
  /// Flips a second, as of falling paper.
  float flutter = 0;
  /// Lies across `direction` instead of facing the viewer.
  bool flat = false;
  /// A burst that starts this close to a young one of a system of the same kind adds less to it: a single particle
  /// joins the other's, which moves to the middle of those joined, brightens and starts its life again, and a larger
  /// burst brings half its particles. Blasts that set each other off then light one glow rather than a stack of them,
  /// which would cost more to blend than the rest of the frame.
  float joinWithin = 0;
  /// Set by a widget that draws the particles in place of the cameras.
  bool drawnElsewhere = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;

 private:
  ENGINE_COMPONENT(Particles, duration, burst, rate, delay, loop, prewarm, playOnEnable, unscaledTime, maxCount, space,
                   shape, direction, angle, radius, box, lifetime, speed, size, rotation, spin, gravity, drag, colours,
                   colourOverLife, sizeOverLife, alphaOverLife, sprite, mesh, additive, roundGradient, stretch, flutter,
                   flat, joinWithin);

  struct Particle {
    Vec3 position, velocity, tumbleAxis;
    Color colour;
    float age = 0, lifetime = 0, size = 0, rotation = 0, spin = 0;
    /// How many particles of several systems it stands for.
    int joined = 1;
  };

  static uint64_t NextSeed();

  void Begin();
  void RunEmitter(float seconds);
  void EmitBurst();
  /// A system of the same kind whose burst is young and within `joinWithin`.
  Particles* BurstToJoin() const;
  /// Makes its particle and `joining` one, in this system's space.
  void Absorb(const Particle& joining);
  /// Where a later burst is measured from: the particle of a burst of one, which may have moved by joining others.
  Vec3 BurstMiddle() const;
  void Move(float seconds);
  Particle NewParticle();
  /// A birthplace and heading in the object's space.
  Ray PickStart();
  /// The length of one of the object's units in the space that the particles move in.
  float Unit() const;
  Mat4 ToWorld() const { return space == Space::Local ? Object().LocalToWorld() : Mat4(1); }
  void AddFlake(const Particle& particle, const Viewpoint& view, Vec3 facing);
  /// From here on, whether the flakes read the sprite's page, at its largest level alone or not, or are plain colour.
  void ReadPage(bool reads, bool largestLevel = false);
  void AddChunk(const Particle& particle, const Viewpoint& view);

  std::vector<Particle> particles;
  /// Its own, so that effects never change what the game's random numbers are.
  RandomGenerator random{NextSeed()};
  DrawList triangles;
  bool emitting = false;
  bool burstDue = false;
  /// Within the pass; negative during the delay.
  float time = 0;
  /// The part of a particle that `rate` has earned so far.
  float owed = 0;
};

}  // namespace engine
