#pragma once

#include "game/targets/model/animation_player.h"

namespace engine {
class SoundSource;
}

/// A target that hides some objects and throws others when it breaks.
class ChunkedTarget : public AnimationPlayer {
 protected:
  void OnFirstFrame() override;
  /// The chunks fly along the z axis of `facing`.
  void BreakApart(engine::Quat facing);

  std::vector<engine::Ref<engine::SceneObject>> Chunks;
  float ExplosionForce = 200;

 private:
  ENGINE_COMPONENT(ChunkedTarget, Chunks, HidingObjs, ExplosionForce, ChunksRotation, FX, mAudioSource);

  /// The fastest that a chunk tumbles, in radians a second.
  float ChunksRotation = 7;
  /// Shown while it is whole.
  std::vector<engine::Ref<engine::SceneObject>> HidingObjs;
  /// Shown when it breaks.
  engine::Ref<engine::SceneObject> FX;
  /// The object's own, unless another is given.
  engine::Ref<engine::SoundSource> mAudioSource;
};
