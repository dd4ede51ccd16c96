#pragma once

#include <deque>

#include "engine/base/curve.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace engine {

class Sprite;

/// What lines and trails share: a band through points that faces the viewer.
class Strip : public Renderer {
 public:
  void Draw(Painter& painter) override;

  /// In world units.
  float width = 0.1f;
  /// Multiplies the width, from 0 at the start to 1 at the end.
  Curve widthAlong = Curve::Constant(1);
  /// Evenly spaced from the start to the end.
  std::vector<Color> colours;
  /// Stretched over the whole strip, its left edge at the start.
  Asset<Sprite> sprite;
  bool additive = false;

 protected:
  virtual std::vector<Vec3> WorldPoints() const = 0;

 private:
  ENGINE_COMPONENT(Strip, width, widthAlong, colours, sprite, additive);

  DrawList triangles;
};

class Line : public Strip {
 public:
  std::vector<Vec3> points;
  Space space = Space::Local;

 private:
  ENGINE_COMPONENT(Line, points, space);

  std::vector<Vec3> WorldPoints() const override;
};

/// The way that its object has lately come, starting at the object. Disabling it clears it.
class Trail : public Strip {
 public:
  /// Call after moving the object in a jump that should leave no mark.
  void Clear() { marks.clear(); }
  std::vector<Vec3> WorldPoints() const override;

  float seconds = 0.3f;
  /// The least distance between two of its points.
  float spacing = 0.1f;
  bool emitting = true;

 protected:
  void OnDisable() override;
  void OnLateFrame() override;

 private:
  ENGINE_COMPONENT(Trail, seconds, spacing, emitting);

  struct Mark {
    Vec3 position;
    float time = 0;
  };

  /// The newest first.
  std::deque<Mark> marks;
};

}  // namespace engine
