#pragma once

#include <filesystem>

namespace engine {

/// Where the program keeps what it writes: the folder of its name (`Device::Identity`) in the user's XDG data folder,
/// unless another was set.
std::filesystem::path DataFolder();
/// Preferences and settings follow the folder.
void SetDataFolder(const std::filesystem::path& folder);

/// The read-only folder "assets" beside the executable, unless another was set.
std::filesystem::path AssetsFolder();
void SetAssetsFolder(const std::filesystem::path& folder);

}  // namespace engine
