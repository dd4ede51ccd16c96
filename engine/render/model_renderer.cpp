/*
 * Draws a mesh with its material and then its extra ones, and casts two kinds of shadow. DrawsIn
 * tells which passes have anything to draw, Draw does the work, and NoteInputs reports what the
 * picture depends on. Shadows of the mesh's own casters are built once and kept until the mesh or
 * the light changes, while the moving shadow is projected by the painter at each draw.
 */
#include "engine/render/model_renderer.h"

#include "engine/render/environment.h"
#include "engine/render/graphics.h"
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
  // Draw uses the mesh without testing it, so it relies on this having returned true.
  if (!mesh || mesh->indices.empty() || tint.a <= 0) return false;
  switch (pass) {
    case RenderPass::Solid: return !Painter::Blends(Surface(), tint);
    case RenderPass::Shadow:
      return shadow || !mesh->shadowCasters.empty() || Surface().shader->shadow != PlanarShadow::None;
    case RenderPass::Blended:
      // Asks the last section alone, which is enough as long as translucent sections are sorted
      // behind the solid ones.
      return Painter::Blends(Surface(), tint) || mesh->Sections().back().translucent || !extraMaterials.empty();
  }
}

void ModelRenderer::Draw(Painter& painter) {
  if (painter.pass == RenderPass::Shadow) {
    if (Graphics::Quality() >= kSceneryShadowQuality && !mesh->shadowCasters.empty()) DrawSceneryShadows(painter);
    if (Graphics::Quality() >= kMovingShadowQuality) DrawMovingShadow(painter);
    return;
  }
  painter.Draw(*mesh, Surface(), Object().LocalToWorld(), tint);
  // Runs in the solid pass as well as the blended one; in the solid pass the painter itself skips
  // a material that blends.
  for (const Asset<Material>& extra : extraMaterials) {
    if (extra) painter.Draw(*mesh, *extra, Object().LocalToWorld(), tint);
  }
}

// A mesh is made whole before it is drawn, and a new one is another object.
bool ModelRenderer::NoteInputs(ViewInputs& inputs, const Painter& painter) const {
  // What lies outside the view, and casts no shadow into it, draws nothing there however it moves.
  if (mesh && !painter.Sees(WorldBounds()) && !CastsShadowInView(painter)) return true;
  inputs.Add(mesh.Get());
  inputs.Add(Object().LocalToWorld());
  inputs.Add(tint);
  inputs.Add(sortingOrder);
  inputs.Add(shadow);
  // The views prepare every model's program without fog.
  for (const Material* each : Materials()) {
    // A program that reads the time gives a new picture with unchanged inputs, so no list of
    // inputs can describe it.
    if (Painter::MovesWithTime(*each, true, mesh && mesh->Faceted())) return false;
    inputs.Add(each);
    // The pointer alone would miss a change made inside the same material.
    inputs.Add(each->Version());
  }
  return true;
}

std::vector<const Material*> ModelRenderer::Materials() const {
  std::vector<const Material*> materials{&Surface()};
  for (const Asset<Material>& extra : extraMaterials) {
    if (extra) materials.push_back(extra.Get());
  }
  return materials;
}

bool ModelRenderer::CastsShadowInView(const Painter& painter) const {
  if (!DrawsIn(RenderPass::Shadow)) return false;
  // The shadows of the mesh's own casters lie on its own ground.
  if (Graphics::Quality() >= kSceneryShadowQuality && !mesh->shadowCasters.empty()) return true;
  const std::optional<MovingShadow> cast =
      Graphics::Quality() >= kMovingShadowQuality ? MovingShadowIn(painter) : std::nullopt;
  return cast && painter.SeesShadow(WorldBounds(), cast->light, cast->plane);
}

bool ModelRenderer::CastsMovingShadow() const {
  return mesh && (shadow || Surface().shader->shadow != PlanarShadow::None);
}

std::optional<ModelRenderer::MovingShadow> ModelRenderer::MovingShadowIn(const Painter& painter) const {
  if (!CastsMovingShadow()) return std::nullopt;
  const Material& surface = Surface();
  const PlanarShadow kind = surface.shader->shadow;

  // By default the shadow falls along the sun onto the ground plane found for the centre of the
  // bounds.
  MovingShadow cast{painter.Air().sunDirection, Environment::GroundPlaneAt(WorldBounds().Center()),
                    painter.Air().shadowColor};
  // An OnPlane shader may bring its own light, whose w is the height of the plane: 0.5 gives (0,
  // 1, 0, -0.5), which is zero at y = 0.5. A y of 0 counts as not given, since such a light would
  // run level with the plane.
  if (const Vec4 given = surface.GetVector("_LightDir"); kind == PlanarShadow::OnPlane && given.y != 0) {
    cast.light = Vec3(given);
    cast.plane = {kUp, -given.w};
    if (surface.Has("_ShadowColor")) cast.color = surface.GetColor("_ShadowColor");
  }
  return cast;
}

void ModelRenderer::DrawMovingShadow(Painter& painter) const {
  const std::optional<MovingShadow> cast = MovingShadowIn(painter);
  if (!cast) return;
  // Fades with the model: a shadow alpha of 0.6 under a tint alpha of 0.5 becomes 0.3.
  painter.DrawShadow(*mesh, Object().LocalToWorld(), cast->light, cast->plane,
                     cast->color.WithAlpha(cast->color.a * tint.a));
}

void ModelRenderer::DrawSceneryShadows(Painter& painter) {
  constexpr float kNoticeableTurn = 0.02f;
  // The sign of the scale turns the light round on mirrored axes, because the shadows are built
  // from unscaled vertices.
  const Vec3 light =
      Object().DirectionToLocal(Normalized(painter.Air().sunDirection)) * glm::sign(Object().WorldScale());
  // For a light of unit length 0.02 is a turn of about one degree, so a slowly moving sun does not
  // rebuild the hulls at each draw.
  if (sceneryShadows.source != mesh || glm::distance(sceneryShadows.light, light) > kNoticeableTurn) {
    sceneryShadows = {BuildSceneryShadows(*mesh, light), mesh, light};
  }
  painter.DrawFlatShadow(*sceneryShadows.mesh, Object().LocalToWorld(), painter.Air().shadowColor);
}

}  // namespace engine
