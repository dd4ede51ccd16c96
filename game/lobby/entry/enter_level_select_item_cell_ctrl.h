#pragma once

#include "engine/scene/component.h"

namespace engine {
class Atlas;
class Image;
class Text;
}  // namespace engine

/// A level item on the pre-level panel, which a tap takes along, leaves behind or offers for an advert.
class EnterLevelSelectItemCellCtrl : public engine::Component {
 public:
  enum class Type { None, NotOwn, NoSelect, Select, InfiniteBuff };

  void InitData(int itemID, const engine::Atlas& atlas);
  int GetItemID() const { return mItemID; }
  Type type() const { return s_type; }
  bool IsChosen() const { return s_type == Type::Select || s_type == Type::InfiniteBuff; }

 private:
  ENGINE_COMPONENT(EnterLevelSelectItemCellCtrl, noSelectBg, selectBg, addIcon, itemCountBg, selectIcon, infiniteBuffBg,
                   itemCount, itemIcon, infiniteTimerText);

  void OnCreate() override;
  void SetType(Type value);
  void HandleItemTypeNoBuff();
  void OnClickBgBtn();
  void ShowSelectItem(int itemID);
  void UpdateinfiniteBuffBgTimer(int itemID, std::string text);
  void InfiniteBuffBgTimerEnd(int itemID);

  engine::Ref<engine::SceneObject> noSelectBg, selectBg, addIcon, itemCountBg, selectIcon, infiniteBuffBg;
  engine::Ref<engine::Text> itemCount, infiniteTimerText;
  engine::Ref<engine::Image> itemIcon;
  Type s_type = Type::None;
  /// 0 for an item that does not exist.
  int mItemID = 0;
};
