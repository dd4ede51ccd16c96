#pragma once

#include "engine/scene/component.h"
#include "game/core/types/currency.h"

namespace engine {
class Camera;
class ClipPlayer;
class Image;
class Sprite;
class Text;
}  // namespace engine

/// An amount of money that hovers over a point in the world, and then flies up and goes back to its pool.
class TextItem : public engine::Component {
 public:
  void SetItemInfo(const Currency& currency);
  /// `type` is the pool that it goes back to.
  void PalyFloatAni(GlobalTypes::CurrencyType type);

  engine::Vec3 hitPos;
  engine::Ref<engine::Camera> mCamera;

 private:
  ENGINE_COMPONENT(TextItem, currencyImg, currencyVaule, dollar, diamond, ani, width, Height);

  engine::Vec3 PlaceOverHit() const;

  engine::Ref<engine::Image> currencyImg;
  engine::Ref<engine::Text> currencyVaule;
  engine::Asset<engine::Sprite> dollar, diamond;
  engine::Ref<engine::ClipPlayer> ani;
  /// Of the area that stands for the screen, in the parent's units.
  float width = 640, Height = 1136;
};
