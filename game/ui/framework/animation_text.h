#pragma once

#include "engine/scene/component.h"

namespace engine {
class ScrollView;
class Text;
}  // namespace engine

namespace Ludra {

/// Types a text, a character at a time, into the content of its object's scroll view.
class AnimationText : public engine::Component {
 public:
  /// `speed` is the seconds between two characters.
  void ShowText(std::string text, float speed, engine::Action<> onFinish = nullptr);
  /// Keeps the earlier `onFinish` unless given another.
  void SetShowSpeed(float speed, engine::Action<> onFinish = nullptr);
  bool Dialoging() const { return dialoging; }

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override { OnFinish = nullptr; }

 private:
  ENGINE_COMPONENT(AnimationText);

  void TypeNextCharacter();

  engine::Ref<engine::ScrollView> scrollView;
  engine::Ref<engine::Text> label;
  std::string targetText;
  size_t bytesShown = 0;
  float timerInterval = 0;
  float timer = 0;
  engine::Action<> OnFinish;
  bool dialoging = false;
};

}  // namespace Ludra
