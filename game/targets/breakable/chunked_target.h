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
  ENGINE_COMPONENT(ChunkedTarget, Chunks, HidingObjs, ExplosionForce, FX, mAudioSource);

  /// Shown while it is whole.
  std::vector<engine::Ref<engine::SceneObject>> HidingObjs;
  /// Shown when it breaks.
  engine::Ref<engine::SceneObject> FX;
  engine::Ref<engine::SoundSource> mAudioSource;
};
