/*
 * Exercises asset loading, bundle loading, scene changes and object pooling against small assets
 * defined in memory or packed into a temporary folder. The fixture collects what the callbacks and
 * the state machine report in one list of events, so the tests can check both content and order.
 * Asynchronous results arrive as frames run, which is why the tests step frames between a request
 * and its check.
 */
#include <gmock/gmock.h>

#include "engine/asset/resources.h"
#include "engine/scene/scenes.h"
#include "game/core/core.h"
#include "game/core/loading/object_pools.h"
#include "game/core/loading/res_loader_mgr.h"
#include "game/core/states/game_play_fsm.h"
#include "tests/support/frames.h"
#include "tests/support/temporary_data_folder.h"

namespace Qel::Loader {
namespace {

using testing::ElementsAre;
using enum ResCacheMode;

// The fixture is itself a state receiver, so level changes land in the same list as the loader's
// callbacks and their order can be compared.
class Loading : public testing::Test, public engine::Tracked, public FSM::IGameState {
 protected:
  Loading() {
    // Kept across scenes, this object outlives the scene loads in the tests.
    const auto entry = engine::SceneObject::Create("Entry");
    entry->SetTag("Global");
    entry->KeepAcrossScenes();
    engine::Resources::Define("{path: Things/Shell}\n---\n{path: Yard, kind: scene}");
    // The pack holds two assets and a scene, so that tests can tell whether a load picks out the
    // right kind.
    engine::WriteFile(ResLoaderMgr::getBasePath("packs/gun"),
                      engine::Bundle::Pack(engine::Data::ParseAll(
                          "{path: Guns/gun}\n---\n{path: Guns/scope}\n---\n{path: Range, kind: scene}", "pack")));
  }

  void OnLevelChanged(const Param& param) override {
    // The cast throws if the parameter carries anything but a LevelChanged.
    events.push_back("entered " + std::any_cast<FSM::LevelChanged>(param.obj).targetLevel);
  }

  TemporaryDataFolder folder;
  ResLoaderMgr& loader = ResLoaderMgr::Instance();
  std::vector<std::string> events;
  // A null asset is recorded as "no" and its name, which keeps a reported failure apart from a
  // callback that was not called.
  const ResLoaderMgr::Loaded record{nullptr, [this](ResLoaderMgr::AnyAsset asset, std::string name, std::string) {
                                      events.push_back(asset ? asset->name : "no " + name);
                                    }};
};

TEST_F(Loading, ACachedAssetIsHandedOverInsideTheCallAndAMissingOneNever) {
  loader.LoadAsync("Things/Shell", {}, Prefab | Cache, {}, record);
  loader.LoadAsync("Things/Missing", {}, Prefab | Cache, {}, record);
  EXPECT_THAT(events, ElementsAre());
  RunFrames(2);
  loader.LoadAsync("Things/Shell", {}, Prefab, {}, record);
  loader.LoadAsync("Things/Shell", {}, kBuiltIn, {}, record);
  // No frame runs after the last two requests, so they can add to the list only from inside the
  // call. The missing asset leaves no entry, not even a null one.
  EXPECT_THAT(events, ElementsAre("Shell", "Shell"));
}

TEST_F(Loading, BundlesGiveAssetsByName) {
  EXPECT_EQ(loader.Load("packs/gun", {}, AssetBundle | No_Cache)->name, "gun");
  EXPECT_THROW(loader.Load("packs/none", {}, AssetBundle), std::runtime_error);
  // The scene in the pack is not counted among the assets.
  EXPECT_EQ(loader.LoadAssets("packs/gun", std::nullopt).size(), 2u);

  // Where the synchronous load throws, the asynchronous one reports a null asset.
  loader.LoadAsync("packs/none", {}, AssetBundle, {}, record);
  loader.LoadAsync("packs/gun", "scope", AssetBundle, {}, record);
  // Results keep the order of the requested names, with null in the place of a missing one. The
  // callback receives the short name "gun", not the whole path.
  loader.LoadAssetsAsync("packs/gun", std::vector<std::string>{"missing", "scope"},
                         {nullptr, [this](std::vector<ResLoaderMgr::AnyAsset> assets, std::string name) {
                            EXPECT_FALSE(assets.at(0));
                            events.push_back(name + " with " + assets.at(1)->name);
                          }});
  RunFrames(5);
  EXPECT_THAT(events, ElementsAre("no packs/none", "scope", "gun with scope"));
}

TEST_F(Loading, ABuiltInSceneIsReportedBeforeTheCallbackAndABundledOneIsNot) {
  QelCore::Core::GameFSM = &FSM::GamePlayFSM::Instance();
  // Registration has to come before the load, or the "entered" event would be missed.
  QelCore::Core::GameFSM->registerStateReceiver(this);
  const engine::Action<std::string> done{nullptr, [this](std::string name) { events.push_back("done " + name); }};
  loader.LoadSceneAsync("Yard", Prefab, {}, done);
  RunSeconds(1);
  // The path names the bundle and the scene inside it is called Range. The callback still gets the
  // path.
  loader.LoadSceneAsync("packs/gun", AssetBundle, {}, done);
  RunSeconds(1);
  EXPECT_THAT(events, ElementsAre("entered Yard", "done Yard", "done packs/gun"));
  EXPECT_EQ(engine::Scenes::ActiveName(), "Range");
}

TEST_F(Loading, ThePoolHandsBackWhatItWasGivenOnceAndGoesWithItsScene) {
  using corvane::ObjectPools;
  const auto shell = loader.Load("Things/Shell");
  const auto first = ObjectPools::GetObject(shell);
  ObjectPools::Destroy(first);
  // Giving an object back twice must not store it twice, or both later requests would receive the
  // same object.
  ObjectPools::Destroy(first);
  EXPECT_FALSE(first->IsActive());
  EXPECT_TRUE(ObjectPools::GetObject(shell, {1, 2, 3}) == first);
  EXPECT_TRUE(first->IsActive());
  EXPECT_EQ(first->Position(), engine::Vec3(1, 2, 3));
  EXPECT_FALSE(ObjectPools::GetObject(shell) == first);

  ObjectPools::Destroy(first);
  // The scene change destroys the pooled object while the pool may still list it. The next request
  // must produce a live object, and the old reference turns empty.
  engine::Scenes::LoadNow("Yard");
  EXPECT_TRUE(ObjectPools::GetObject(shell));
  EXPECT_FALSE(first);
}

}  // namespace
}  // namespace Qel::Loader
