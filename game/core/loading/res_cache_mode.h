#pragma once

namespace Qel::Loader {

/// Where a load reads from and whether it is cached. Combine them with `|`.
enum class ResCacheMode {
  No_Cache = 1,
  Cache = 2,
  /// The built-in resources, even with `AssetBundle`.
  Prefab = 4,
  AssetBundle = 8,
  SceneAdditive = 16,
};

constexpr ResCacheMode operator|(ResCacheMode a, ResCacheMode b) {
  return static_cast<ResCacheMode>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool IsSet(ResCacheMode flag, ResCacheMode tocheck) { return (flag | tocheck) == flag; }

/// What nearly every load asks for.
inline constexpr ResCacheMode kBuiltIn = ResCacheMode::Prefab | ResCacheMode::No_Cache;

}  // namespace Qel::Loader
