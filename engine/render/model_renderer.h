#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

/// Draws a mesh. `model: ...` in content is short for `ModelRenderer: {mesh: ...}`.
class ModelRenderer : public Renderer {
 public:
  std::optional<Bounds> LocalBounds() const override;
  bool DrawsIn(RenderPass pass) const override;
  void Draw(Painter& painter) override;
  bool NoteInputs(ViewInputs& inputs, const Painter& painter) const override;
  /// What its mesh is drawn with: its material, or a plain one, and the extra ones.
  std::vector<const Material*> Materials() const;
  /// Whether it casts a shadow that follows it, where the quality draws those: of its own, or as its shader does.
  bool CastsMovingShadow() const;

  Asset<Mesh> mesh;
  /// Drawn over the mesh, after its material.
  std::vector<Asset<Material>> extraMaterials;
  /// Casts a moving shadow on the ground below, unless its shader casts one of its own.
  bool shadow = false;

 private:
  ENGINE_COMPONENT(ModelRenderer, mesh, extraMaterials, shadow);

  const Material& Surface() const;
  /// Whether the painter would draw any of its shadows.
  bool CastsShadowInView(const Painter& painter) const;
  /// How its moving shadow falls, when it casts one: along `light` onto `plane`.
  struct MovingShadow {
    Vec3 light;
    Vec4 plane;
    Color color;
  };
  std::optional<MovingShadow> MovingShadowIn(const Painter& painter) const;
  void DrawMovingShadow(Painter& painter) const;
  void DrawSceneryShadows(Painter& painter);

  /// The shadows of the mesh's own casters, and what they were made for.
  struct {
    std::shared_ptr<Mesh> mesh;
    Asset<Mesh> source;
    Vec3 light;
  } sceneryShadows;
};

}  // namespace engine
