#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class ClipPlayer;
}

/// Animates the button that leads into a mode.
class GameEnterCtrl : public engine::Component {
 public:
  static constexpr std::string_view UNLOCK_ENTER_BTN = "UNLOCK_ENTER_BTN";
  static constexpr std::string_view LOCKED_ANI = "BtnEnterLocked";
  static constexpr std::string_view ON_UNLOCK = "BtnEnterOnUnlock";
  static constexpr std::string_view UNLOCKED = "BtnEnterUnlocked";

  /// With `loop`, again and again, `interval` seconds apart, for as long as the player exists.
  static void PlayAni(engine::Ref<engine::ClipPlayer> mAni, const std::string& aniName, float interval, bool loop);
  /// Clips may call these; nothing follows from them.
  void OnEnter() {}
  void OnLevelEnter() {}

 private:
  ENGINE_COMPONENT(GameEnterCtrl);
};

/// Passes a button's click on.
class BtnEnterEvent : public engine::Component {
 public:
  void OnBtnEnter() { gameEnterCtrl->OnEnter(); }

 private:
  ENGINE_COMPONENT(BtnEnterEvent, gameEnterCtrl);

  engine::Ref<GameEnterCtrl> gameEnterCtrl;
};

/// Opens the doors of a scene.
class SceneLoadInitialize : public engine::Component {
 public:
  /// Plays "open" on everything beneath `mTrans`, after the delay.
  void PlayInitAni() { Start(OpenDoors()); }
  /// Plays the default clip of everything beneath `trans`, at once.
  static void PlayInitAni(const engine::SceneObject& trans);

 private:
  ENGINE_COMPONENT(SceneLoadInitialize, delayTime, mTrans);

  engine::Routine OpenDoors();

  float delayTime = 1;
  engine::Ref<engine::SceneObject> mTrans;
};
