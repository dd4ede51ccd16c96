/*
 * Folds the settings in and out through a small state machine shared by two variants, one moved by
 * an animator and one by clips. A tap on the switch starts an animation and enters a transitional
 * state, and the event at the animation's end moves on to the resting state. The base class
 * handles state, sounds and button bindings, while the variants supply PlayShow() and PlayHide().
 * BindSwitches() has to run before the buttons react.
 */
#include "game/lobby/settings/fold_out_settings.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/platform/device.h"
#include "engine/render/sprite.h"
#include "engine/scene/registration.h"
#include "engine/widget/button.h"
#include "engine/widget/image.h"
#include "engine/widget/rect_transform.h"
#include "game/core/input/input_helper.h"
#include "game/core/orrin_facade.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/utils/orrin_utils.h"

using Qel::Sound::SoundManager;

namespace {

constexpr std::string_view kShowSound = "UI_BUTTON";
constexpr std::string_view kHideSound = "UI_SETTINGMISS";
constexpr std::string_view kShowState = "UI_Setting_Show";
constexpr std::string_view kHideState = "UI_Setting_Hide";
// Verify() requires these exact names, so renaming a clip means changing the constant with it.
constexpr std::string_view kEnterClip = "SettingAniEnter";
constexpr std::string_view kOutClip = "SeetingAniOut";
/// A touch on a widget with this tag leaves the panel open.
constexpr std::string_view kStayOpenTag = "miss";

}  // namespace

ENGINE_REGISTER(SettingPanel, switchFullSetting, showFullSettingFinished, hideFullSettingFinished, QuitGame);
ENGINE_REGISTER(SettingView, switchFullSetting, showFullSettingFinished, hideFullSettingFinished, QuitGame, OnEnter,
                OnClose, ToEvaluate);

void FoldOutSettings::switchFullSetting() {
  // None counts as folded, so the first tap opens the panel. In the two transitional states a tap
  // changes nothing, which keeps an animation from being restarted halfway.
  switch (status) {
    case SettingAnimStatus::None:
    case SettingAnimStatus::Hide:
      PlayShow();
      SoundManager::Instance().Play(kShowSound);
      status = SettingAnimStatus::Showing;
      break;
    case SettingAnimStatus::Show:
      PlayHide();
      SoundManager::Instance().Play(kHideSound);
      status = SettingAnimStatus::Hiding;
      break;
    case SettingAnimStatus::Showing:
    case SettingAnimStatus::Hiding: break;
  }
}

// Without this event the status would stay at Showing and later taps would be ignored. The flag is
// flipped rather than set, so show and hide events must alternate, starting from false.
void FoldOutSettings::showFullSettingFinished() {
  status = SettingAnimStatus::Show;
  showOrHide = !showOrHide;
}

void FoldOutSettings::hideFullSettingFinished() {
  status = SettingAnimStatus::Hide;
  showOrHide = !showOrHide;
}

void FoldOutSettings::QuitGame() { QelCore::OrrinFacade::Instance().SendNotification(UMessage::QuitView); }

void FoldOutSettings::BindSwitches() {
  btnBgm->clicked.Add(this, [this] { BgmSwitch(); });
  btnSoundeff->clicked.Add(this, [this] { SoundSwitch(); });
  btnQuit->clicked.Add(this, [this] { QuitGame(); });
  showOrHide = false;
  status = SettingAnimStatus::None;
}

void FoldOutSettings::ShowMusic(bool muted) { bgm->sprite = muted ? bgmOff : bgmOn; }

void FoldOutSettings::ShowSound(bool muted) { soundeff->sprite = muted ? soundOff : soundOn; }

void SettingPanel::Verify() { Get<engine::Animator>()->RequireStates({kShowState, kHideState}); }

void SettingPanel::OnFirstFrame() {
  animator = Get<engine::Animator>();
  BindSwitches();
}

void SettingPanel::OnFrame() {
  // Switching sets the status to Hiding at once, so a finger that stays down for several frames
  // folds the panel only once.
  if (Qel::Util::InputHelper::touchCount() > 0 && status == SettingAnimStatus::Show &&
      !OrrinUtils::IsTouchTaggedUI(kStayOpenTag)) {
    switchFullSetting();
  }
}

void SettingPanel::PlayShow() { animator->Play(kShowState); }

void SettingPanel::PlayHide() { animator->Play(kHideState); }

void SettingView::Verify() { ani->Require({kEnterClip, kOutClip}); }

// The list is rebuilt in playback order, which decides what OnEnter() and OnClose() play: entry 0
// opens and entry 1 closes.
void SettingView::GetClips(engine::ClipPlayer& animation) {
  aniClipName.clear();
  for (const auto& playback : animation.Playbacks()) aniClipName.push_back(playback.name);
}

void SettingView::OnFirstFrame() {
  // Until the names are collected the list is empty, and OnEnter() and OnClose() do nothing.
  GetClips(*ani);
  btn->clicked.Add(this, [this] { OnClose(); });
  BindSwitches();
}

void SettingView::OnEnter() {
  if (aniClipName.size() < 2) return;
  ani->Play(aniClipName[0]);
  SoundManager::Instance().Play(kShowSound);
}

// Plays its clip without touching the status, unlike switchFullSetting().
void SettingView::OnClose() {
  if (aniClipName.size() < 2) return;
  ani->Play(aniClipName[1]);
  SoundManager::Instance().Play(kHideSound);
}

void SettingView::PlayShow() { ani->Play(kEnterClip); }

void SettingView::PlayHide() { ani->Play(kOutClip); }

// The market scheme is handled by the store app on Android, here with the page of this
// application's own identifier.
void SettingView::ToEvaluate() {
  engine::Device::OpenLink("market://details?id=" + engine::Device::Identity().identifier);
}
