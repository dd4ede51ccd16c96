#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {
class Painter;
}

/// Goes on a camera, and draws a red line through recorded screen points over its picture.
class GLDrawLines : public engine::Component {
 public:
  void addPoint(engine::Vec3 newPos);
  /// Forgets the points three seconds from now.
  void clearPoint();
  void delayClean() { points.clear(); }

 protected:
  void OnCreate() override;

 private:
  ENGINE_COMPONENT(GLDrawLines);

  void DrawConnectingLines(engine::Painter& painter) const;

  engine::Asset<engine::Material> lineMat;
  /// In the world, on the main camera's near plane.
  std::vector<engine::Vec3> points;
};
