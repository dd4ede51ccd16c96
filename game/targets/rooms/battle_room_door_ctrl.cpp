/*
 * Drives a door from Closed through Playing to Opened, and back the same way. One clip serves both
 * directions, and a delayed call sets the resting state once the clip's length has passed. Opening
 * and closing are refused outside their starting states, so a call during the movement does
 * nothing.
 */
#include "game/targets/rooms/battle_room_door_ctrl.h"

#include "engine/animation/clip_player.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "engine/tween/tween.h"
#include "game/core/sound/sound_manager.h"
#include "game/targets/rooms/battle_room_manager.h"

ENGINE_REGISTER(BattleRoomDoorCtrl);

void BattleRoomDoorCtrl::OnCreate() {
  if (!mAnim) mAnim = Object().Get<engine::ClipPlayer>();
  if (!mAnim) return;
  if (const engine::Playback* clip = mAnim->Default()) mClip = clip->name;
}

float BattleRoomDoorCtrl::ClipLength() const { return mAnim && !mClip.empty() ? mAnim->Length(mClip) : 0; }

void BattleRoomDoorCtrl::PlayClip(float from, float speed) {
  if (!mAnim || mClip.empty()) return;
  mAnim->Play(mClip);
  engine::Playback& playback = mAnim->PlaybackOf(mClip);
  playback.time = from;
  playback.speed = speed;
}

void BattleRoomDoorCtrl::SettleAfter(float seconds, DoorState state) {
  engine::Tween::Delay(this, seconds, [this, state] { mDoorState = state; }).On(&Object());
}

float BattleRoomDoorCtrl::OnOpenTheDoor(int round) {
  if (mDoorState != DoorState::Closed) return 0;
  mDoorState = DoorState::Playing;
  PlayClip(0, 1);
  PlaySound();
  const float length = ClipLength();
  // A negative round schedules no settling: the state stays Playing, so the open time is never
  // counted and closing is refused.
  if (round >= 0) {
    SettleAfter(length, DoorState::Opened);
    mDoorOpenDuring = BattleRoomManager::Instance().GetDoorDuring(round, Object().Id());
  }
  return length;
}

void BattleRoomDoorCtrl::OnCloseTheDoor() {
  if (mDoorState != DoorState::Opened) return;
  mDoorState = DoorState::Playing;
  const float length = ClipLength();
  // Starts at the clip's end and runs backwards. With a clip of 1.5 seconds and 3 seconds open,
  // closing begins about 4.5 seconds after the opening call and ends at about 6.
  PlayClip(length, -1);
  PlaySound();
  SettleAfter(length, DoorState::Closed);
}

void BattleRoomDoorCtrl::OnFrame() {
  if (mDoorState != DoorState::Opened) return;
  mCloseDoorTimeDelta += engine::Time::Delta();
  if (mCloseDoorTimeDelta <= mDoorOpenDuring) return;
  OnCloseTheDoor();
  mCloseDoorTimeDelta = 0;
}

void BattleRoomDoorCtrl::PlaySound() { Qel::Sound::SoundManager::Instance().Play(mDoorSoundName); }
