/*
 * Drives a popup that hides itself on its first frame and opens when a message brings a piece's
 * id. Closing it only hides it, so the same object and listener serve each opening.
 */
#include "game/progression/mates/equipment_origin_info.h"

#include "engine/message/bus.h"
#include "engine/scene/registration.h"
#include "engine/tween/tween.h"
#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"
#include "game/progression/mates/mate_common.h"

ENGINE_REGISTER(EquipmentOriginInfo);

void EquipmentOriginInfo::OnFirstFrame() {
  // This is 100 whole turns at 72 degrees a second, so the loop restarts at the angle where it
  // ended.
  constexpr float kRayDegrees = -36000, kRaySeconds = 500;
  Object().SetActive(false);
  engine::Tween::Spin(lightImg, engine::kForward, kRayDegrees, kRaySeconds).Loop();
  engine::Bus::ListenPermanently(mates::kOriginMessage, this, [this](int id) { OnInit(id); });
  btnClose->clicked.Add(this, [this] { OnClickClose(); });
}

void EquipmentOriginInfo::OnDestroy() { engine::Bus::Remove(mates::kOriginMessage, this); }

void EquipmentOriginInfo::OnInit(int equipmentId) {
  const corvane::MateEquipmentDefine* piece = Tables().GetMateEquipmentByID(equipmentId);
  // An unknown id leaves the popup as it was.
  if (!piece) return;
  mates::PlaySound("UI_TURN_OUT");
  const int collected = corvane::Player::Instance().GetEquipmentFragments(equipmentId);
  equipmentName->text = mates::RowText(piece->name);
  text_cur->text = std::to_string(collected);
  text_all->text = "/" + std::to_string(piece->maxFragmentCount);
  mSlider->SetValue(mates::Progress(collected, *piece));
  descriptionText->text = mates::RowText(piece->originDescription);
  // With 3 of 10 fragments the hint is shown; with 10 of 10 there is nothing left to win, so it is
  // hidden.
  descriptionText->Object().SetActive(collected < piece->maxFragmentCount);
  icon->sprite = mates::Icon(piece->iconName);
  Object().SetActive(true);
}

void EquipmentOriginInfo::OnClickClose() {
  mates::PlaySound("UI_BUTTON");
  Object().SetActive(false);
}
