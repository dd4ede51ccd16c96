#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Qel::Data {

/// The variant of the configuration that this player gets, and the folders that variants are unpacked into.
class ABVersion {
 public:
  static std::filesystem::path defaultCfgPath();
  /// A variant's folder is this followed by its number.
  static std::filesystem::path verCfgPath();

  static bool needOverwrite(int ver) { return existABVersionDir(verCfgPath(), ver); }
  /// The variant's folder, or the default one when it has none.
  static std::filesystem::path abVerCfgPath(int ver) { return abVerPath(verCfgPath(), ver).value_or(defaultCfgPath()); }
  static bool existABVersionDir(const std::filesystem::path& abDirPath, int ver);
  static std::optional<std::filesystem::path> abVerPath(const std::filesystem::path& abDirPath, int ver);

  /// Lays the variant's files over the default configuration. False when one could not be copied.
  bool overWriteCfg() const;
  /// The same for the bundles of each folder in the data folder.
  bool overWriteAB() const;
  /// Spreads installs over the variants by their identity.
  void calculate(std::string_view uuid, int numOfVerKinds);
  /// On a developer's machine, runs the project's script that checks out the packaged assets.
  static bool gitCeckout(const std::filesystem::path& projectDataFolder);

  /// 0 is none.
  int kindOfVersion = 0;
};

}  // namespace Qel::Data
