#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

/// A level item's icon in a room battle, with its level marks. A touch opens its tip beside it.
class ItemBuffController : public engine::Component {
 public:
  /// Nothing happens without an icon name.
  void InitData(int itemId, const std::string& icon, int level, bool showEffect);
  void OnClickBtn();
  /// Once its tip has closed.
  void SetUsable(bool usable);

  /// The English words of its tip, from the language table.
  std::string tip;

 private:
  ENGINE_COMPONENT(ItemBuffController, itemIcon, level1, level2, itemBtn, mTipsOffset_v, tip);

  void OnCreate() override;

  engine::Ref<engine::Image> itemIcon;
  engine::Ref<engine::SceneObject> level1, level2;
  engine::Ref<engine::Button> itemBtn;
  int mItemId = 0;
  engine::Vec3 mTipsOffset_v{100, -80, 0};
};

/// The tip beside an item's icon. A touch anywhere closes it.
class ItemTipsController : public engine::Component {
 public:
  static constexpr std::string_view kTemplate = "UnPack/Dungeon/ItemTips";

  static void ShowItemTips(int itemID, engine::Ref<engine::SceneObject> parentTrans, engine::Vec3 pos,
                           engine::Ref<ItemBuffController> itemBuff);
  void OnclickClose();
  /// Keeps the item widget and shows its words.
  void SetItemDesc(int languageID, engine::Ref<ItemBuffController> itemBuff);

 private:
  ENGINE_COMPONENT(ItemTipsController, maskBtn, bg, message);

  void OnFirstFrame() override;

  engine::Ref<engine::Button> maskBtn;
  engine::Ref<engine::SceneObject> bg;
  engine::Ref<engine::Text> message;
  engine::Ref<ItemBuffController> mItemBuff;
};

/// Keeps an item tip below its icon.
class ItemBuffTips : public engine::Component {
 private:
  ENGINE_COMPONENT(ItemBuffTips, tips);

  void OnCreate() override;

  engine::Ref<engine::SceneObject> tips;
};
