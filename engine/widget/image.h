#pragma once

#include <vector>

#include "engine/widget/graphic.h"

namespace engine {

class Sprite;
class Texture;

/// How an image uncovers itself as its `fillAmount` rises. A radial fill starts at `fillStart`.
enum class Fill { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

/// A sprite, or a plain colour when it has none. A sprite with slice borders keeps its corners as it is stretched.
/// A large picture with a clear middle or clear corners covers only the band in which it shows anything.
class Image : public Graphic {
 public:
  /// Gives the rectangle the sprite's size.
  void SetNativeSize();

  void Paint(Brush& brush) override;
  bool Covers(Vec2 point) const override;
  /// Plain colours, sliced panels and pictures as wide as the screen are.
  bool IsBackdrop() const override;
  Vec2 PreferredSize() override;

  Asset<Sprite> sprite;
  /// When false, the sprite's slice borders are ignored.
  bool sliced = true;
  float borderScale = 1;
  /// Repeats the sprite at its own size instead of stretching it.
  bool tiled = false;
  bool preserveAspect = false;
  /// Adds its light to what is behind it.
  bool additive = false;
  Fill fill = Fill::None;
  float fillAmount = 1;
  /// Degrees clockwise from the top.
  float fillStart = 0;
  /// A polygon in the object's own space that takes touches in place of the rectangle.
  std::vector<Vec2> hitArea;

 protected:
  void OnBound() override;

 private:
  ENGINE_COMPONENT(Image, sprite, sliced, borderScale, tiled, preserveAspect, additive, fill, fillAmount, fillStart,
                   hitArea, nativeSize);

  /// Has `SetNativeSize` called when the template is read.
  bool nativeSize = false;
};

/// A whole texture, such as one that a camera draws into. With none it draws nothing.
class TextureImage : public Graphic {
 public:
  void Paint(Brush& brush) override;

  Asset<Texture> texture;
  Rect uv{0, 0, 1, 1};

 private:
  ENGINE_COMPONENT(TextureImage, texture, uv);
};

}  // namespace engine
