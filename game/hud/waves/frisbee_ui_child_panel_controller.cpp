/*
 * Drives the wave display of the frisbee targets from three messages and a frame update.
 * InitFrisbeeData builds a mark and an arrow for each target out of pooled widgets,
 * UpdateFrisbeeData rewrites the count, and ShowWaveUI plays the wave's announcement. OnFrame()
 * then moves the markers on through Advance(), which keeps its own clock for each target. Clear()
 * gives the widgets back before a new wave and on exit.
 */
#include "game/hud/waves/frisbee_ui_child_panel_controller.h"

#include "engine/animation/clip_player.h"
#include "engine/base/format.h"
#include "engine/routine/time.h"
#include "engine/scene/scenes.h"
#include "engine/widget/canvas.h"
#include "engine/widget/rect_transform.h"
#include "engine/widget/text.h"
#include "game/battle/view/shoot_view.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/tables/data_manager.h"
#include "game/hud/panels/pooled_widgets.h"
#include "game/hud/waves/wave_markers.h"
#include "game/targets/model/target_object.h"

using Ludra::UITag;

namespace {

const auto kRegistered = Ludra::ControllerType::Of<FrisbeeUIChildPanelController>(UITag::FrisbeeUIChild);

}  // namespace

void FrisbeeUIChildPanelController::Init(engine::Ref<engine::SceneObject> root) {
  using enum Ludra::UIMessageContent;
  UISubController::Init(root);
  view = engine::Scenes::FindFirst<ShootView>();
  s_frisbeeUI = Child("Head/FrisbeeUI");
  s_frisbeeListRoot = s_frisbeeUI->Child("Line/FrisbeeList");
  s_waveAni = Find<engine::ClipPlayer>("GO");
  // Measured once, here; Advance() spreads the marks over this width.
  s_sliderWidth = engine::RectTransform::AreaOf(*s_frisbeeListRoot).width;
  AddMessage(InitFrisbeeData, [this] { BuildWave(); });
  AddMessage(UpdateFrisbeeData, [this] { ShowCount(); });
  AddMessage(ShowWaveUI, [this] { ShowWave(); });
}

void FrisbeeUIChildPanelController::OnEnter() {
  s_frisbeeUI->SetActive(false);
  s_waveAni->Object().SetActive(false);
}

void FrisbeeUIChildPanelController::OnExit() { Clear(); }

void FrisbeeUIChildPanelController::ShowWave() {
  s_waveAni->Object().SetActive(true);
  // The wave index counts from 0, so index 0 is announced as 1.
  Find<engine::Text>("GO/wave/Bg/Number")->text = std::to_string(BattleDataSource::Instance().Wave() + 1);
  BattleDataSource::AnimationPlay(s_waveAni);
}

void FrisbeeUIChildPanelController::BuildWave() {
  Clear();
  s_frisbeeUI->SetActive(true);
  ShowCount();
  for (const auto& target : BattleDataSource::Instance().frisbeeObjList) {
    const auto arrow = PopWidget(UITag::EnterArrowFrisbee, p_root);
    wave.push_back({.target = target,
                    .mark = PopWidget(UITag::FrisbeeItem, s_frisbeeListRoot),
                    .arrow = arrow,
                    .delay = target->m_targetData->CtrlAniStartDelay});
    arrow->Child("Text")->Get<engine::Text>()->text = std::to_string(wave.size());
    // A step of no time puts the mark at the start and hides the arrow, so that pooled widgets
    // don't show their last state until the next frame.
    Advance(wave.back(), 0);
  }
}

void FrisbeeUIChildPanelController::ShowCount() {
  const BattleDataSource& battle = BattleDataSource::Instance();
  s_frisbeeUI->Child("WaveNumberText")->Get<engine::Text>()->text =
      engine::Format("{0}/{1}", battle.residueTargetCount, battle.currRoundTargetCount);
}

void FrisbeeUIChildPanelController::OnFrame() {
  const bool paused = view && view->IsPaused();
  s_waveAni->Default()->speed = paused ? 0 : 1;
  if (!s_waveAni->IsPlaying()) s_waveAni->Object().SetActive(false);
  // A pause passes 0 seconds, which holds both the delays and the flights where they are.
  for (Markers& markers : wave) Advance(markers, paused ? 0 : engine::Time::Delta());
}

void FrisbeeUIChildPanelController::Advance(Markers& markers, float seconds) const {
  const bool alive = markers.target && !markers.target->s_isDead;
  // The delay runs down only while the target lives. From 0.5 in frames of 0.2 it goes 0.3, 0.1,
  // -0.1, so the third frame is the first in flight.
  const bool flying = alive && (markers.delay -= seconds) < 0;
  if (flying) {
    // The run time is asked for anew each frame, so a change of speed alters the pace without
    // making the mark jump. With a run of 4 seconds, a frame of 0.2 adds 0.05; a run of 0 leaves
    // the mark standing.
    if (const float run = RunSeconds(*markers.target)) markers.flown = std::min(markers.flown + seconds / run, 1.0f);
    // Once set, this stays set for the wave: the arrow doesn't return when the target leaves the
    // screen again.
    markers.hasBeenSeen = markers.hasBeenSeen || !PointFromEdge(*markers.arrow, *markers.arrow->Child("Text"),
                                                                *markers.target, {s_screenWidth, s_screenHeight});
    if (!markers.hasBeenSeen) KeepBelowBullets(*markers.arrow);
  }
  markers.mark->SetActive(alive);
  // The track's middle is 0: on a width of 400, a share of 0 stands at -200, 0.25 at -100 and 1 at
  // 200.
  markers.mark->SetLocalPosition({(markers.flown - 0.5f) * s_sliderWidth, 0, 0});
  markers.arrow->SetActive(flying && !markers.hasBeenSeen);
}

void FrisbeeUIChildPanelController::KeepBelowBullets(engine::SceneObject& arrow) const {
  constexpr float kGap = 8;
  if (arrow.LocalPosition().x <= 0) return;
  if (!bulletCount) bulletCount = engine::Scenes::Find("BulletPoint/BulletNumberText");
  if (!bulletCount) return;
  // The column is on another canvas, so the screen is what the two have in common.
  const std::optional count = engine::ScreenToLocal(*p_root, engine::ScreenCenter(*bulletCount));
  if (!count) return;
  const float countBottom = count->y - engine::RectTransform::Of(*bulletCount).Height() / 2;
  // Both heights are halved because the positions are taken as centres. A count at 100 with height
  // 40 ends at 80; an arrow of height 60 may then stand no higher than 80 - 30 - 8 = 42.
  const float highest = countBottom - engine::RectTransform::Of(arrow).Height() / 2 - kGap;
  const engine::Vec3 place = arrow.LocalPosition();
  if (place.y > highest) arrow.SetLocalPosition({place.x, highest, place.z});
}

void FrisbeeUIChildPanelController::Clear() {
  for (const Markers& markers : std::exchange(wave, {})) {
    PushWidget(markers.mark);
    PushWidget(markers.arrow);
  }
}
