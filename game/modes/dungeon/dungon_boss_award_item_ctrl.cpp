/*
 * Fills one card with a reward. Fragment cards are set up with the old and the added count and
 * play their add animation after a delay, while gold and talent points are set at once.
 */
#include "game/modes/dungeon/dungon_boss_award_item_ctrl.h"

#include "engine/scene/registration.h"
#include "game/ui/cards/card_item.h"

ENGINE_REGISTER(DungonBossAwardItemCtrl);

void DungonBossAwardItemCtrl::OnDestroy() {
  tweenPregress.Cancel();
  tween.Cancel();
}

void DungonBossAwardItemCtrl::FillLater() {
  tweenPregress = engine::Tween::Delay(this, delayTime, [this] {
    // The card is checked again because it may have gone during the delay.
    if (mCardItem) mCardItem->PlayAddAnimation();
  });
}

void DungonBossAwardItemCtrl::InitWeaponData(int weaponID, int preCount, int addCount) {
  mCardItem->InitByWeaponFragment(weaponID, preCount, addCount);
  FillLater();
}

void DungonBossAwardItemCtrl::InitFragmentData(int equipID, int preCount, int addCount) {
  mCardItem->InitByEquipmentFragment(equipID, preCount, addCount);
  FillLater();
}

void DungonBossAwardItemCtrl::InitGoldData(int addCount) { mCardItem->InitByGold(addCount); }

void DungonBossAwardItemCtrl::InitPointData(int addCount) { mCardItem->InitByTalentPoint(addCount); }

void DungonBossAwardItemCtrl::DisapearEffect() {
  constexpr float kSwell = 1.2f, kSwellSeconds = 0.1f, kShrinkSeconds = 0.3f;
  // Ends an earlier run, so that two scalings do not work on the same object.
  tween.Cancel();
  tween = engine::Tween::Scale(&Object(), Object().LocalScale() * kSwell, kSwellSeconds).Then(this, [this] {
    // Stored in the same field, so OnDestroy can cancel the shrinking half as well.
    tween = engine::Tween::Scale(&Object(), 0, kShrinkSeconds);
  });
}
