#include "engine/render/model_renderer.h"

#include "engine/render/environment.h"
#include "engine/render/graphics.h"
#include "engine/render/group_shadow.h"
#include "engine/render/model/scenery_shadows.h"
#include "engine/scene/registration.h"

namespace engine {
namespace {

const ComponentShorthand kShorthand("model", "ModelRenderer", "mesh");

constexpr int kMovingShadowQuality = 1;
constexpr int kSceneryShadowQuality = 2;

}  // namespace

ENGINE_REGISTER(ModelRenderer);

std::optional<Bounds> ModelRenderer::LocalBounds() const { return mesh ? mesh->LocalBounds() : Bounds{}; }

const Material& ModelRenderer::Surface() const {
  static const auto plain = Material::Create();
  return material ? *material : *plain;
}

bool ModelRenderer::DrawsIn(RenderPass pass) const {
  if (!mesh || mesh->indices.empty() || tint.a <= 0) return false;
  switch (pass) {
    case RenderPass::Solid: return !Painter::Blends(Surface(), tint);
    case RenderPass::Shadow:
      return !mesh->shadowCasters.empty() ||
             ((shadow || Surface().shader->shadow != PlanarShadow::None) && !CastsInGroup());
    case RenderPass::Blended:
      return Painter::Blends(Surface(), tint) || mesh->Sections().back().translucent || !extraMaterials.empty();
  }
}

void ModelRenderer::Draw(Painter& painter) {
  if (painter.pass == RenderPass::Shadow) {
    if (Graphics::Quality() >= kSceneryShadowQuality && !mesh->shadowCasters.empty()) DrawSceneryShadows(painter);
    if (const std::optional<Cast> cast = MovingShadow(painter); cast && !CastsInGroup()) {
      painter.DrawShadow(*mesh, Object().LocalToWorld(), cast->light, cast->plane, cast->color);
    }
    return;
  }
  painter.Draw(*mesh, Surface(), Object().LocalToWorld(), tint);
  for (const Asset<Material>& extra : extraMaterials) {
    if (extra) painter.Draw(*mesh, *extra, Object().LocalToWorld(), tint);
  }
}

std::optional<ModelRenderer::Cast> ModelRenderer::MovingShadow(const Painter& painter) const {
  if (!mesh || mesh->indices.empty() || tint.a <= 0 || Graphics::Quality() < kMovingShadowQuality) return std::nullopt;
  const Material& surface = Surface();
  const PlanarShadow kind = surface.shader->shadow;
  if (kind == PlanarShadow::None && !shadow) return std::nullopt;

  Cast cast{painter.Air().sunDirection, Environment::GroundPlaneAt(WorldBounds().Center()), painter.Air().shadowColor};
  if (const Vec4 given = surface.GetVector("_LightDir"); kind == PlanarShadow::OnPlane && given.y != 0) {
    cast.light = Vec3(given);
    cast.plane = {kUp, -given.w};
    if (surface.Has("_ShadowColor")) cast.color = surface.GetColor("_ShadowColor");
  }
  cast.color = cast.color.WithAlpha(cast.color.a * tint.a);
  return cast;
}

bool ModelRenderer::CastsInGroup() const {
  const Ref<GroupShadow>& found = group.Get([this] { return Object().GetInParents<GroupShadow>(); });
  return found && found->IsRunning();
}

void ModelRenderer::DrawSceneryShadows(Painter& painter) {
  constexpr float kNoticeableTurn = 0.02f;
  const Vec3 light =
      Object().DirectionToLocal(Normalized(painter.Air().sunDirection)) * glm::sign(Object().WorldScale());
  if (sceneryShadows.source != mesh || glm::distance(sceneryShadows.light, light) > kNoticeableTurn) {
    sceneryShadows = {BuildSceneryShadows(*mesh, light), mesh, light};
  }
  painter.DrawFlatShadow(*sceneryShadows.mesh, Object().LocalToWorld(), painter.Air().shadowColor);
}

}  // namespace engine
