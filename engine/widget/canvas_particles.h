#pragma once

#include "engine/widget/graphic.h"

namespace engine {

/// Draws its object's particles as a widget: flat, in its place among its siblings, masked and faded with them.
class CanvasParticles : public Graphic {
 public:
  void Paint(Brush& brush) override;
  bool Covers(Vec2 point) const override { return false; }
  void Verify() override;

 protected:
  void OnCreate() override;

 private:
  ENGINE_COMPONENT(CanvasParticles);
};

}  // namespace engine
