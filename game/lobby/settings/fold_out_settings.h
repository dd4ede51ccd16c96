#pragma once

#include <string>
#include <vector>

#include "game/ui/system/mute_switches.h"

namespace engine {
class Animator;
class RectTransform;
}  // namespace engine

/// A fold-out of the music and sound switches and the quit button, placed by a template whose host binds the switches
/// as the lobby binds its own strip. It ignores taps while it is folding.
class FoldOutSettings : public MuteSwitches {
 public:
  enum class SettingAnimStatus { None = 0, Show = 1, Showing = 2, Hide = 3, Hiding = 4 };

  void switchFullSetting();
  /// Events at the ends of the show and the hide animation.
  void showFullSettingFinished();
  void hideFullSettingFinished();
  void QuitGame();

  SettingAnimStatus Status() const { return status; }
  /// True while the panel is shown.
  bool ShowOrHide() const { return showOrHide; }

 protected:
  virtual void PlayShow() = 0;
  virtual void PlayHide() = 0;
  void BindSwitches();
  void ShowMusic(bool muted) override;
  void ShowSound(bool muted) override;

  engine::Ref<engine::Image> bgm, soundeff;
  engine::Ref<engine::Button> btnBgm, btnSoundeff, btnQuit;
  engine::Asset<engine::Sprite> bgmOn, bgmOff, soundOn, soundOff;
  bool showOrHide = false;
  SettingAnimStatus status = SettingAnimStatus::None;
};

/// Driven by its animator, and folded in again by a touch anywhere but on a widget tagged "miss".
class SettingPanel : public FoldOutSettings {
 private:
  ENGINE_COMPONENT(SettingPanel, bgm, soundeff, btnBgm, btnSoundeff, btnQuit, bgmOn, bgmOff, soundOn, soundOff);

  void Verify() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void PlayShow() override;
  void PlayHide() override;

  engine::Ref<engine::Animator> animator;
};

/// Driven by the first two clips of its clip player, with a close and a rating button of its own.
class SettingView : public FoldOutSettings {
 public:
  void GetClips(engine::ClipPlayer& animation);
  void OnEnter();
  void OnClose();
  void ToEvaluate();

 private:
  ENGINE_COMPONENT(SettingView, settingPanel, btn, animator, bgm, soundeff, btnBgm, btnSoundeff, btnQuit, btn_evaluate,
                   bgmOn, bgmOff, soundOn, soundOff, ani);

  void Verify() override;
  void OnFirstFrame() override;
  void PlayShow() override;
  void PlayHide() override;

  engine::Ref<engine::Button> btn, btn_evaluate;
  engine::Ref<engine::ClipPlayer> ani;
  // Set by some templates; the view itself moves by its clips alone.
  engine::Ref<engine::RectTransform> settingPanel;
  engine::Ref<engine::Animator> animator;
  std::vector<std::string> aniClipName;
};
