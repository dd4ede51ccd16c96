#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace corvane {
struct WeaponPartDefine;
}

/// The mark of one part on a weapon's upgrade slider, lit once the weapon has that part.
class propertyProgressCellCtrl : public engine::Component {
 public:
  /// Without `parts` the mark shows nothing.
  void InitData(int index, int curLevel, const corvane::WeaponPartDefine* parts, int maxCount, float sliderWidth,
                engine::Asset<engine::Sprite> partIcon, engine::Asset<engine::Sprite> part_grayIcon);

 private:
  ENGINE_COMPONENT(propertyProgressCellCtrl, bg, bgGray, icon, iconGray);

  engine::Ref<engine::SceneObject> bg, bgGray;
  engine::Ref<engine::Image> icon, iconGray;
};
