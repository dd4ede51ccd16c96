#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class ClipPlayer;
}

/// A door of a room that swings open when a monster comes through, and closes by itself after the wave's time.
class BattleRoomDoorCtrl : public engine::Component {
 public:
  enum class DoorState { Closed, Opened, Playing };

  /// The seconds that opening takes; 0 when the door was not closed. A negative round leaves it open for good.
  float OnOpenTheDoor(int round);
  void OnCloseTheDoor();
  void PlaySound();
  DoorState State() const { return mDoorState; }

 private:
  ENGINE_COMPONENT(BattleRoomDoorCtrl, mAnim);

  void OnCreate() override;
  void OnFrame() override;
  float ClipLength() const;
  void PlayClip(float from, float speed);
  void SettleAfter(float seconds, DoorState state);

  engine::Ref<engine::ClipPlayer> mAnim;
  DoorState mDoorState = DoorState::Closed;
  std::string mClip;
  float mCloseDoorTimeDelta = 0;
  float mDoorOpenDuring = 0;
  std::string mDoorSoundName = "tiemen";
};
