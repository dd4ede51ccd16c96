#pragma once

#include "engine/scene/component.h"
#include "game/rewards/reward_box/reward_item_data.h"

class CardItem;

/// The card of one reward of a box: gold, fragments that count up towards a whole, or a level item.
class RewardBoxItem : public engine::Component {
 public:
  void InitData(const RewardItemData& data);
  /// Raises the amount on a card of fragments; other cards keep theirs.
  void UpdateWeaponData(int count);

  RewardItemData Data;

 private:
  ENGINE_COMPONENT(RewardBoxItem, mCardItem);

  engine::Ref<CardItem> mCardItem;
};
