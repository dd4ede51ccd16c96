/*
 * Takes a tutorial step from typing to clean-up. OnInit() turns aiming off and spawns the
 * character, the first frame starts Type(), and EndTyping() then offers the close button.
 * OnClose() goes on to OnComplete(), for the heart step possibly by way of FlyHeart(). The step
 * and the view given to OnInit() decide these branches, so it has to run before the typing ends.
 */
#include "game/hud/tips/ui_guide_panel.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/platform/device.h"
#include "engine/render/sprite.h"
#include "engine/routine/time.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/tween/tween.h"
#include "engine/widget/button.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/battle/records/player_info.h"
#include "game/battle/view/shoot_view.h"
#include "game/core/input/input_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/save/player.h"
#include "game/data/state/ui_manager.h"
#include "game/ui/kit/language_label.h"

using engine::Tween;
using Qel::Sound::SoundManager;
using Qel::Util::DragProcessor;

namespace {

constexpr int kAimStep = 2, kHeartStep = 3;
constexpr std::string_view kTypingSound = "SE_TYPEWRITEING";

bool IsStep(int order) { return order >= 1 && order <= kHeartStep; }

/// The first `count` characters of a UTF-8 text.
std::string FirstCharacters(const std::string& text, int count) {
  // A byte of the form 10xxxxxx continues a character, so only other bytes use up `count`. With
  // "aéb" and 2, 'a' and the first byte of 'é' bring it to 0, and 'b' ends the result at "aé". A
  // count beyond the length gives the whole text.
  const auto end = std::ranges::find_if(text, [&count](char byte) { return (byte & 0xC0) != 0x80 && count-- == 0; });
  return {text.begin(), end};
}

}  // namespace

ENGINE_REGISTER(UIGuidePanel, AnimationEvent);
ENGINE_REGISTER(GuideModelCtrl);

bool UIGuidePanel::IsArabic() { return engine::Device::Facts().language == engine::Language::Arabic; }

void UIGuidePanel::OnCreate() {
  heart->SetActive(false);
  heart->Get<engine::Image>()->sprite = UIManager::isNewCrownSettle ? targetSprite : heartSprite;
  MWords = Translated(MWords);
  words->text.clear();
  btnClose->Object().SetActive(false);
  btnClose->clicked.Add(this, [this] { OnClose(); });
}

void UIGuidePanel::OnInit(int wordOrder, engine::Ref<ShootView> view, engine::Action<> callback) {
  DragProcessor::IsActivated = false;
  this->wordOrder = wordOrder;
  this->view = std::move(view);
  done = std::move(callback);
  go = engine::Spawn("Prefabs/Obstacle/Woman_Warrior 1");
  if (const auto model = go->Get<GuideModelCtrl>()) model->SetModelState(wordOrder);
}

void UIGuidePanel::OnFirstFrame() { Start(Type()); }

engine::Routine UIGuidePanel::Type() {
  co_await engine::Seconds(mAni->Play("Guide_Animation"));
  // Joined right-to-left letters would change shape as they were typed.
  if (IsArabic()) words->text = MWords;
  SoundManager::Instance().Play(kTypingSound, Qel::Sound::MuteType::SoundEff, true);
  // At 20 characters a second, half a second shows 10. Speed has to be above 0, since the loop
  // ends only once the whole text stands there; an empty or already complete text skips it.
  for (float Timer = 0; words->text != MWords; Timer += engine::Time::Delta()) {
    words->text = FirstCharacters(MWords, static_cast<int>(Speed * Timer));
    co_await engine::NextFrame();
  }
  SoundManager::Instance().Stop(kTypingSound);
  EndTyping();
}

void UIGuidePanel::EndTyping() {
  constexpr float kGapAfterText = 0.04f;
  if (wordOrder == kHeartStep) {
    // Now a sibling of the panel, the heart is not hidden along with it, so OnComplete() has to
    // destroy it.
    heart->SetParent(Object().Parent());
    heart->SetPosition(GetPosAtText(*words, static_cast<int>(words->GlyphBoxes().size())) +
                       engine::kRight * kGapAfterText);
    heart->SetActive(true);
  }
  goFingerGuide->SetActive(true);
  btnClose->Object().SetActive(true);
}

engine::Vec3 UIGuidePanel::GetPosAtText(engine::Text& text, int charIndex) {
  const auto glyphs = text.GlyphBoxes();
  if (charIndex <= 0 || charIndex > static_cast<int>(glyphs.size())) return text.Object().Position();
  return text.Object().PointToWorld({glyphs[charIndex - 1].box.Center(), 0});
}

void UIGuidePanel::OnClose() {
  SoundManager::Instance().Play("UI_BUTTON");
  btnClose->Object().SetActive(false);
  const int level = view ? view->CurPlayer().choosenFieldID : 0;
  // On level 1, closing step 1 or 3 records nothing and leaves aiming off; step 2 turns it back
  // on. Without a view the level counts as 0, which turns aiming on with nothing to record.
  if (level != 1 || wordOrder == kAimStep) {
    if (view) corvane::Player::Instance().SetGuideInfo(level);
    DragProcessor::IsActivated = true;
  }
  // `level` is above 1 only when there is a view, so the last test can use it unchecked.
  if (level > 1 && wordOrder == kHeartStep && view->heartPos) {
    Start(FlyHeart());
  } else {
    OnComplete();
  }
}

engine::Routine UIGuidePanel::FlyHeart() {
  constexpr float kLarge = 1.3f, kGrowSeconds = 0.3f, kHoldSeconds = 0.2f, kFlightSeconds = 0.5f, kSettleSeconds = 0.2f;
  heart->SetLocalScale(0);
  SoundManager::Instance().Play("SE_RESULT_TROPHY");
  co_await Tween::Scale(heart, kLarge, kGrowSeconds);
  co_await engine::Seconds(kHoldSeconds);
  // The routine ends once the flight is started. OnComplete() waits for the last callback because
  // it destroys the heart that is still being scaled.
  view->DoFlyHeartAni(heart, view->heartPos, kFlightSeconds,
                      {this, [this] {
                         SoundManager::Instance().Play("SE_BINGOBOARD");
                         Tween::Scale(heart, 1, kSettleSeconds).Then(this, [this] { OnComplete(); });
                       }});
}

void UIGuidePanel::OnComplete() {
  OnCloseGuidePanel();
  Object().SetActive(false);
  heart->Destroy();
  if (go) go->Destroy();
  done();
}

void UIGuidePanel::AnimationEvent(std::string_view sound) { SoundManager::Instance().Play(sound); }

void UIGuidePanel::SetWordsContent(int wordOrder) {
  // Steps 1 to 3 empty the text, which leaves Type() nothing to type; other numbers keep it.
  if (IsStep(wordOrder)) MWords.clear();
}

void GuideModelCtrl::SetModelState(int order) {
  if (IsStep(order)) mAni->SetTrigger("Guide_" + std::to_string(order));
}
