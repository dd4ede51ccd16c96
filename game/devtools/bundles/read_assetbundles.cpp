/*
 * Loads bundles in several ways and places what they hold, so that each loading path can be tried
 * on real data. The target test works through a fixed list of names in one call, with the repairs
 * from `Target_Missing` wrapped around each load. The other tests start a load and return, and
 * their results arrive later through a callback or a routine. Objects made from templates end up
 * in `placed`, in the order in which they were made, whereas fields are loaded as additive scenes
 * and are not recorded there.
 */
#include "game/devtools/bundles/read_assetbundles.h"

#include <stdexcept>

#include "engine/asset/resources.h"
#include "engine/base/format.h"
#include "engine/platform/files.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "game/core/loading/res_loader_mgr.h"
#include "game/core/local_data/device_info.h"
#include "game/core/utils/orrin_utils.h"
#include "game/devtools/bundles/missing_rebuild.h"

namespace Qel::Test {
namespace {

using Qel::Loader::ResLoaderMgr;
using enum Qel::Loader::ResCacheMode;
using Qel::Missing::Target_Missing;

// The order of the pushes is the order in which targets are tried and placed, so the distance
// signs stay in two separate runs instead of one loop.
std::vector<std::string> MakeTargetNames() {
  std::vector<std::string> names = {"VodDefault@TargetDefault",
                                    "VodDefault@TargetDefault_Small",
                                    "VodDefault@TargetDefault_tutorial_x10",
                                    "VodDefault@TargetRiseUp",
                                    "VodDefault@MoveTargetCircleWave",
                                    "VodDefault@PendulumTarget",
                                    "VodDefault@Target08",
                                    "VodDefault@Target10",
                                    "VodDefault@Target11",
                                    "VodDefault@Target12",
                                    "VodBalloon@BalloonTarget",
                                    "VodDefault@StageMoveTargeWaveLeftRight",
                                    "VodBalloon@BaloonTargetRed",
                                    "VodDefault@TargetSingle",
                                    "VodDefault@TargetDefaultDrone",
                                    "VodBingo@TargetBingo",
                                    "VodDefault@LineBingoTarget",
                                    "VodBingo@TargetBingo_small",
                                    "VodDefault@StageMoveTargetLeftRight",
                                    "VodDefault@StageMoveTargetUpDown",
                                    "VodDefault@StageMoveTargetCircle",
                                    "VodBalloon@BaloonTarget",
                                    "VodDefault@PendulumTarget_New",
                                    "VodBalloon@BalloonStageRed",
                                    "VodBalloon@BalloonStageBlue",
                                    "VodBalloon@DollBalloonRed",
                                    "VodEtc@DollWoodman"};
  // Gives Bottle01 to Bottle07. The zero is part of the text, so a number above 9 would come out
  // with three digits.
  for (int n = 1; n <= 7; ++n) names.push_back(engine::Format("VodBottle@Bottle0{0}", n));
  for (const char* name :
       {"VodBarrel@Barrel", "VodDefault@FruitApple", "VodDefault@FruitMelon", "VodDefault@FruitOrange",
        "VodDefault@FruitPear", "VodDefault@FruitPineapple", "VodBarrel@Barrel_Move", "VodEtc@Table",
        "VodDefault@FruitCoconut", "VodEtc@Rock", "VodBarrel@Barrel_Large_2X"})
    names.emplace_back(name);
  for (int n = 1; n <= 5; ++n) names.push_back(engine::Format("VodMatryoshka@Matryoshka_{0}", n));
  // Three sizes by seven colours give 21 names, from PlateBig_Blue to PlateSmall_Yellow, with the
  // colour changing fastest.
  for (const char* size : {"Big", "Normal", "Small"}) {
    for (const char* colour : {"Blue", "Green", "Navy", "Orange", "Purple", "Red", "Yellow"})
      names.push_back(engine::Format("VodPlate@Plate{0}_{1}", size, colour));
  }
  for (const char* name : {"VodDefault@WindmillStand", "VodDefault@WindmillHead", "VodDefault@Target_bone",
                           "VodDefault@Ball_Soccer", "VodPole@WoodenPole", "VodPole@WoodenPoleStone"})
    names.emplace_back(name);
  // Both ends count: 30, 40 and so on up to 150 are 13 signs. The later loop goes on from 160 to
  // 250 with ten more.
  for (int metres = 30; metres <= 150; metres += 10) names.push_back(engine::Format("VodDistancesign@{0}", metres));
  for (const char* name :
       {"VodBox@Box", "VodDefault@TargetDrone", "VodDefault@SoccerBall", "VodPin@BowlPin", "VodDefault@TargetDrone_1",
        "VodDefault@FruitApple_Pendulum", "VodDefault@FruitMelon_Pendulum", "VodDefault@FruitOrange_Pendulum",
        "VodDefault@FruitPear_Pendulum", "VodDefault@FruitPineapple_Pendulum", "VodDefault@FruitPendulun_Bone",
        "VodBottle@Mground", "VodBottle@MgroundBone"})
    names.emplace_back(name);
  for (int metres = 160; metres <= 250; metres += 10) names.push_back(engine::Format("VodDistancesign@{0}", metres));
  for (const char* name : {"VodAnimal@HuntBear", "VodAnimal@HuntRabbit", "VodAnimal@HuntDeer", "VodAnimal@SingleBear",
                           "VodAnimal@SingleRabbit", "VodAnimal@SingleDeer", "VodAnimal@HuntRhino",
                           "VodAnimal@HuntBird", "VodAnimal@HuntBirdandRabbit", "VodAnimal@HuntLion"})
    names.emplace_back(name);
  return names;
}

}  // namespace

ENGINE_REGISTER(ReadAssetbundles, makeUpTarget, OneWay, SecondWay, loadAll, makeUpField, LoadAllField);

// Built on the first call and kept, so the returned reference stays valid and later calls cost
// nothing.
const std::vector<std::string>& ReadAssetbundles::TargetNames() {
  static const std::vector<std::string> names = MakeTargetNames();
  return names;
}

// The part after "@" stays in the bundle's name: "VodDefault@Target08" becomes
// "target/voddefault@target08". Each target therefore has a bundle of its own.
std::string ReadAssetbundles::TargetBundle(std::string_view targetName) {
  return engine::ToLower(engine::Format("Target/{0}", targetName));
}

// Anything that is not an object template is dropped silently, which lets `loadAll` pass in
// whatever its bundle contains.
void ReadAssetbundles::Place(const engine::Asset<engine::Resource>& asset) {
  if (const auto made = asset.As<engine::ObjectTemplate>()) placed.push_back(made->Instantiate());
}

void ReadAssetbundles::makeUpTarget() {
  ResLoaderMgr& loader = ResLoaderMgr::Instance();
  for (const std::string& name : TargetNames()) {
    const std::string bundle = TargetBundle(name);
    // A data folder may hold only some of the targets, so a bundle that is not there is skipped
    // and is no error. One that is there but lacks its asset stops the test below.
    if (!engine::FileExists(ResLoaderMgr::getBasePath(bundle))) continue;
    // Comes before the load so that bundles with replacement meshes are already in the pool when
    // the target is made.
    Target_Missing::MakeUpMesh(name);
    // The asset is asked for in the list's own spelling, while the bundle's name is in lower case.
    const auto target = loader.Load(bundle, OrrinUtils::findAssetName(name, '@').value_or(""), AssetBundle | No_Cache);
    if (!target) throw std::runtime_error(engine::Format("The bundle {0} has no target {1}", bundle, name));
    const auto instance = target->Instantiate();
    // Recorded before the unload and the shader fix, so the instance is already listed if a later
    // step throws.
    placed.push_back(instance);
    // Only after instantiation, since the template comes from this bundle.
    loader.UnLoad(bundle);
    Target_Missing::MakeUpShader(name, instance);
  }
  // Once after the loop and not per target, so that targets can share pooled bundles.
  Target_Missing::Clean();
}

// The callback's two strings are not needed; only the asset goes on to `Place`.
void ReadAssetbundles::OneWay() {
  ResLoaderMgr::Instance().LoadAsync(
      "Bow/settype001_bow", {}, AssetBundle | No_Cache, {},
      {this, [this](ResLoaderMgr::AnyAsset asset, std::string, std::string) { Place(asset); }});
}

// Takes the address by value because the routine goes on after its caller has returned:
// `SecondWay` passes a temporary, and a reference to it would dangle after the first wait.
engine::Routine ReadAssetbundles::LoadFromAddress(std::string address) {
  constexpr std::string_view kFileScheme = "file://";
  co_await engine::NextFrame();
  const auto bytes = engine::ReadFile(address.substr(kFileScheme.size()));
  if (!bytes) throw std::runtime_error("Cannot read " + address);
  const auto bundle = engine::Bundle::FromBytes(*bytes);
  if (!bundle) throw std::runtime_error(address + " is no bundle");
  // The bundle is a local that lives until the routine ends, so it is still held while the
  // template is instantiated.
  Place(ResLoaderMgr::LoadFromBundle(*bundle, "arm01"));
}

// Reads the file's bytes itself and builds the bundle from memory, where `OneWay` leaves both to
// the loader.
void ReadAssetbundles::SecondWay() {
  Start(LoadFromAddress("file://" + (DeviceInfo::StreamingPath() / "Arm/arm01").string()));
}

void ReadAssetbundles::loadAll() {
  ResLoaderMgr::Instance().LoadAssetsAsync("Target/voddefault", std::nullopt,
                                           {this, [this](std::vector<ResLoaderMgr::AnyAsset> assets, std::string) {
                                              for (const auto& asset : assets) Place(asset);
                                            }});
}

// The repair runs in the callback because it looks for objects in the scene, and those exist only
// after the load. The scene's name is reduced to its asset name to match the keys of
// `Field_Missing`.
void ReadAssetbundles::makeUpField() {
  ResLoaderMgr::Instance().LoadSceneAsync(
      "BG/archery", AssetBundle | SceneAdditive, {},
      {this, [](std::string name) { Qel::Missing::Field_Missing::MakeUp(OrrinUtils::getAssetName(name)); }});
}

// Requests all the fields without waiting between them; being additive, they do not replace one
// another. No callback is given, so no shader repair follows, and the path is a full one where
// `makeUpField` gives a relative one.
void ReadAssetbundles::LoadAllField() {
  for (const char* field : kFields) {
    ResLoaderMgr::Instance().LoadSceneAsync((DeviceInfo::StreamingPath() / "BG" / field).string(),
                                            AssetBundle | SceneAdditive);
  }
}

}  // namespace Qel::Test
