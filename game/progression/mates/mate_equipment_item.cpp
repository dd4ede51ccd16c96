/*
 * Binds a cell to one table row and shows its count, bar and completion at once; fragments that
 * arrive later are added to the count and move the bar to its new share. OnInit has to come first,
 * because the click handler and the other methods read the row through the pointer it stores, so
 * that row must outlive the cell's use of it.
 */
#include "game/progression/mates/mate_equipment_item.h"

#include <algorithm>

#include "engine/message/bus.h"
#include "engine/scene/registration.h"
#include "engine/widget/button.h"
#include "game/data/save/player.h"
#include "game/progression/mates/mate_common.h"

ENGINE_REGISTER(MateEquipmentItem);

void MateEquipmentItem::OnCreate() {
  Get<engine::Button>()->clicked.Add(this,
                                     [this] { engine::Bus::Broadcast(mates::kOriginMessage, mateEquipment->ID); });
}

void MateEquipmentItem::OnInit(const corvane::MateEquipmentDefine& piece, int shownCount,
                               const corvane::GameMateDefine& mate) {
  tween.Cancel();  // The bar may still be moving for the mate shown before.
  mateEquipment = &piece;
  curCount = shownCount;
  icon->sprite = mates::Icon(piece.iconName);
  ShowCount();
  mSlider->SetValue(mates::Progress(curCount, piece));
  // An owned mate shows its pieces as complete whatever their count. Otherwise pending fragments
  // keep the bar visible, so that their arrival can fill it.
  ShowComplete(mates::IsOwned(mate.ID) || mates::IsComplete(piece.ID));
}

void MateEquipmentItem::OnReceiveFragment() {
  constexpr float kFillSeconds = 0.3f;
  corvane::Player& player = corvane::Player::Instance();
  tween.Cancel();
  // Capped at what the piece needs: 8 shown and 5 pending of 10 give 10. The pending count has to
  // be read before it is released below.
  curCount = std::min(curCount + player.GetTempEquipmentFragments(mateEquipment->ID), mateEquipment->maxFragmentCount);
  player.ReleaseTempFragments(mateEquipment->ID);
  ShowCount();
  tween = engine::Tween::Value(this, mSlider->Value(), mates::Progress(curCount, *mateEquipment), kFillSeconds,
                               [this](float value) { mSlider->SetValue(value); });
  // Completion waits until the bar has stopped moving, since ShowComplete hides the bar.
  tween.Then(this, [this] {
    if (curCount < mateEquipment->maxFragmentCount) return;
    ShowComplete(true);
    engine::Bus::Broadcast(mates::kMateInfoMessage);
  });
}

void MateEquipmentItem::ShowCount() {
  textCur->text = std::to_string(curCount);
  textAll->text = "/" + std::to_string(mateEquipment->maxFragmentCount);
}

void MateEquipmentItem::ShowComplete(bool complete) {
  imgCollectComplete->SetActive(complete);
  mSlider->Object().SetActive(!complete);
  textTrans->SetActive(!complete);
  engine::Bus::Broadcast(mates::kEquipmentMessage, mateEquipment->ID, complete);
}
