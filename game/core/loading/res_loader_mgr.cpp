/*
 * Loads assets and scenes either from bundle files or from the built-in resources, as ReadsBundle
 * decides from the mode. The direct calls do their work before they return; the asynchronous ones
 * start a routine on CoroutineProvider and answer through callbacks. Loads of a single asset share
 * one cache keyed by the requested name, whether direct or not, while LoadAssets, LoadAssetsAsync
 * and the scene loads go past it.
 */
#include "game/core/loading/res_loader_mgr.h"

#include "engine/asset/resources.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "game/core/core.h"
#include "game/core/local_data/device_info.h"
#include "game/core/tasks/coroutine_hosts.h"
#include "game/core/utils/orrin_utils.h"
#include "game/data/state/battle_data_source.h"

namespace Qel::Loader {
namespace {

using AnyAsset = ResLoaderMgr::AnyAsset;
using engine::Bundle;
using engine::Routine;

/// Opening a bundle counts for this share of a load's progress.
constexpr float kOpeningShare = 0.5f;

// Prefab outranks AssetBundle: 8 alone gives true, 8 | 4 = 12 gives false.
bool ReadsBundle(ResCacheMode mode) {
  return IsSet(mode, ResCacheMode::AssetBundle) && !IsSet(mode, ResCacheMode::Prefab);
}

std::string CannotOpen(std::string_view file_name) {
  return "Could not open the bundle " + ResLoaderMgr::getBasePath(file_name).string();
}

std::shared_ptr<Bundle> OpenOrThrow(std::string_view file_name) {
  std::shared_ptr<Bundle> bundle = ResLoaderMgr::loadOnlyAb(file_name);
  if (!bundle) throw std::runtime_error(CannotOpen(file_name));
  return bundle;
}

std::vector<AnyAsset> LoadEverything(Bundle& bundle) {
  std::vector<AnyAsset> assets;
  for (const auto& [kind, path] : bundle.Entries()) {
    if (kind != "part" && kind != "scene") assets.emplace_back(bundle.Load(kind, path));
  }
  return assets;
}

Routine LoadAssetsAcrossFrames(std::string file_name, ResLoaderMgr::AssetNames names,
                               ResLoaderMgr::AssetsLoaded jobdone) {
  // The bundle is opened a frame later, inside the routine, so a failure to open does not throw at
  // the caller of LoadAssetsAsync, and jobdone is not run.
  co_await engine::NextFrame();
  const std::shared_ptr<Bundle> bundle = OpenOrThrow(file_name);
  // No list means everything, while an empty list asks for nothing and delivers an empty vector.
  if (!names) {
    co_await engine::NextFrame();
    co_return jobdone(LoadEverything(*bundle), file_name);
  }
  std::vector<AnyAsset> assets;
  for (const std::string& name : *names) {
    co_await engine::NextFrame();
    // An asset that is not found is added as null, so the results keep the order and the number of
    // the names.
    assets.push_back(ResLoaderMgr::LoadFromBundle(*bundle, name));
  }
  jobdone(assets, OrrinUtils::getAssetName(file_name));
}

/// Makes the bundle's first scene loadable, and gives its name.
std::optional<std::string> MountScene(std::string_view file_name) {
  const std::shared_ptr<Bundle> bundle = ResLoaderMgr::loadOnlyAb(file_name);
  if (!bundle) return std::nullopt;
  // A bundle without a scene is not mounted, and the caller gets the same empty result as for a
  // bundle that does not open.
  for (const auto& [kind, path] : bundle->Entries()) {
    if (kind != "scene") continue;
    engine::Resources::Mount(bundle);
    return path;
  }
  return std::nullopt;
}

struct SceneRequest {
  std::string name;
  engine::SceneMode mode;
  ResLoaderMgr::SceneProgress progress;
  engine::Action<std::string> jobdone;

  // Uses the request it is called on, so the calling routine must keep that request alive by
  // awaiting this one. Progress is squeezed into the share still to go: from 0.5, a load at 0.4
  // reports 0.5 + 0.5 * 0.4 = 0.7. Nothing is reported once the load is done.
  Routine LoadReporting(std::string scene, float progressSoFar) const {
    const engine::SceneLoad load = engine::Scenes::LoadAcrossFrames(scene, mode);
    while (!load.IsDone()) {
      progress(name, engine::Lerp(progressSoFar, 1, load.Progress()));
      co_await engine::NextFrame();
    }
  }
};

Routine SceneAsync(SceneRequest request) {
  // Read before the load, which can replace the active scene.
  const std::string left = engine::Scenes::ActiveName();
  co_await request.LoadReporting(request.name, 0);
  OrrinUtils::JumpToScene(QelCore::Core::GameFSM, left, request.name);
  request.jobdone(request.name);
}

Routine SceneAbAsync(SceneRequest request) {
  // Reported before the wait, so that a frame can show it before the bundle is opened.
  request.progress(request.name, 0);
  co_await engine::NextFrame();
  // Without a scene to mount, the load is skipped and jobdone still runs.
  if (const auto scene = MountScene(request.name)) co_await request.LoadReporting(*scene, kOpeningShare);
  request.jobdone(request.name);
}

}  // namespace

// Owns its strings and callbacks, since the routines still read them in later frames.
struct ResLoaderMgr::Request {
  std::string name;
  std::string asset_name;
  ResCacheMode mode;
  engine::Action<float> progress;
  Loaded jobdone;
};

std::filesystem::path ResLoaderMgr::getBasePath(std::string_view file_name) {
  return DeviceInfo::PersisitFullPath(std::string(file_name).append(AB_Ext));
}

std::shared_ptr<Bundle> ResLoaderMgr::loadOnlyAb(std::string_view asset_file_name) {
  return Bundle::Open(getBasePath(asset_file_name));
}

AnyAsset ResLoaderMgr::LoadFromBundle(Bundle& bundle, std::string_view name, std::string_view kind) {
  // An exact name wins. Otherwise entries are compared by asset name without regard to case, and
  // the kind is checked as well, since entries of different kinds can share a name. Null when
  // nothing fits.
  if (bundle.Contains(kind, name)) return bundle.Load(kind, name);
  for (const Bundle::Entry& entry : bundle.Entries()) {
    const bool named = engine::EqualsIgnoringCase(OrrinUtils::getAssetName(entry.path), name);
    if (named && bundle.Contains(kind, entry.path)) return bundle.Load(kind, entry.path);
  }
  return nullptr;
}

AnyAsset ResLoaderMgr::LoadKind(std::string_view kind, const std::string& file_name, std::string_view asset_name,
                                ResCacheMode mode) {
  // A mode with neither cache flag counts as cached here; only No_Cache turns it off.
  const bool cached = !IsSet(mode, ResCacheMode::No_Cache);
  if (cached && cache.contains(file_name)) return cache[file_name];
  AnyAsset asset;
  if (ReadsBundle(mode)) {
    const std::shared_ptr<Bundle> bundle = OpenOrThrow(file_name);
    assetCache[file_name] = bundle;
    asset = LoadFromBundle(*bundle, OrrinUtils::getAssetName(asset_name.empty() ? file_name : asset_name), kind);
  } else {
    asset = engine::detail::LoadResource(kind, file_name);
  }
  // A null result is stored as well, so a later cached request for the name does not search again.
  if (cached) cache[file_name] = asset;
  return asset;
}

engine::RoutineHandle ResLoaderMgr::LoadAsync(std::string name, std::string asset_name, ResCacheMode mode,
                                              engine::Action<float> progress, Loaded jobdone) {
  Request request{std::move(name), std::move(asset_name), mode, std::move(progress), std::move(jobdone)};
  return CoroutineProvider::Instance().Start(ReadsBundle(mode) ? AsyncAb(std::move(request))
                                                               : AsyncRes(std::move(request)));
}

engine::RoutineHandle ResLoaderMgr::LoadAsync(std::string_view name, engine::Owner owner,
                                              std::function<void(const engine::ObjectTemplate&)> jobdone,
                                              ResCacheMode mode) {
  const auto handOver = [jobdone = std::move(jobdone)](const AnyAsset& asset, const std::string&, const std::string&) {
    jobdone(*asset.As<engine::ObjectTemplate>());
  };
  return LoadAsync(std::string(name), {}, mode, {}, {std::move(owner), handOver});
}

bool ResLoaderMgr::AnswerFromCache(const Request& request, const std::string& reportedName) {
  const auto entry = cache.find(request.name);
  if (IsSet(request.mode, ResCacheMode::No_Cache) || entry == cache.end()) return false;
  // A stored null still counts as an answer: the read is spared and jobdone is not run, just as
  // Deliver does not run it for null.
  if (entry->second) request.jobdone(entry->second, request.name, reportedName);
  return true;
}

void ResLoaderMgr::Deliver(const Request& request, AnyAsset asset, const std::string& reportedName) {
  // Storing comes before the callback, so that a cached load started from jobdone already finds
  // the asset. Unlike LoadKind, this needs the Cache flag: a mode of 8 can read the cache but adds
  // nothing to it.
  if (IsSet(request.mode, ResCacheMode::Cache)) cache[request.name] = asset;
  if (asset) {
    request.jobdone(asset, request.name, reportedName);
  } else {
    engine::LogWarning("There is no resource \"{}\"", request.name);
  }
}

Routine ResLoaderMgr::AsyncRes(Request request) {
  if (AnswerFromCache(request, request.asset_name)) co_return;
  const engine::ResourceRequest read = engine::Resources::LoadAcrossFrames(request.name);
  while (!read.IsDone()) {
    request.progress(read.Progress());
    co_await engine::NextFrame();
  }
  Deliver(request, read.Result(), request.asset_name);
}

Routine ResLoaderMgr::AsyncAb(Request request) {
  // Without an asset name, the bundle's own name serves to find the asset in it.
  const std::string resolvedName = request.asset_name.empty() ? request.name : request.asset_name;
  if (AnswerFromCache(request, resolvedName)) co_return;
  request.progress(0);
  co_await engine::NextFrame();
  const std::shared_ptr<Bundle> bundle = loadOnlyAb(request.name);
  // A bundle that does not open reaches jobdone as a null asset, while an asset missing from an
  // open bundle goes to Deliver, which only logs a warning.
  if (!bundle) co_return request.jobdone(nullptr, request.name, request.asset_name);
  request.progress(kOpeningShare);
  co_await engine::NextFrame();
  Deliver(request, LoadFromBundle(*bundle, OrrinUtils::getAssetName(resolvedName)), resolvedName);
}

std::vector<AnyAsset> ResLoaderMgr::LoadAssets(std::string_view file_name, const AssetNames& asset_names) {
  const std::shared_ptr<Bundle> bundle = OpenOrThrow(file_name);
  if (!asset_names) return LoadEverything(*bundle);
  std::vector<AnyAsset> assets;
  for (const std::string& name : *asset_names) assets.push_back(LoadFromBundle(*bundle, name));
  return assets;
}

engine::RoutineHandle ResLoaderMgr::LoadAssetsAsync(std::string file_name, AssetNames asset_names,
                                                    AssetsLoaded jobdone) {
  return CoroutineProvider::Instance().Start(
      LoadAssetsAcrossFrames(std::move(file_name), std::move(asset_names), std::move(jobdone)));
}

void ResLoaderMgr::LoadScene(std::string_view name, ResCacheMode mode) {
  // When the bundle yields no scene, nothing is loaded and the current scene stays.
  if (const auto scene = ReadsBundle(mode) ? MountScene(name) : std::string(name)) engine::Scenes::Load(*scene);
}

void ResLoaderMgr::LoadSceneAsync(std::string_view name, ResCacheMode mode, SceneProgress progress,
                                  engine::Action<std::string> jobdone) {
  BattleDataSource::Instance().SetOpenThermal(false);
  const bool additive = IsSet(mode, ResCacheMode::SceneAdditive);
  SceneRequest request{std::string(name), additive ? engine::SceneMode::Additive : engine::SceneMode::Replace,
                       std::move(progress), std::move(jobdone)};
  CoroutineProvider::Instance().Start(ReadsBundle(mode) ? SceneAbAsync(std::move(request))
                                                        : SceneAsync(std::move(request)));
}

}  // namespace Qel::Loader
