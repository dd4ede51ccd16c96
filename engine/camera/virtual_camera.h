#pragma once

#include "engine/asset/fields.h"
#include "engine/camera/smooth_path.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace engine {

/// Where a camera stands and what it sees.
struct CameraShot {
  Vec3 position;
  Quat rotation;
  float fieldOfView = 40;
};

/// The way from one shot to the next; a cut when it takes no time.
struct CameraBlend {
  ENGINE_RECORD(seconds, ease);

  CameraShot Between(const CameraShot& from, const CameraShot& to, float elapsed) const;

  float seconds = 0;
  Ease ease = Ease::InOutSine;
};

/// A point of view that a `CameraBrain` can show. It draws nothing itself, and moves and turns its own object.
///
/// With a `path` it stands on that path, at the point nearest `follow` or else at `pathPosition`. With `follow` alone
/// it keeps `followOffset` from it, in world axes. With `lookAt` it faces that. Otherwise it is left as it is put.
class VirtualCamera : public Component {
 public:
  /// The running cameras, in the order in which they were enabled.
  static const std::vector<Ref<VirtualCamera>>& Running();

  /// Takes its place for this frame.
  virtual CameraShot Shoot();
  /// The camera whose view this one shows, which is itself unless it is a list.
  virtual Ref<VirtualCamera> Shown() { return this; }
  /// Whether the other is one of those that this camera shows in turn.
  virtual bool Directs(const VirtualCamera& other) const { return false; }
  /// Called by the brain when this becomes the live camera, and on each later frame while it is.
  virtual void GoLive() {}
  virtual void StayLive(float seconds) {}

  /// The highest is live, and among equals the one enabled last.
  int priority = 10;
  float fieldOfView = 40;
  Ref<SceneObject> follow;
  Vec3 followOffset;
  Ref<SceneObject> lookAt;
  Ref<SmoothPath> path;
  float pathPosition = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  ENGINE_COMPONENT(VirtualCamera, priority, fieldOfView, follow, followOffset, lookAt, path, pathPosition);
};

/// Shows other cameras one after another and stays on the last. They do not compete for the brain themselves.
class BlendListCamera : public VirtualCamera {
 public:
  struct Stage {
    ENGINE_RECORD(camera, hold, blend);

    Ref<VirtualCamera> camera;
    /// Seconds on this camera once the blend into it is over.
    float hold = 0;
    /// From the stage before; the first stage is always cut to.
    CameraBlend blend;
  };

  CameraShot Shoot() override;
  Ref<VirtualCamera> Shown() override;
  bool Directs(const VirtualCamera& other) const override;
  void GoLive() override;
  void StayLive(float seconds) override;

  std::vector<Stage> stages;

 private:
  ENGINE_COMPONENT(BlendListCamera, stages);

  size_t stage = 0;
  float secondsInStage = 0;
};

}  // namespace engine
