#pragma once

#include <filesystem>

namespace engine {

/// Where the game keeps what it writes: "brightvale" in the user's XDG data folder, unless another was set.
std::filesystem::path DataFolder();
/// Preferences and settings follow the folder.
void SetDataFolder(const std::filesystem::path& folder);

/// The read-only folder "assets" beside the executable, unless another was set.
std::filesystem::path AssetsFolder();
void SetAssetsFolder(const std::filesystem::path& folder);

}  // namespace engine
