/*
 * Gathers the shadows of several models into one list of triangles, flattened on the processor
 * into world space, and draws that list after the loop. The first model to be flattened settles
 * the list's colour. A model whose cast has another colour is drawn at once instead, and so ahead
 * of the list.
 */
#include "engine/render/group_shadow.h"

#include "engine/render/model_renderer.h"
#include "engine/scene/registration.h"

namespace engine {

ENGINE_REGISTER(GroupShadow);

void GroupShadow::Draw(Painter& painter) {
  // Inactive models are listed too, since whether each one runs is asked anew at every draw below.
  const auto& casters = models.Get([this] { return Object().GetAllInChildren<ModelRenderer>(Inactive::Include); });
  std::optional<Color> color;
  flattened.Clear();
  std::vector<Vertex> corners;
  std::vector<uint32_t> order;
  for (const Ref<ModelRenderer>& model : casters) {
    if (!model || !model->IsRunning() || !model->IsDrawnBy(painter.ViewCamera())) continue;
    const std::optional<ModelRenderer::Cast> cast = model->MovingShadow(painter);
    if (!cast) continue;
    const Mesh& mesh = *model->mesh;
    const Mat4& localToWorld = model->Object().LocalToWorld();
    // Those of another colour, as a fading part's, are cast on their own.
    if (color && *color != cast->color) {
      painter.DrawShadow(mesh, localToWorld, cast->light, cast->plane, cast->color);
      continue;
    }
    const std::optional<Mat4> flattening = Painter::ShadowFlattening(cast->light, cast->plane);
    if (!flattening) continue;
    // Set only once flattening has worked, so a model that is skipped above never settles the
    // colour.
    color = cast->color;
    const Mat4 toGround = *flattening * localToWorld;
    corners.clear();
    for (const MeshVertex& vertex : mesh.vertices) corners.push_back({Vec3(toGround * Vec4(vertex.position, 1))});
    // The triangles that face the light cover the shadow of a closed mesh, and lie flat on the ground turned up.
    order.clear();
    const Vec3 up = Normalized(Vec3(cast->plane));
    // An incomplete triangle at the end is left out: 7 indices give those at 0 and 3.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
      const Vec3 a = corners[mesh.indices[i]].position, b = corners[mesh.indices[i + 1]].position;
      const Vec3 c = corners[mesh.indices[i + 2]].position;
      // Triangles flattened to a line give 0 and are dropped.
      if (glm::dot(glm::cross(b - a, c - a), up) > 0) {
        order.insert(order.end(), {mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]});
      }
    }
    if (!order.empty()) flattened.AddTriangles(corners, order);
  }
  if (color) painter.DrawFlatShadow(flattened, *color);
}

}  // namespace engine
