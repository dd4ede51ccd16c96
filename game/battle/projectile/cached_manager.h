#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/asset/resource.h"
#include "engine/base/lifetime.h"

namespace engine {
class Bundle;
}

/// Remembers the bundles that it has opened and what it took from them.
class CachedManager : public engine::Tracked {
 public:
  /// Empty when the bundle or the asset is missing.
  engine::Asset<engine::Resource> loadAsset(const std::string& asset_file, const std::string& asset_name);
  /// What was handed out stays usable.
  void clearAll();

 private:
  std::map<std::string, std::shared_ptr<engine::Bundle>> cachedAb;
  std::map<std::string, engine::Asset<engine::Resource>> cachedObj;
};
