/*
 * Lets clip events start other clips, sounds and UI messages. Animation_Listen enters its player
 * in the AnimationManager's list while enabled; AnimationPromo receives the events and either
 * plays a clip on one named descendant or has the manager restart it on the listed players.
 */
#include "game/ui/animation/clip_relay.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/registration.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/utils/orrin_utils.h"
#include "game/data/state/global_data_source.h"
#include "game/ui/framework/ui_base_controller.h"

using engine::ClipPlayer;

ENGINE_REGISTER(Animation_Listen);
ENGINE_REGISTER(AnimationPromo, AnimationPlay, AnimationPlay2, PlayAudioClip, StopAudioClip, AnimationEventInt);

void AnimationManager::RemoveListen(const engine::Ref<ClipPlayer>& anim) {
  // Only one entry goes, so a player that was added twice stays listed once.
  if (const auto first = std::find(s_listenList.begin(), s_listenList.end(), anim); first != s_listenList.end())
    s_listenList.erase(first);
}

void AnimationManager::SenAnimationPlayMessage(std::string_view clipName) const {
  // The loop runs over a copy, so players may be added or removed while clips restart.
  for (const engine::Ref<ClipPlayer>& player : GetAllListen()) {
    if (player && player->Has(clipName)) player->Restart(clipName);
  }
}

void Animation_Listen::OnEnable() {
  if (const auto player = Get<ClipPlayer>()) AnimationManager::Instance().AddListen(player);
}

void Animation_Listen::OnDisable() { AnimationManager::Instance().RemoveListen(Get<ClipPlayer>()); }

void AnimationPromo::AnimationPlay(std::string_view clipName) {
  const auto target = OrrinUtils::FindChild(&Object(), ObjectName);
  const auto player = target ? target->Get<ClipPlayer>() : nullptr;
  if (player && player->Has(clipName)) player->Play(clipName);
}

void AnimationPromo::AnimationPlay2(std::string_view clipName) {
  AnimationManager::Instance().SenAnimationPlayMessage(clipName);
}

void AnimationPromo::PlayAudioClip(std::string_view clipName) { Qel::Sound::SoundManager::Instance().Play(clipName); }

void AnimationPromo::StopAudioClip(std::string_view clipName) {
  Qel::Sound::SoundManager::Instance().StopClip(clipName);
}

void AnimationPromo::AnimationEventInt(int value) {
  // Stored before the message goes out, since the message itself does not carry the value.
  GlobalDataSource::Instance().animationEventIntParameter = value;
  Ludra::SendUIMessage(Ludra::UIMessageContent::AnimationEventProgress);
}
