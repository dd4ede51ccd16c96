#pragma once

#include "engine/scene/component.h"
#include "game/ui/framework/single_class.h"

namespace engine {
class ClipPlayer;
}

/// Restarts a clip on every listed player that has it.
class AnimationManager : public Ludra::SingleDataClass<AnimationManager> {
 public:
  void AddListen(engine::Ref<engine::ClipPlayer> anim) { s_listenList.push_back(std::move(anim)); }
  void RemoveListen(const engine::Ref<engine::ClipPlayer>& anim);
  std::vector<engine::Ref<engine::ClipPlayer>> GetAllListen() const { return s_listenList; }
  void SenAnimationPlayMessage(std::string_view clipName) const;

 private:
  std::vector<engine::Ref<engine::ClipPlayer>> s_listenList;
};

/// Keeps its object's clip player listed with the `AnimationManager` while it is active.
class Animation_Listen : public engine::Component {
 private:
  ENGINE_COMPONENT(Animation_Listen);

  void OnEnable() override;
  void OnDisable() override;
};

/// What the events of its object's clips can set off.
class AnimationPromo : public engine::Component {
 public:
  /// On the descendant called `ObjectName`.
  void AnimationPlay(std::string_view clipName);
  /// On all who listen.
  void AnimationPlay2(std::string_view clipName);
  void PlayAudioClip(std::string_view clipName);
  void StopAudioClip(std::string_view clipName);
  /// Tells the open controllers that the clip has got this far.
  void AnimationEventInt(int value);

 private:
  ENGINE_COMPONENT(AnimationPromo, ObjectName);

  std::string ObjectName;
};
