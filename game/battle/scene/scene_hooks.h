#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class ClipPlayer;
class Sound;
}  // namespace engine

class TargetExplodEffect;

/// A gate that rattles when it is struck and falls when it is broken.
class FenceObstacleContrl : public engine::Component {
 public:
  void OnAttacked();
  void OnDie();

 private:
  ENGINE_COMPONENT(FenceObstacleContrl, mAnimation);

  engine::Ref<engine::ClipPlayer> mAnimation;
};

/// Lets a clip set off fireworks or a sound.
class FXAnimationEvent : public engine::Component {
 public:
  void PlayFx();
  void AnimationEvent(const std::string& sound);

 private:
  ENGINE_COMPONENT(FXAnimationEvent, wemonExplodEffect);

  engine::Ref<TargetExplodEffect> wemonExplodEffect;
};

/// Lets a clip play one of a list of sounds by name.
class AnimatSoundEvent : public engine::Component {
 public:
  void AnimSoundEvt(const std::string& soundName);

 private:
  ENGINE_COMPONENT(AnimatSoundEvent, soundClips);

  std::vector<engine::Asset<engine::Sound>> soundClips;
};

/// Lets a clip send a message, such as that the scope has reached the eye.
class AnimationEventScript_Message : public engine::Component {
 public:
  enum class EventType { SetCameraFov };

  void Send();

 private:
  ENGINE_COMPONENT(AnimationEventScript_Message, eventType);

  EventType eventType = EventType::SetCameraFov;
};

/// Places the source of a laser sight.
class InfraredRayContrl : public engine::Component {
 public:
  void SetIRLaunchPoint(int weaponID, std::string_view iRName);
  /// How far along the barrel the sight sits. All sit at their mount.
  static float GetCurrIROffset(std::string_view iRName, int weaponId) { return 0; }

 private:
  ENGINE_COMPONENT(InfraredRayContrl, launchingPoint);

  engine::Ref<engine::SceneObject> launchingPoint;
};

/// The one backstop that catches shots which hit nothing.
class MissCollider : public engine::Component {
 public:
  /// Makes it if there is none.
  static engine::Ref<MissCollider> ctorOne();
  void SetEnvs(float distance, float offset, engine::Ref<engine::SceneObject> parent);

 private:
  ENGINE_COMPONENT(MissCollider);

  static inline engine::Ref<engine::SceneObject> go;
};
