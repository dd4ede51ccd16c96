/*
 * Builds a small stadium from a text template, combines its static models in one call and checks
 * which renderers were replaced, which stayed and that the geometry did not move. The merged
 * renderers are switched off but keep their meshes, so the batch can be measured against them.
 */
#include <gmock/gmock.h>

#include "engine/asset/resources.h"
#include "engine/render/model_renderer.h"
#include "engine/render/static_batching.h"
#include "engine/scene/object_template.h"
#include "tests/support/frames.h"

namespace engine {
namespace {

TEST(StaticBatching, MergesEachPartsModelsOfOneMaterialInPlace) {
  // Right is mirrored by its scale of -1, so the merge also covers a part whose transform flips
  // it. Roof has the same colour but another shader, and Pitch is alone in its part.
  Resources::Define(R"(
path: Test/Stadium
/Stands:
  at: [0, 0, 10]
  /Left: {at: [-3, 0, 0], model: [{box: 1, colour: danger}]}
  /Right: {at: [3, 0, 0], scale: [-1, 1, 1], model: [{box: 1, colour: danger}]}
  /Roof: {at: [0, 4, 0], model: [{box: 2, colour: danger}], ModelRenderer: {material: {shader: Sprite}}}
/Pitch: {model: [{box: [20, 0.1, 30], colour: go}]}
)");
  const auto stadium = Resources::Require<ObjectTemplate>("Test/Stadium")->Instantiate();
  RunFrames();
  const auto left = stadium->Find("Stands/Left")->Get<ModelRenderer>();
  const auto right = stadium->Find("Stands/Right")->Get<ModelRenderer>();
  // Taken in world space, because the batch may store its vertices relative to another object.
  const Vec3 leftCorner = left->Object().PointToWorld(left->mesh->vertices.front().position);

  EXPECT_EQ(CombineStaticChildren(*stadium), 1);
  EXPECT_FALSE(left->IsEnabled() || right->IsEnabled());
  EXPECT_TRUE(stadium->Find("Stands/Roof")->Get<ModelRenderer>()->IsEnabled()) << "another material stays apart";
  EXPECT_FALSE(stadium->Find("Pitch/StaticBatch")) << "a part of one model has nothing to merge";

  const auto batch = stadium->Find("Stands/StaticBatch")->Get<ModelRenderer>();
  EXPECT_EQ(batch->mesh->TriangleCount(), left->mesh->TriangleCount() + right->mesh->TriangleCount());
  const bool cornerKept = std::ranges::any_of(batch->mesh->vertices, [&](const MeshVertex& vertex) {
    return glm::distance(batch->Object().PointToWorld(vertex.position), leftCorner) < 1e-4f;
  });
  EXPECT_TRUE(cornerKept);
  stadium->Find("Stands")->SetActive(false);
  EXPECT_FALSE(batch->IsRunning()) << "a part is still hidden with its batch";
}

}  // namespace
}  // namespace engine
