#pragma once

#include <string>

#include "engine/base/signal.h"
#include "engine/scene/method_call.h"
#include "engine/widget/control.h"

namespace engine {

class Text;

/// One line that the player types after touching it, shown in `label`. Return or a touch elsewhere ends the editing.
class TextInput : public Control {
 public:
  TextInput();

  const std::string& Value() const { return text; }
  /// Tells the listeners when the text changes.
  void SetValue(std::string value);
  bool IsFocused() const { return focused; }
  void Focus();
  void EndEditing();

  void OnPointerDown(const PointerEvent& event) override;
  void OnFieldsChanged() override { Show(); }

  Signal<std::string> changed, submitted;
  /// In characters; 0 for no limit.
  int maxLength = 0;
  bool digitsOnly = false;

 protected:
  void OnBound() override { Show(); }
  void OnFrame() override;
  void OnDisable() override;

 private:
  ENGINE_COMPONENT(TextInput, text, label, placeholder, maxLength, digitsOnly, onChange, onSubmit);

  void TakeKeys();
  void Show();

  std::string text;
  Ref<Text> label;
  /// Active while there is no text.
  Ref<SceneObject> placeholder;
  MethodCalls onChange, onSubmit;
  bool focused = false;
};

}  // namespace engine
