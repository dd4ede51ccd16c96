/*
 * Shows and switches the muting of music and sounds. A tap calls a toggle hook, and the flags it
 * returns, not a state kept here, decide what ShowMusic and ShowSound display. The quit dialog
 * sets its own hooks, while the settings strip does not set them here. The strip also folds by
 * running one clip forwards or backwards.
 */
#include "game/ui/system/mute_switches.h"

#include <algorithm>

#include "engine/animation/clip_player.h"
#include "engine/render/sprite.h"
#include "engine/scene/registration.h"
#include "engine/widget/button.h"
#include "engine/widget/image.h"
#include "game/core/game.h"
#include "game/core/local_data/player_proxy.h"
#include "game/core/orrin_facade.h"
#include "game/lobby/shell/game_mediator.h"

using Qel::Sound::MuteTypeCls;

namespace {

constexpr int kMutedMark = 1;

}  // namespace

ENGINE_REGISTER(QuitVoiceSet);
ENGINE_REGISTER(UISettingPanel);

void MuteSwitches::Init(int mute) {
  const MuteType flags = MuteTypeCls::FromStored(mute);
  ShowMusic(MuteTypeCls::check(flags, MuteType::BG));
  ShowSound(MuteTypeCls::check(flags, MuteType::SoundEff));
}

// Without a hook nothing is toggled, and the music is shown as not muted.
void MuteSwitches::BgmSwitch() { ShowMusic(SwitchBGM && MuteTypeCls::check(SwitchBGM(), MuteType::BG)); }

void MuteSwitches::SoundSwitch() { ShowSound(SwitchSound && MuteTypeCls::check(SwitchSound(), MuteType::SoundEff)); }

void QuitVoiceSet::OnCreate() {
  // A new player is in a battle before the lobby has had the chance to wire these.
  SwitchBGM = &GameMediator::SwitchBgm;
  SwitchSound = &GameMediator::SwitchSound;
  Init(Qel::Data::PlayerProxy::Instance().MuteType());
  btnBgm->clicked.Add(this, [this] { BgmSwitch(); });
  btnSoundeff->clicked.Add(this, [this] { SoundSwitch(); });
}

void QuitVoiceSet::ShowMusic(bool muted) { bgm->Object().ChildAt(kMutedMark)->SetActive(muted); }

void QuitVoiceSet::ShowSound(bool muted) { soundeff->Object().ChildAt(kMutedMark)->SetActive(muted); }

void UISettingPanel::OnCreate() {
  btnSound->clicked.Add(this, [this] { SoundSwitch(); });
  btnMusic->clicked.Add(this, [this] { BgmSwitch(); });
  btnSetting->clicked.Add(this, [this] { OnClickSetting(); });
  btnQuit->clicked.Add(this, [this] { QuitGame(); });
}

void UISettingPanel::ShowMusic(bool muted) { imgMusic->sprite = muted ? music_off : music_on; }

void UISettingPanel::ShowSound(bool muted) { imgSound->sprite = muted ? sound_off : sound_on; }

void UISettingPanel::QuitGame() { QelCore::OrrinFacade::Instance().SendNotification(UMessage::QuitView); }

void UISettingPanel::OnClickSetting() {
  // A fold-in leaves a delayed call that hides the strip. If it were not cancelled, a strip
  // reopened in the meantime would vanish.
  corvane::Game::CancelCall(s_settingCoro);
  panelState == PanelState::Open ? FoldIn() : FoldOut();
}

void UISettingPanel::FoldIn() {
  engine::Playback& fold = *rectAnimation->Default();
  // Running backwards needs a time above 0 to start from. A time of 0 or beyond 1 is set to the
  // end, while 0.4, from an unfolding cut short, is kept so that the strip turns back from there.
  if (fold.NormalizedTime() <= 0 || fold.NormalizedTime() > 1) fold.SetNormalizedTime(1);
  fold.speed = -1;
  const float seconds = rectAnimation->Play();
  s_settingCoro = corvane::Game::DelayedCall(this, [this] { rectAnimation->Object().SetActive(false); }, seconds);
  panelState = PanelState::Close;
}

void UISettingPanel::FoldOut() {
  rectAnimation->Object().SetActive(true);
  engine::Playback& fold = *rectAnimation->Default();
  // Only a time below zero is raised, so a strip caught half folded opens from where it is.
  fold.time = std::max(fold.time, 0.0f);
  fold.speed = 1;
  rectAnimation->Play();
  panelState = PanelState::Open;
}

engine::Routine UISettingPanel::Unfold() {
  constexpr float kSecondsApart = 0.1f;
  for (const auto& button : btnList) {
    button->SetActive(true);
    // Set inside the loop, so an empty list leaves the state as it was.
    panelState = PanelState::Open;
    co_await engine::Seconds(kSecondsApart);
  }
}
