/*
 * Serves assets by file and name, keeping what was found; a failed bundle or asset is tried again
 * at the next request.
 */
#include "game/battle/projectile/cached_manager.h"

#include "engine/asset/resources.h"
#include "game/core/core.h"
#include "game/core/loading/res_loader_mgr.h"

engine::Asset<engine::Resource> CachedManager::loadAsset(const std::string& asset_file, const std::string& asset_name) {
  // This is a reference into the map, so assigning to it below stores the asset.
  auto& asset = cachedObj[asset_file + "/" + asset_name];
  if (asset) return asset;
  auto& bundle = cachedAb[asset_file];
  if (!bundle) bundle = QelCore::Core::ResLoader->loadOnlyAb(asset_file);
  if (bundle) asset = bundle->Load({}, asset_name);
  return asset;
}

void CachedManager::clearAll() {
  cachedAb.clear();
  cachedObj.clear();
}
