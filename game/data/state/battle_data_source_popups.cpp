/*
 * Puts short-lived popups on the battle screen: hit values, gold gains and text labels. The hit
 * and gold paths store a value and a position in the data source and then send a UI message, so
 * the fields have to be written before the message goes out. The text path takes an object from a
 * pool, plays its clip and schedules its return for when the clip ends. World positions that do
 * not lie ahead of the camera produce no popup.
 */
#include "engine/animation/clip_player.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/widget/canvas.h"
#include "engine/widget/text.h"
#include "game/core/game.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/global_data_source.h"
#include "game/targets/conditions/condition_manager.h"
#include "game/ui/framework/ui_base_controller.h"
#include "game/ui/pools/object_pool.h"

namespace {

/// In whole pixels.
engine::Vec2 HalfScreen() { return {engine::Screen::Width() / 2, engine::Screen::Height() / 2}; }

/// A point on or behind the camera's near plane has no place on the screen: its projection comes out mirrored
/// through the middle, where nothing was hit.
bool IsAhead(const engine::Camera& camera, engine::Vec3 point) {
  return camera.WorldToViewport(point).z > camera.nearClip;
}

}  // namespace

void BattleDataSource::CreatHitUI(int value, engine::Vec3 worldPosition, bool hitHome, Location location) {
  if (!IsAhead(*mainCamera, worldPosition)) return;
  const engine::Vec2 onScreen = mainCamera->WorldToScreen(worldPosition);
  hitUIValue = value;
  // The middle of the screen becomes 0. On a screen 1920 wide, an x of 1440 gives (0.75 - 0.5) *
  // 960 = 240, and the edges lie at -480 and 480.
  hitUIPosition = engine::Vec3((onScreen / engine::Screen::Size() - 0.5f) * HalfScreen(), 0);
  isHitHome = hitHome;
  Ludra::SendUIMessage(Ludra::UIMessageContent::AddHitUI, ConditionManager::GetLocationStr(location));
}

void BattleDataSource::HitTarget(int value, engine::Vec3 position) {
  if (!IsAhead(*mainCamera, position)) return;
  goldUIValue = value;
  goldUIPosition = mainCamera->WorldToScreen(position);
  Ludra::SendUIMessage(Ludra::UIMessageContent::AddGoldUI);
}

CreatUIData BattleDataSource::CreatTextUI(std::string_view content) {
  const auto popup = GlobalDataSource::PopTagged(Ludra::UITag::TextUI, Ludra::PoolType::UI_Game);
  popup->Child("Content")->Get<engine::Text>()->text = content;
  const float seconds = AnimationPlay(popup->Get<engine::ClipPlayer>());
  // The reference is tested when the delay ends rather than now, since the popup may no longer
  // exist by then.
  const auto pushBack = [popup] {
    if (popup) Ludra::ObjectPool::Instance()->Push(popup);
  };
  return {popup, corvane::Game::DelayedCall(nullptr, pushBack, seconds)};
}

CreatUIData BattleDataSource::CreatTextUI(std::string_view content, engine::Vec3 worldPosition,
                                          engine::Ref<engine::Camera> camera) {
  // Tested before anything is taken from the pool; the caller then gets an empty CreatUIData
  // without a target.
  if (!IsAhead(*camera, worldPosition)) return {};
  CreatUIData popup = CreatTextUI(content);
  const engine::Vec2 onScreen = camera->WorldToScreen(worldPosition);
  const auto layer = Ludra::UIBaseController::Instance()->GetLayerTransform(Ludra::UILayer::Popup);
  // The position below is worked out in the layer's own space, so the popup has to become its
  // child first. A point that cannot be converted lands on the layer's origin.
  popup.target->SetParent(layer, engine::Keep::LocalPose);
  popup.target->SetLocalPosition(engine::Vec3(engine::ScreenToLocal(*layer, onScreen).value_or(engine::Vec2()), 0));
  popup.target->SetLocalScale(1);
  return popup;
}

float BattleDataSource::AnimationPlay(engine::Ref<engine::ClipPlayer> animation) {
  // A missing player or one without a default clip gives 0 seconds, and CreatTextUI then schedules
  // the return to the pool without a delay.
  const engine::Playback* clip = animation ? animation->Default() : nullptr;
  return clip ? animation->Restart(clip->name) : 0;
}
