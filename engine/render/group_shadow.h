#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace engine {

class ModelRenderer;

/// Casts the moving shadows of the models at and beneath its object, such as the parts of a figure, in one draw in
/// place of one a model. Of each model it flattens only the triangles that face the light, which cover its shadow.
class GroupShadow : public Renderer {
 public:
  /// The models are drawn by their own cameras.
  bool IsDrawnBy(const Camera* camera) const override { return camera != nullptr; }
  bool DrawsIn(RenderPass pass) const override { return pass == RenderPass::Shadow; }
  void Draw(Painter& painter) override;

 private:
  ENGINE_COMPONENT(GroupShadow);

  StructureCache<std::vector<Ref<ModelRenderer>>> models;
  DrawList flattened;
};

}  // namespace engine
