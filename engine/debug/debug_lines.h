#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

class Painter;

/// Lines in the world that show what code is doing. Players never see them: they are drawn only over the pictures of
/// cameras that carry a `DebugLineView`.
namespace DebugLines {

struct Line {
  Vec3 from, to;
  Color colour;
  /// On the unscaled clock; a line stays until the first frame that begins after this.
  float until = 0;
};

/// For the frame in which it is drawn, or for that many seconds more.
void Draw(Vec3 from, Vec3 to, Color colour = kWhite, float seconds = 0);
const std::vector<Line>& Showing();

}  // namespace DebugLines

/// Goes on a camera, and draws the debug lines over its picture, a few pixels wide and in front of everything.
class DebugLineView : public Component {
 public:
  float pixels = 3;

 protected:
  void OnCreate() override;

 private:
  ENGINE_COMPONENT(DebugLineView, pixels);

  void DrawLines(Painter& painter) const;

  Asset<Material> material;
};

}  // namespace engine
