#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace engine {

/// A cloth that hangs from a pole, with its top corner at the object's origin. It streams out as the wind rises.
class WavingFlag : public Renderer {
 public:
  std::optional<Bounds> LocalBounds() const override;
  bool DrawsIn(RenderPass pass) const override { return pass == RenderPass::Solid; }
  void Draw(Painter& painter) override;

  /// The acceleration of the cloth, in the world. At about 10 it stands straight out.
  Vec3 wind{3, 0, 0};
  Vec2 size{1.5f, 1};
  /// From the top down.
  std::vector<Color> stripes{kWhite};

 protected:
  void OnFrame() override;

 private:
  ENGINE_COMPONENT(WavingFlag, wind, size, stripes);

  /// `along` and `down` run from 0 to 1.
  Vertex ClothAt(float along, float down, Color color) const;

  /// Follows `wind` with a lag.
  Vec3 feltWind;
  float phase = 0;
  DrawList cloth;
};

}  // namespace engine
