/*
 * Packs small asset bundles into a temporary data folder and checks which objects the bundle
 * reading tool places from them. It also checks the repair tables that give named scene objects
 * their shaders back, first on objects built by hand and then on a field loaded from a bundle.
 * Bundles must be packed before the tool runs, since it looks for them during its frames.
 */
#include <gmock/gmock.h>

#include "engine/asset/resources.h"
#include "engine/platform/files.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/scenes.h"
#include "game/core/loading/res_loader_mgr.h"
#include "game/devtools/bundles/missing_rebuild.h"
#include "game/devtools/bundles/read_assetbundles.h"
#include "tests/support/expected_error.h"
#include "tests/support/frames.h"
#include "tests/support/temporary_data_folder.h"

namespace Qel::Test {
namespace {

using Loader::ResLoaderMgr;
using testing::ElementsAre;

class BundleTest : public testing::Test {
 protected:
  void Pack(const std::string& file, const std::string& documents) {
    engine::WriteFile(ResLoaderMgr::getBasePath(file), engine::Bundle::Pack(engine::Data::ParseAll(documents, file)));
  }

  // The tool works during the frames run here, so its list is read afterwards. The names come in
  // the order of placing.
  std::vector<std::string> PlacedNames() {
    const auto tool = engine::SceneObject::Create("Tools")->Add<ReadAssetbundles>();
    RunFrames(2);
    std::vector<std::string> names;
    for (const auto& object : tool->Placed()) names.push_back(object->Name());
    return names;
  }

  TemporaryDataFolder folder;
};

TEST_F(BundleTest, PlacesTheTargetsWhoseLowerCaseBundleIsThereInListOrder) {
  EXPECT_EQ(ReadAssetbundles::TargetNames().size(), 123u);
  EXPECT_EQ(ReadAssetbundles::TargetNames()[70], "VodPlate@PlateSmall_Yellow");
  EXPECT_EQ(ReadAssetbundles::TargetBundle("VodDefault@TargetDefault"), "target/voddefault@targetdefault");
  // The bottle is packed first but expected second, which shows that the tool's own list sets the
  // order. The bundle under the mixed-case path yields nothing, because the tool asks for
  // lower-case paths.
  Pack("target/vodbottle@bottle01", "{path: Targets/Bottle01}");
  Pack("target/voddefault@targetdefault", "{path: Targets/TargetDefault}");
  Pack("Target/VodEtc@Rock", "{path: Targets/Rock}");
  EXPECT_THAT(PlacedNames(), ElementsAre("TargetDefault(Clone)", "Bottle01(Clone)"));
}

// A missing bundle is passed over, but a bundle without its target ends the run. What was placed
// before stays, and the bottle, later in the list, is not reached although its bundle is sound.
TEST_F(BundleTest, StopsAtABundleThatLacksItsTarget) {
  Pack("target/voddefault@targetdefault", "{path: Targets/TargetDefault}");
  Pack("target/voddefault@targetriseup", "{path: Targets/Other}");
  Pack("target/vodbottle@bottle01", "{path: Targets/Bottle01}");
  ExpectedError error("has no target VodDefault@TargetRiseUp");
  EXPECT_THAT(PlacedNames(), ElementsAre("TargetDefault(Clone)"));
}

TEST(FieldRepairs, GiveTheListedObjectsTheirShaderInAnyCase) {
  EXPECT_EQ(Missing::Field_Missing::getMissing("FOREST")->size(), 2u);
  EXPECT_EQ(Missing::Field_Missing::getMissing("Archery")->front().ShaderName, "ETC+Alpha/Unlit/Transparent Cutout");
  // An unknown field gives an empty result, so callers have to test it before reading the entries.
  EXPECT_FALSE(Missing::Field_Missing::getMissing("castle"));
  EXPECT_FALSE(Missing::Env_Missing_Rebuild::getHandler("cliff"));

  // The repair finds its object by name and parent, so both names here have to match an entry
  // listed for City.
  const auto back = engine::SceneObject::Create("back03");
  const auto wall = engine::SceneObject::Create("Object001", back)->Add<engine::ModelRenderer>();
  wall->SetSharedMaterial(engine::Material::Create("Lit"));
  // A field without entries leaves the material as it was. This runs before the City repair, while
  // the shader is still Lit.
  Missing::Field_Missing::MakeUp("castle");
  EXPECT_EQ(wall->SharedMaterial()->ShaderName(), "Lit");
  Missing::Field_Missing::MakeUp("City");
  EXPECT_EQ(wall->SharedMaterial()->ShaderName(), "ETC+Alpha/Unlit/Transparent");
}

TEST_F(BundleTest, AFieldFromABundleGetsItsShadersBackByItsBareName) {
  // The bundle's material starts as Lit, so the shader expected at the end can come from the
  // repair alone.
  Pack("BG/archery", R"(
path: Archery
kind: scene
/Archery:
  /Archery:
    /Archery_alpha: {model: [{box: 1}], ModelRenderer: {material: {shader: Lit}}}
)");
  const auto tool = engine::SceneObject::Create("Tools")->Add<ReadAssetbundles>();
  tool->makeUpField();
  RunFrames(10);
  // The path begins with Archery and no (Clone) suffix, unlike the placed targets.
  const auto board = engine::Scenes::Find("Archery/Archery/Archery_alpha");
  ASSERT_TRUE(board);
  EXPECT_EQ(board->Get<engine::ModelRenderer>()->GivenMaterial()->ShaderName(), "ETC+Alpha/Unlit/Transparent Cutout");
}

}  // namespace
}  // namespace Qel::Test
