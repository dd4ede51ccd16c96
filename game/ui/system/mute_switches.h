#pragma once

#include "engine/scene/component.h"
#include "game/core/sound/mute_type.h"

namespace engine {
class Button;
class ClipPlayer;
class Image;
class Sprite;
}  // namespace engine

/// Base of a pair of switches for the music and the sounds.
class MuteSwitches : public engine::Component {
 public:
  using MuteType = Qel::Sound::MuteType;

  /// Shows the stored flags.
  void Init(int mute);
  void BgmSwitch();
  void SoundSwitch();

  /// Each toggles its flag and gives the new flags.
  std::function<MuteType()> SwitchBGM;
  std::function<MuteType()> SwitchSound;

 protected:
  virtual void ShowMusic(bool muted) = 0;
  virtual void ShowSound(bool muted) = 0;
};

/// The switches of the quit dialog. A button's second child marks it as muted.
class QuitVoiceSet : public MuteSwitches {
 private:
  ENGINE_COMPONENT(QuitVoiceSet, bgm, soundeff, btnBgm, btnSoundeff);

  void OnCreate() override;
  void ShowMusic(bool muted) override;
  void ShowSound(bool muted) override;

  engine::Ref<engine::Button> bgm, soundeff;
  engine::Ref<engine::Button> btnBgm, btnSoundeff;
};

/// The lobby's fold-out strip of settings.
class UISettingPanel : public MuteSwitches {
 public:
  enum class PanelState { Close, Open };

  void QuitGame();
  /// Folds the strip out or in, from wherever it has got to.
  void OnClickSetting();
  /// Shows the buttons one by one.
  engine::Routine Unfold();

 private:
  ENGINE_COMPONENT(UISettingPanel, btnSetting, btnSound, btnMusic, btnQuit, imgMusic, imgSound, music_on, music_off,
                   sound_on, sound_off, btnList, rectAnimation);

  void OnCreate() override;
  void OnDestroy() override { s_settingCoro.Stop(); }
  void ShowMusic(bool muted) override;
  void ShowSound(bool muted) override;
  void FoldIn();
  void FoldOut();

  engine::Ref<engine::Button> btnSetting, btnSound, btnMusic, btnQuit;
  engine::Ref<engine::Image> imgMusic, imgSound;
  engine::Asset<engine::Sprite> music_on, music_off, sound_on, sound_off;
  std::vector<engine::Ref<engine::SceneObject>> btnList;
  engine::Ref<engine::ClipPlayer> rectAnimation;
  PanelState panelState = PanelState::Close;
  engine::RoutineHandle s_settingCoro;
};
