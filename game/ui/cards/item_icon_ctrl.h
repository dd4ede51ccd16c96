#pragma once

#include "engine/scene/component.h"

namespace engine {
class Atlas;
class Image;
class Text;
}  // namespace engine

/// A level item's picture, with how many the player has.
class ItemIconCtrl : public engine::Component {
 public:
  void InitData(int itemID, const engine::Atlas& atlas);

 private:
  ENGINE_COMPONENT(ItemIconCtrl, itemIcon, itemCount);

  engine::Ref<engine::Image> itemIcon;
  engine::Ref<engine::Text> itemCount;
};
