#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/rewards/reward_box/reward_item_data.h"

namespace engine {
class Atlas;
class Image;
class Text;
}  // namespace engine

/// One cell of the slot machine's ring: its reward, a frame by the reward's worth, the highlight and the won mark.
class SlotMachineItem : public engine::Component {
 public:
  void InitState(const RewardItemData& data, int id);
  void SetDollarIconBg(int count);
  void SetWeaponIconBg(int count);
  void UpdateSelect(bool selected);
  void UpdateComplete(bool complete);

  /// The cell's place in the ring.
  int Id = 0;
  RewardItemData Data;

 private:
  ENGINE_COMPONENT(SlotMachineItem, IconB, IconA, IconS, SelectImg, CompleteImg, CompleteMask, Icon, IconWeapon,
                   IconEquipment, StateTxt, StateTxt_Txt, itemBg, StateImgTxt, StateImgTxt_Img, StateImgTxt_Txt);

  void OnDestroy() override { tweens.Cancel(); }
  void ShowFrame(int grade);

  engine::Ref<engine::SceneObject> IconB, IconA, IconS, SelectImg, CompleteImg, CompleteMask, Icon, StateTxt, itemBg,
      StateImgTxt;
  engine::Ref<engine::Image> IconWeapon, IconEquipment, StateImgTxt_Img;
  engine::Ref<engine::Text> StateTxt_Txt, StateImgTxt_Txt;
  engine::Asset<engine::Atlas> mateIcons;
  engine::Tween tweens;
};
