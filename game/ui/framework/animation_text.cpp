/*
 * Reveals a text step by step in a label. ShowText stores the text and resets the counters;
 * OnFrame then advances the timer and, whenever it reaches the interval, lets TypeNextCharacter
 * lengthen the visible part, until the whole text stands and OnFinish runs.
 */
#include "game/ui/framework/animation_text.h"

#include "engine/scene/registration.h"
#include "engine/widget/scroll_view.h"
#include "engine/widget/text.h"

namespace Ludra {
namespace {

// In UTF-8, bytes of the form 10xxxxxx continue a character, so the two bytes of "é" appear
// together.
bool ContinuesCharacter(char utf8Byte) { return (utf8Byte & 0xc0) == 0x80; }

}  // namespace

ENGINE_REGISTER(AnimationText);

void AnimationText::OnCreate() {
  scrollView = Get<engine::ScrollView>();
  label = scrollView->content->Get<engine::Text>();
}

void AnimationText::ShowText(std::string text, float speed, engine::Action<> onFinish) {
  targetText = std::move(text);
  if (targetText.empty()) return onFinish();
  dialoging = true;
  // A timer that starts full shows the first character on the next frame.
  timer = timerInterval = speed;
  bytesShown = 0;
  OnFinish = std::move(onFinish);
}

void AnimationText::SetShowSpeed(float speed, engine::Action<> onFinish) {
  timerInterval = speed;
  if (onFinish) OnFinish = std::move(onFinish);
}

void AnimationText::OnFrame() {
  constexpr float kSecondsPerFrame = 0.02f;
  if (!dialoging) return;
  if (timer >= timerInterval) TypeNextCharacter();
  timer += kSecondsPerFrame;
}

void AnimationText::TypeNextCharacter() {
  scrollView->SetVerticalPosition(0);
  ++bytesShown;
  while (bytesShown < targetText.size() && ContinuesCharacter(targetText[bytesShown])) ++bytesShown;
  label->text = targetText.substr(0, bytesShown);
  timer = 0;
  if (bytesShown < targetText.size()) return;
  dialoging = false;
  OnFinish();
}

}  // namespace Ludra
