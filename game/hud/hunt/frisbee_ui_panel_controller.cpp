/*
 * Drives two displays over a hunt: arrows at the screen's edges for animals out of view, and
 * popups for hits. Entering the panel takes an arrow from the pool for each listed animal, and
 * each frame or data message then places or hides those arrows. An attacking animal swaps its own
 * arrow for the shared danger arrow. A hit message shows the damage first and, once that popup is
 * put away, the place that was hit. Leaving the panel returns the arrows and the popups still
 * showing to the pool.
 */
#include "game/hud/hunt/frisbee_ui_panel_controller.h"

#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "engine/widget/text.h"
#include "game/core/game.h"
#include "game/hud/panels/pooled_widgets.h"
#include "game/targets/animals/normal_animator_controller.h"
#include "game/targets/model/target_object.h"

using Ludra::UITag;

namespace {

const auto kRegistered = Ludra::ControllerType::Of<FrisbeeUIPanelController>(UITag::FrisbeeUI);

constexpr engine::Color normalHitColor{0.9490196f, 0.9490196f, 0.9490196f, 1};
constexpr engine::Color homeHitColor{1, 0.10980392f, 0.10980392f, 1};
constexpr float kDamageSize = 56, kLocationSize = 40;

bool IsAbout(const engine::Ref<TargetObject>& animal) {
  return animal && !animal->IsDead() && animal->m_trans->IsActive();
}

// Gives null unless the current attacker is really in its Attack behaviour, so a driver that is
// set but doing something else raises no danger arrow.
engine::Ref<TargetObject> Attacker() {
  const auto driver = NormalAnimatorController::attackingTarget;
  return driver && driver->behaviorType() == BehaviorType::Attack ? driver->targetObj : nullptr;
}

/// A point behind the camera would be projected to the wrong side.
engine::Vec3 InFrontOf(const engine::Camera& camera, engine::Vec3 point) {
  const engine::Vec3 forward = camera.Object().Forward();
  const float depth = glm::dot(point - camera.Object().Position(), forward);
  // Moves the point along the view direction just far enough to reach the near plane. With
  // nearClip 0.3 and a depth of -2 it moves 2.3 forward; a point already beyond the plane stays
  // put.
  return point + forward * std::max(camera.nearClip - depth, 0.0f);
}

}  // namespace

void FrisbeeUIPanelController::Init(engine::Ref<engine::SceneObject> root) {
  using enum Ludra::UIMessageContent;
  UISubController::Init(root);
  s_dangerObject = PopWidget(UITag::DangerArrow, root);
  s_dangerObject->SetActive(false);
  AddMessage(UpdateFrisbeeData, [this] { UpdateArrows(); });
  AddMessage(AddHitUI, [this](std::string localName) { CreatGoldUI(std::move(localName)); });
}

void FrisbeeUIPanelController::OnEnter() {
  BattleDataSource::Instance().OnWaveInit(0);
  // Arrows are handed out only here, so an animal that joins the list later has none until the
  // panel is entered again.
  for (const auto& animal : BattleDataSource::Instance().frisbeeObjList) {
    s_frisbeelArrowArray.push_back({animal, PopWidget(UITag::EnterArrow, p_root)});
  }
  UpdateArrows();
}

void FrisbeeUIPanelController::OnExit() {
  s_dangerObject->SetActive(false);
  for (const ArrowData& arrow : std::exchange(s_frisbeelArrowArray, {})) PushWidget(arrow.root);
  for (const CreatUIData& popup : std::exchange(s_coroutineList, {})) {
    // The pending put-away must be stopped first, or it would return the same popup to the pool a
    // second time.
    popup.pushBack.Stop();
    PushWidget(popup.target);
  }
}

void FrisbeeUIPanelController::OnFrame() { UpdateArrows(); }

void FrisbeeUIPanelController::UpdateArrows() {
  const engine::Ref<TargetObject> attacker = Attacker();
  // The order of the test matters: IsAbout rules out a null attacker before it is dereferenced for
  // Place.
  s_dangerObject->SetActive(IsAbout(attacker) && Place(*s_dangerObject, *attacker));
  for (const auto& [animal, arrow] : s_frisbeelArrowArray) {
    arrow->SetActive(IsAbout(animal) && animal != attacker && Place(*arrow, *animal));
  }
}

bool FrisbeeUIPanelController::Place(engine::SceneObject& marker, const TargetObject& animal) const {
  constexpr float s_screenWidth = 640, s_screenHeight = 1136, s_frisbeeXOffset = 15;
  constexpr float s_heightMin = -0.25f, s_heightMax = 0.15f;
  const engine::Ref<engine::Camera> camera = BattleDataSource::Instance().mainCamera;
  if (!camera) return false;
  const engine::Vec3 seen = camera->WorldToViewport(InFrontOf(*camera, animal.ArrowRoot()->Position()));
  // Only the horizontal position counts, so an animal above or below the view but between its
  // sides gets no arrow.
  if (seen.x > 0 && seen.x < 1) return false;
  const float side = seen.x <= 0 ? -1 : 1;
  // Height is measured from the middle of the screen and clamped. A viewport y of 0.9 gives 0.4,
  // cut to 0.15, which puts the marker 170.4 units above the centre.
  const float height = engine::Clamp(seen.y - 0.5f, s_heightMin, s_heightMax);
  marker.SetLocalScale({-side, 1, 1});
  marker.SetLocalPosition({side * (s_screenWidth / 2 - s_frisbeeXOffset), s_screenHeight * height, 0});
  return true;
}

void FrisbeeUIPanelController::CreatGoldUI(std::string localName) {
  const BattleDataSource& battle = BattleDataSource::Instance();
  // The place waits in the callback until the damage popup has gone; an empty name ends the
  // sequence there.
  ShowPopup(std::to_string(battle.hitUIValue), kDamageSize, battle.isHitHome, [this, localName] {
    if (!localName.empty()) CreatLocalUI(localName);
  });
}

void FrisbeeUIPanelController::CreatLocalUI(std::string localName) {
  ShowPopup(std::move(localName), kLocationSize, false, [] {});
}

void FrisbeeUIPanelController::ShowPopup(std::string text, float size, bool marked, std::function<void()> then) {
  const BattleDataSource& battle = BattleDataSource::Instance();
  const auto popup = PopWidget(UITag::HitUIItem, p_root, battle.hitUIPosition);
  engine::Text& label = *popup->Child("Point/Content")->Get<engine::Text>();
  label.text = std::move(text);
  label.size = size;
  label.colour = battle.isHitHome ? homeHitColor : normalHitColor;
  popup->Child("Point/Image")->SetActive(marked);
  const auto putAway = [this, popup, then] {
    if (!IsAlive()) return;
    // The entry goes before `then` runs, because `then` may show another popup and add an entry of
    // its own.
    std::erase_if(s_coroutineList, [&](const CreatUIData& shown) { return shown.target == popup; });
    PushWidget(popup);
    then();
  };
  const float seconds = BattleDataSource::AnimationPlay(popup->Get<engine::ClipPlayer>());
  s_coroutineList.push_back({popup, corvane::Game::DelayedCall(this, putAway, seconds)});
}
