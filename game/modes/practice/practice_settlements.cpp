/*
 * Closes the practice result panels and brings the map beside them back. A card's buttons or the
 * gold box's callback lead to EnterMainPanel, which shows the map, destroys the panel and sends
 * the GameUI notification. The map's entry clip is started from OnDestroy, so it also plays when a
 * panel is removed some other way.
 */
#include "game/modes/practice/practice_settlements.h"

#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "engine/scene/registration.h"
#include "engine/widget/button.h"
#include "engine/widget/canvas.h"
#include "game/core/orrin_facade.h"
#include "game/core/sound/sound_manager.h"
#include "game/modes/practice/cs_game_view.h"
#include "game/ui/popups/open_gold_box_ctrl.h"

ENGINE_REGISTER(SettlePanelOfGolds, EnterMainPanel, PlaySettleFx);
ENGINE_REGISTER(WinOrLoseOfPractice, EnterMainPanel, PlaySettleFx, OnPlay, AniEventEnter);

namespace {

// Relies on sibling order: the map has to be the first child of the panel's parent. Null when the
// panel has no parent.
engine::Ref<engine::SceneObject> MapBeside(const engine::SceneObject& panel) {
  const auto parent = panel.Parent();
  return parent && parent->ChildCount() > 0 ? parent->ChildAt(0) : nullptr;
}

}  // namespace

void PracticeSettlement::EnterMainPanel() {
  if (const auto map = MapBeside(Object())) map->SetActive(true);
  fx.Clear();
  // The component goes with its object, so nothing after this may touch a member.
  Object().DestroyNow();
  QelCore::OrrinFacade::Instance().SendNotification(UMessage::GameUI);
}

void PracticeSettlement::OnDestroy() {
  constexpr std::string_view kClip = "EnterMapViewAni";
  constexpr float kSpeed = 0.7f;
  fx.Clear();
  if (const auto map = MapBeside(Object())) {
    if (const auto clips = map->Get<engine::ClipPlayer>(); clips && clips->Has(kClip)) {
      clips->PlaybackOf(kClip).speed = kSpeed;
      clips->Play(kClip);
    }
  }
  DoJob = {};
}

void SettlePanelOfGolds::OnFirstFrame() {
  openGoldBoxCtrl->OnReceivedGolds = {this, [this] { EnterMainPanel(); }};
}

void WinOrLoseOfPractice::OnCreate() { mAnimation = Object().Get<engine::ClipPlayer>(); }

void WinOrLoseOfPractice::OnFirstFrame() {
  if (const auto canvas = Object().Get<engine::Canvas>()) canvas->SetCamera(engine::Camera::Main());
  btn_replay->clicked.Add(this, [this] { OnPlay(); });
  btn_next->clicked.Add(this, [this] { EnterMainPanel(); });
  btn_main_fail->clicked.Add(this, [this] { EnterMainPanel(); });
}

void WinOrLoseOfPractice::OnPlay() {
  if (csView) csView->OnLevelEnter();
}

void WinOrLoseOfPractice::AniEventEnter() { Qel::Sound::SoundManager::Instance().Play("UI_TURN_OUT"); }
