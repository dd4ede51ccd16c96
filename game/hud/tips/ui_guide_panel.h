#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {
class Animator;
class Button;
class ClipPlayer;
class Image;
class Sprite;
class Text;
}  // namespace engine

class ShootView;

/// The tutorial of the guided version: a character acts a step out while its text is typed.
class UIGuidePanel : public engine::Component {
 public:
  /// `wordOrder` is the step, from 1 to 3. Aiming is off until the guide is over.
  void OnInit(int wordOrder, engine::Ref<ShootView> view, engine::Action<> callback);
  void AnimationEvent(std::string_view sound);
  void SetWordsContent(int wordOrder);
  /// The middle, in the world, of a text's character, counted from 1.
  static engine::Vec3 GetPosAtText(engine::Text& text, int charIndex);
  static bool IsArabic();

  /// Runs before the callback, when the panel is done.
  engine::Action<> OnCloseGuidePanel;

 private:
  ENGINE_COMPONENT(UIGuidePanel, words, MWords, btnClose, goFingerGuide, Speed, heart, mAni, heartSprite, targetSprite);

  void OnCreate() override;
  void OnFirstFrame() override;
  engine::Routine Type();
  void EndTyping();
  void OnClose();
  engine::Routine FlyHeart();
  void OnComplete();

  engine::Ref<engine::Text> words;
  std::string MWords;
  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::SceneObject> goFingerGuide, heart;
  /// Characters a second.
  float Speed = 20;
  engine::Ref<engine::ClipPlayer> mAni;
  engine::Asset<engine::Sprite> heartSprite, targetSprite;

  /// The character.
  engine::Ref<engine::SceneObject> go;
  int wordOrder = -1;
  engine::Ref<ShootView> view;
  engine::Action<> done;
};

/// Lets the guide's character act out a step.
class GuideModelCtrl : public engine::Component {
 public:
  void SetModelState(int order);

 private:
  ENGINE_COMPONENT(GuideModelCtrl, mAni);

  engine::Ref<engine::Animator> mAni;
};
