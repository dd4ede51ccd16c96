#pragma once

#include "engine/scene/component.h"

namespace engine {
class Camera;
class Canvas;
class ClipPlayer;
class Image;
class Sprite;
class Text;
}  // namespace engine

/// A heart or coins that float up from where they were won and fade.
class ItemTips : public engine::Component {
 public:
  enum class TipsType { Heart, Gold };
  static constexpr std::string_view kTemplate = "Prefabs/Effect/ItemTips";

  /// Rises from a target in the world, following it on the screen.
  static void ShowItemTips(TipsType tType, int addVal, engine::Ref<engine::SceneObject> target,
                           engine::Ref<engine::Canvas> canvas);
  /// Rises from a point of the canvas.
  static void ShowItemTipsInUI(TipsType tType, int addVal, engine::Vec3 localPos, engine::Ref<engine::Canvas> canvas);

  void SetItemInfo(TipsType tType, int val);

 private:
  ENGINE_COMPONENT(ItemTips, currencyImg, currencyVaule, heart, gold, ani);

  void Follow();
  engine::Vec3 OnCanvas() const;

  engine::Ref<engine::Image> currencyImg;
  engine::Ref<engine::Text> currencyVaule;
  engine::Asset<engine::Sprite> heart, gold;
  engine::Vec3 hitPos{0};
  engine::Ref<engine::Camera> mCamera;
  engine::Ref<engine::ClipPlayer> ani;
  float width = 640, Height = 1136;
};
