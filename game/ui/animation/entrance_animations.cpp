/*
 * Plays entrance clips: a looping one for a mode's button, and the opening of a scene's doors.
 */
#include "game/ui/animation/entrance_animations.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/registration.h"
#include "game/core/game.h"
#include "game/core/sound/sound_manager.h"

ENGINE_REGISTER(GameEnterCtrl, OnEnter, OnLevelEnter);
ENGINE_REGISTER(BtnEnterEvent, OnBtnEnter);
ENGINE_REGISTER(SceneLoadInitialize);

void GameEnterCtrl::PlayAni(engine::Ref<engine::ClipPlayer> mAni, const std::string& aniName, float interval,
                            bool loop) {
  if (!mAni) return;
  const float length = mAni->Play(aniName);
  // Each round books the next: a 2-second clip with an interval of 0.5 restarts every 2.5 seconds.
  // The chain ends once the player reference is empty.
  if (loop) corvane::Game::DelayedCall(nullptr, [=] { PlayAni(mAni, aniName, interval, true); }, length + interval);
}

engine::Routine SceneLoadInitialize::OpenDoors() {
  const auto doors = mTrans->GetAllInChildren<engine::ClipPlayer>();
  co_await engine::Seconds(delayTime);
  Qel::Sound::SoundManager::Instance().Play("SE_OPEN_DOOR_LAND");
  for (const auto& door : doors) {
    // The doors were gathered before the wait, and one may have gone since.
    if (door) door->Play("open");
  }
}

void SceneLoadInitialize::PlayInitAni(const engine::SceneObject& trans) {
  for (const auto& player : trans.GetAllInChildren<engine::ClipPlayer>()) player->Play();
}
