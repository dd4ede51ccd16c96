/*
 * Fills a reward card according to the type of its data, and keeps a copy so that a later amount
 * can be applied to fragment cards.
 */
#include "game/rewards/reward_box/reward_box_item.h"

#include "engine/scene/registration.h"
#include "game/data/save/player.h"
#include "game/ui/cards/card_item.h"

ENGINE_REGISTER(RewardBoxItem);

void RewardBoxItem::InitData(const RewardItemData& data) {
  const corvane::Player& player = corvane::Player::Instance();
  Data = data;
  switch (data.Type) {
    case RewardItemType::Dollars: mCardItem->InitByGold(data.Count); break;
    case RewardItemType::WeaponFagments:
      // The count held is read before the reward is paid, as RewardBoxViwe pays when the card
      // lands, so the card can count up from the old amount.
      mCardItem->InitByWeaponFragment(data.Id, player.GetFragmentCounts(data.Id), data.Count);
      mCardItem->PlayAddAnimation();
      break;
    case RewardItemType::MateFragments:
      mCardItem->InitByEquipmentFragment(data.Id, player.GetEquipmentFragments(data.Id), data.Count);
      mCardItem->PlayAddAnimation();
      break;
    case RewardItemType::LevelItem: mCardItem->InitByLevelItem(data.Id, data.Count); break;
    case RewardItemType::None: break;
  }
}

void RewardBoxItem::UpdateWeaponData(int count) {
  if (Data.Type != RewardItemType::WeaponFagments && Data.Type != RewardItemType::MateFragments) return;
  // The new amount replaces the old one; it is not added to it.
  Data.Count = count;
  mCardItem->OnAddCount(count);
}
