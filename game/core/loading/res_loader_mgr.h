#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object_template.h"
#include "game/core/loading/res_cache_mode.h"
#include "game/core/singleton.h"

namespace engine {
class Bundle;
class SceneLoad;
}  // namespace engine

namespace Qel::Loader {

/// Loads templates and other assets, built in or from bundle files in the data folder, and changes scenes.
/// To instantiate a built-in template that must exist, `engine::Spawn(path, parent)` is all it takes.
class ResLoaderMgr : public Singleton<ResLoaderMgr> {
 public:
  using AnyAsset = engine::Asset<engine::Resource>;
  /// Nothing stands for every asset of a bundle.
  using AssetNames = std::optional<std::vector<std::string>>;
  /// Gets the asset, the file's name and the asset's name.
  using Loaded = engine::Action<AnyAsset, std::string, std::string>;
  using AssetsLoaded = engine::Action<std::vector<AnyAsset>, std::string>;
  using SceneProgress = engine::Action<std::string, float>;

  static constexpr std::string_view AB_Ext = ".ab";

  /// Empty when there is no such asset. Throws when a bundle cannot be opened.
  template <class T = engine::ObjectTemplate>
  engine::Asset<T> Load(std::string_view file_name, std::string_view asset_name = {}, ResCacheMode mode = kBuiltIn) {
    return LoadKind(T::kKind, std::string(file_name), asset_name, mode).template As<T>();
  }

  /// `jobdone` is not called for a missing asset, but gets an empty one when a bundle cannot be opened.
  engine::RoutineHandle LoadAsync(std::string name, std::string asset_name, ResCacheMode mode,
                                  engine::Action<float> progress, Loaded jobdone);
  /// The everyday form: hands a built-in template over in a later frame.
  engine::RoutineHandle LoadAsync(std::string_view name, engine::Owner owner,
                                  std::function<void(const engine::ObjectTemplate&)> jobdone,
                                  ResCacheMode mode = kBuiltIn);

  /// A missing asset leaves its place empty. Throws when the bundle cannot be opened.
  std::vector<AnyAsset> LoadAssets(std::string_view file_name, const AssetNames& asset_names);
  /// A bundle that cannot be opened is logged, and `jobdone` is not called.
  engine::RoutineHandle LoadAssetsAsync(std::string file_name, AssetNames asset_names, AssetsLoaded jobdone);
  /// Null when it cannot be opened.
  static std::shared_ptr<engine::Bundle> loadOnlyAb(std::string_view asset_file_name);
  /// The asset of a bundle with that path, or else with that last step. An empty kind takes any.
  static AnyAsset LoadFromBundle(engine::Bundle& bundle, std::string_view name, std::string_view kind = {});
  static std::filesystem::path getBasePath(std::string_view file_name);

  void UnLoad(const std::string& file_name) { assetCache.erase(file_name); }
  /// An entry that is there already stays.
  void AddCache(AnyAsset asset, const std::string& name) { cache.emplace(name, std::move(asset)); }
  void FreeCache(const std::string& name) { cache.erase(name); }
  void FreeAll() { cache.clear(); }

  /// Replaces the open scenes without telling the game-play state machine.
  void LoadScene(std::string_view name, ResCacheMode mode = ResCacheMode::Prefab);
  /// Unless the scene comes from a bundle, the state machine hears of it before `jobdone` does.
  void LoadSceneAsync(std::string_view name, ResCacheMode mode = ResCacheMode::Prefab, SceneProgress progress = {},
                      engine::Action<std::string> jobdone = {});

 private:
  struct Request;

  AnyAsset LoadKind(std::string_view kind, const std::string& file_name, std::string_view asset_name,
                    ResCacheMode mode);
  bool AnswerFromCache(const Request& request, const std::string& reportedName);
  void Deliver(const Request& request, AnyAsset asset, const std::string& reportedName);
  engine::Routine AsyncRes(Request request);
  engine::Routine AsyncAb(Request request);

  /// Both by file name.
  std::map<std::string, AnyAsset> cache;
  std::map<std::string, std::shared_ptr<engine::Bundle>> assetCache;
};

}  // namespace Qel::Loader
