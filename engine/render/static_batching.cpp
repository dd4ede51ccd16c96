/*
 * Groups the models under each child by material, tint and shadow setting, then bakes groups of
 * two or more into one mesh held in that child's space. CombineStaticChildren walks the children,
 * CombinePart gathers and replaces the models, and Append copies one mesh into the batch. A model
 * on the root object itself is not gathered.
 */
#include "engine/render/static_batching.h"

#include <map>
#include <tuple>

#include "engine/render/model_renderer.h"

namespace engine {
namespace {

struct BatchKey {
  Material* material;
  Color tint;
  bool shadow;

  // Materials compare by address and tints channel by channel, so equal-looking materials at
  // different addresses stay in separate batches.
  auto Tied() const { return std::tuple(material, tint.r, tint.g, tint.b, tint.a, shadow); }
  bool operator<(const BatchKey& other) const { return Tied() < other.Tied(); }
};

bool CanMerge(const ModelRenderer& model) {
  return model.IsRunning() && model.mesh && !model.mesh->terrain && model.extraMaterials.empty() &&
         !model.mesh->indices.empty();
}

void Append(Mesh& merged, const Mesh& part, const Mat4& toBatch) {
  // The inverse transpose keeps normals at right angles to their surfaces under uneven scaling; it
  // changes their length, so each is normalized below.
  const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(toBatch)));
  // Taken before the part's vertices are added: with 24 already merged, the part's index 3 becomes
  // 27.
  const auto first = static_cast<uint32_t>(merged.vertices.size());
  for (MeshVertex vertex : part.vertices) {
    vertex.position = Vec3(toBatch * Vec4(vertex.position, 1));
    vertex.normal = glm::normalize(normals * vertex.normal);
    merged.vertices.push_back(vertex);
  }
  // A mirrored part would otherwise show its back faces.
  const bool mirrored = glm::determinant(glm::mat3(toBatch)) < 0;
  for (size_t i = 0; i < part.indices.size(); i += 3) {
    merged.indices.push_back(first + part.indices[i]);
    merged.indices.push_back(first + part.indices[i + (mirrored ? 2 : 1)]);
    merged.indices.push_back(first + part.indices[i + (mirrored ? 1 : 2)]);
  }
  for (Mesh::Range range : part.shadowCasters) merged.shadowCasters.push_back({first + range.first, range.count});
}

int CombinePart(SceneObject& part) {
  std::map<BatchKey, std::vector<Ref<ModelRenderer>>> groups;
  for (const auto& model : part.GetAllInChildren<ModelRenderer>()) {
    if (CanMerge(*model)) groups[{model->GivenMaterial().Get(), model->tint, model->shadow}].push_back(model);
  }
  int saved = 0;
  for (const auto& [key, models] : groups) {
    if (models.size() < 2) continue;
    auto merged = std::make_shared<Mesh>();
    // The batch gets an identity pose under the part, so its vertices must be in the part's space
    // to follow it when it moves.
    const Mat4 toPart = glm::inverse(part.LocalToWorld());
    for (const auto& model : models) Append(*merged, *model->mesh, toPart * model->Object().LocalToWorld());
    merged->Finish();
    const auto batch = SceneObject::Create("StaticBatch", &part)->Add<ModelRenderer>();
    batch->Object().ResetLocalPose();
    batch->mesh = merged;
    batch->SetSharedMaterial(models.front()->GivenMaterial());
    batch->tint = key.tint;
    batch->shadow = key.shadow;
    for (const auto& model : models) model->SetEnabled(false);
    saved += static_cast<int>(models.size()) - 1;
  }
  return saved;
}

}  // namespace

int CombineStaticChildren(SceneObject& root) {
  int saved = 0;
  for (const auto& part : root.Children()) saved += CombinePart(*part);
  return saved;
}

}  // namespace engine
