#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

class GroupShadow;

/// Draws a mesh. `model: ...` in content is short for `ModelRenderer: {mesh: ...}`.
class ModelRenderer : public Renderer {
 public:
  /// A moving shadow: the mesh flattened along `light` onto `plane`, a normal and an offset.
  struct Cast {
    Vec3 light;
    Vec4 plane;
    Color color;
  };
  std::optional<Bounds> LocalBounds() const override;
  bool DrawsIn(RenderPass pass) const override;
  void Draw(Painter& painter) override;

  Asset<Mesh> mesh;
  /// Drawn over the mesh, after its material.
  std::vector<Asset<Material>> extraMaterials;
  /// Casts a moving shadow on the ground below, unless its shader casts one of its own.
  bool shadow = false;

  /// The moving shadow that it casts now, whether it draws it itself or a group above it does.
  std::optional<Cast> MovingShadow(const Painter& painter) const;

 private:
  ENGINE_COMPONENT(ModelRenderer, mesh, extraMaterials, shadow);

  const Material& Surface() const;
  bool CastsInGroup() const;
  void DrawSceneryShadows(Painter& painter);

  /// The shadows of the mesh's own casters, and what they were made for.
  struct {
    std::shared_ptr<Mesh> mesh;
    Asset<Mesh> source;
    Vec3 light;
  } sceneryShadows;
  /// The nearest group at or above it, which casts its moving shadow while it runs.
  mutable StructureCache<Ref<GroupShadow>> group;
};

}  // namespace engine
