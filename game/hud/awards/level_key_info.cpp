/*
 * Shows a dropped key over the spot where it fell, flies it to its slot and lights that slot.
 * OnFallKey notes how many keys are held and lights that many, then starts OnDropKey, which picks
 * the slot from the noted number after a delay.
 */
#include "game/hud/awards/level_key_info.h"

#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "engine/routine/time.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/widget/canvas.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/save/player.h"
#include "game/data/state/battle_data_source.h"

using Qel::Sound::SoundManager;

namespace {

/// Lays a widget over a point of the world, on a screen of its canvas's reference size.
void Cover(engine::SceneObject& widget, engine::Vec3 point) {
  const engine::Ref<engine::Camera> camera = BattleDataSource::Instance().mainCamera;
  if (!camera) return;
  // Viewport coordinates run from 0 to 1 across the view, so subtracting a half measures from the
  // centre: 0.75 across a width of 1000 gives 250.
  const engine::Vec2 seen(camera->WorldToViewport(point));
  widget.SetLocalPosition({(seen - 0.5f) * engine::Canvas::Of(widget)->Root().designSize, 0});
}

}  // namespace

ENGINE_REGISTER(LevelKeyInfo);

void LevelKeyInfo::OnFallKey(engine::Vec3 hitPos) {
  index = corvane::Player::Instance().Keys();
  if (index < static_cast<int>(mList.size())) {
    for (int held = 0; held < index; ++held) mList[held]->SetActive(true);
  }
  mAni->Play("KeyPointAni");
  Start(OnDropKey(hitPos));
}

engine::Routine LevelKeyInfo::OnDropKey(engine::Vec3 hitPos) {
  constexpr float kDropDelay = 2, kHoverSeconds = 0.5f, kFlightSeconds = 0.5f, kRestSeconds = 1;
  co_await engine::Seconds(kDropDelay);
  const auto key = engine::Spawn("UnPack/Key", &engine::Canvas::Of(Object())->Object());
  const auto clips = key->Get<engine::ClipPlayer>();
  // With two keys held the third slot is the goal; a count beyond the row falls back to the last
  // slot.
  const auto slot = mList[std::clamp(index, 0, static_cast<int>(mList.size()) - 1)];

  SoundManager::Instance().Play("SE_OPEN_BOX");
  for (float left = clips->Play("KeyBeginAni") + kHoverSeconds; left > 0; left -= engine::Time::Delta()) {
    // Placed anew each frame, so the key stays over the point if the camera moves.
    Cover(*key, hitPos);
    co_await engine::NextFrame();
  }
  SoundManager::Instance().Play("UI_STAGE_INFO");
  co_await engine::Tween::MoveLocal(key, key->Parent()->PointToLocal(slot->Position()), kFlightSeconds);

  SoundManager::Instance().Play("SE_GETCURRENCY");
  co_await engine::Seconds(clips->Play("KeyFinishAni") + kRestSeconds);
  // The slot lights before the flying key is destroyed, which leaves no gap in the row.
  slot->SetActive(true);
  key->Destroy();
  mAni->Play("KeyPointDisappearAni");
}
