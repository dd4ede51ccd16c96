#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/rewards/reward_box/reward_item_data.h"

namespace engine {
class Button;
class ObjectTemplate;
}  // namespace engine

/// The three rewards of a finished draw, paid into the save as the panel opens, with the first weapon that they
/// complete offered for sale.
class SlotMachineReward : public engine::Component {
 public:
  static constexpr std::string_view kCard = "UnPack/RewardBoxItem";
  static constexpr std::string_view kWeaponPanel = "UnPack/ModelShowPanel";
  static constexpr int kCards = 3;

  void OnShow(std::vector<RewardItemData> datas);
  void OnGetClick();
  void CancelTween();
  void PlaySettleFx();
  /// What the cards before this one added to the same item.
  int GetAppendCount(int index, int id) const;
  void OnPurchaseSuccess(int weaponId) {}
  void OnPurchaseClose() {}
  void DestroyEffect();

 private:
  ENGINE_COMPONENT(SlotMachineReward, Container, BtnGet, goFx);

  void OnFirstFrame() override;
  void OnDestroy() override { CancelTween(); }
  void InitItem();
  void Pay();
  void PopCard(int index);
  void OfferCompletedWeapon();

  engine::Ref<engine::SceneObject> Container;
  engine::Ref<engine::Button> BtnGet;
  engine::Asset<engine::ObjectTemplate> goFx;
  std::vector<engine::Ref<engine::SceneObject>> ItemList;
  std::vector<RewardItemData> Datas;
  std::vector<int> MaxRewardWeapon;
  engine::Tween TweenHandle;
  std::vector<engine::Tween> cardTweens;
  engine::Ref<engine::SceneObject> go_fx_left, go_fx_right;
  bool answers = false;
};
