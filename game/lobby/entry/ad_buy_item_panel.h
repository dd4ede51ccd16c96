#pragma once

#include "engine/scene/component.h"

namespace engine {
class ClipPlayer;
class Image;
class Sprite;
class Text;
}  // namespace engine

/// Offers one level item for an advert or, in the groups that allow it, for diamonds.
class AdBuyItemPanel : public engine::Component {
 public:
  /// `anim` is the pre-level panel's, which enters again when this one closes.
  void ShowADItem(int itemID, engine::Asset<engine::Sprite> sp, engine::Ref<engine::ClipPlayer> anim, int count);

 private:
  ENGINE_COMPONENT(AdBuyItemPanel, descript, playAdBtn, Item, Tip, itemicon, itemiconText, buyBtn, buyBtnText);

  void OnCreate() override;
  void PlayAD();
  void DiamondBuy();
  void AdSuccess(int itemID);
  void CloseAD();

  engine::Ref<engine::Text> descript, Item, Tip, itemiconText, buyBtnText;
  engine::Ref<engine::SceneObject> playAdBtn, buyBtn;
  engine::Ref<engine::Image> itemicon;
  /// 0 while nothing is offered.
  int mItemID = 0;
  engine::Ref<engine::ClipPlayer> mMainAnim;
};
