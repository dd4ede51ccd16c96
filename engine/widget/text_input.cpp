/*
 * While the field has focus, the keys of each frame are applied to a copy of the text and handed
 * to `SetValue`, so typing obeys the same length limit and tells the same listeners as a call from
 * code. `Show` then brings the label and the placeholder in line with the text and the focus.
 * Submitting is separate, and happens when the editing ends.
 */
#include "engine/widget/text_input.h"

#include "engine/input/input.h"
#include "engine/scene/registration.h"
#include "engine/widget/canvas.h"
#include "engine/widget/text.h"

namespace engine {
namespace {

bool StartsCharacter(char byte) { return (byte & 0xc0) != 0x80; }

void DropLastCharacter(std::string& text) {
  while (!text.empty()) {
    // Continuation bytes go until a leading byte has gone too: for "é", stored as c3 a9, both
    // bytes are removed.
    const bool whole = StartsCharacter(text.back());
    text.pop_back();
    if (whole) return;
  }
}

}  // namespace

ENGINE_REGISTER(TextInput);

TextInput::TextInput() { pressScale = 1; }

void TextInput::SetValue(std::string value) {
  while (maxLength > 0 && std::ranges::count_if(value, StartsCharacter) > maxLength) DropLastCharacter(value);
  if (value == text) return;
  text = value;
  Show();
  onChange(value);
  changed(value);
}

void TextInput::Focus() {
  focused = true;
  Show();
}

void TextInput::EndEditing() {
  // Clearing the focus first makes a second call do nothing, even one from a listener.
  if (!std::exchange(focused, false)) return;
  Show();
  onSubmit(std::string(text));
  submitted(text);
}

void TextInput::OnPointerDown(const PointerEvent& event) {
  if (IsUsable()) Focus();
}

void TextInput::OnFrame() {
  if (!focused) return;
  // Keys come before the check for the end, so what is typed in the same frame as Return is still
  // submitted.
  TakeKeys();
  const bool touchedElsewhere = Input::PointerPressed() && !ContainsScreenPoint(Object(), Input::PointerPosition());
  if (touchedElsewhere || Input::KeyPressed(Key::Return) || Input::KeyPressed(Key::KeypadEnter)) EndEditing();
}

void TextInput::OnDisable() {
  Control::OnDisable();
  // Disabling drops the focus without submitting, and takes the cursor off the label.
  focused = false;
  if (label) label->text = text;
}

void TextInput::TakeKeys() {
  std::string edited = text;
  if (Input::KeyPressed(Key::Backspace)) DropLastCharacter(edited);
  for (const char byte : Input::TypedText()) {
    // The cast keeps bytes from 0x80 up, parts of longer characters, from counting as negative
    // where `char` is signed.
    if (digitsOnly ? byte >= '0' && byte <= '9' : static_cast<unsigned char>(byte) >= ' ') edited += byte;
  }
  SetValue(std::move(edited));
}

void TextInput::Show() {
  if (placeholder) placeholder->SetActive(text.empty() && !focused);
  if (!label) return;
  label->tags = false;
  label->wrap = false;
  label->text = focused ? text + "|" : text;
}

}  // namespace engine
