/*
 * Small components that scenes and animation clips call into. The methods named in the
 * registrations below are the ones that clips reach by name, so renaming one must be matched
 * there. Most of them check their reference first and do nothing when it is unset.
 */
#include "game/battle/scene/scene_hooks.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/sound.h"
#include "engine/message/bus.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "game/core/sound/sound_manager.h"
#include "game/targets/figures/target_explod_effect.h"

using Qel::Sound::SoundManager;

ENGINE_REGISTER(FenceObstacleContrl);
ENGINE_REGISTER(FXAnimationEvent, PlayFx, AnimationEvent);
ENGINE_REGISTER(AnimatSoundEvent, AnimSoundEvt);
ENGINE_REGISTER(AnimationEventScript_Message, Send);
ENGINE_REGISTER(InfraredRayContrl);
ENGINE_REGISTER(MissCollider);

void FenceObstacleContrl::OnAttacked() {
  // A hit neither restarts a rattle in progress nor interrupts the fall.
  if (!mAnimation || mAnimation->IsPlaying("Door_Hit") || mAnimation->IsPlaying("Door_Die")) return;
  mAnimation->Play("Door_Hit");
}

void FenceObstacleContrl::OnDie() {
  if (mAnimation) mAnimation->Play("Door_Die");
}

void FXAnimationEvent::PlayFx() {
  if (!wemonExplodEffect) return;
  wemonExplodEffect->PlayFireworksEffects();
  // The sound belongs to the fireworks, so without an effect both are left out.
  AnimationEvent("SE_LIPAO");
}

void FXAnimationEvent::AnimationEvent(const std::string& sound) { SoundManager::Instance().Play(sound); }

void AnimatSoundEvent::AnimSoundEvt(const std::string& soundName) {
  if (soundName.empty() || !SoundManager::Instance().IsSoundOn()) return;
  // The loop doesn't stop at a match: two clips of the same name both play.
  for (const auto& clip : soundClips) {
    if (clip && clip->name == soundName) SoundManager::Instance().PlayClip(clip);
  }
}

void AnimationEventScript_Message::Send() {
  if (eventType == EventType::SetCameraFov) engine::Bus::Broadcast("SetCameraFov");
}

void InfraredRayContrl::SetIRLaunchPoint(int weaponID, std::string_view iRName) {
  if (iRName.empty() || !launchingPoint) return;
  const engine::Vec3 position = launchingPoint->LocalPosition();
  // Only the depth changes; x and y stay as the scene placed them.
  launchingPoint->SetLocalPosition({position.x, position.y, GetCurrIROffset(iRName, weaponID)});
}

// `go` is static, so later calls get the same object back instead of spawning another.
engine::Ref<MissCollider> MissCollider::ctorOne() {
  if (!go) go = engine::Spawn("UnPack/MissingFire");
  return go->Get<MissCollider>();
}

void MissCollider::SetEnvs(float distance, float offset, engine::Ref<engine::SceneObject> parent) {
  // Read before the parent changes, so that x and y carry over as the same numbers under the new
  // parent.
  const engine::Vec3 position = Object().LocalPosition();
  Object().SetParent(parent);
  Object().SetLocalPosition({position.x, position.y, distance + offset});
  Object().SetLocalRotation({});
}
