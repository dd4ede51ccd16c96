#pragma once

#include <filesystem>
#include <string>

namespace Qel::Data {

/// What an update has to replace, as flags.
enum class UpdateLocal { none = 0, update_cfg = 1, update_assetbundle = 2 };

struct UpdateLocalExtend {
  static constexpr bool contain(UpdateLocal flag, UpdateLocal test) {
    return (static_cast<int>(flag) & static_cast<int>(test)) == static_cast<int>(test);
  }
};

/// Base of a reader of one configuration file.
class ConfigBase {
 public:
  virtual ~ConfigBase() = default;

  virtual std::string configFileName() const = 0;
  virtual bool loadFromConfig() = 0;
  virtual std::string configPath() const { return "ReadWritePath/Config/" + configFileName(); }
  /// The file's whole path in the current variant.
  virtual std::string ToString() const { return getBasePath().string() + "/" + versionPath() + configFileName(); }

  static std::string versionPath();
  /// Empty unless the data folder has that file.
  static std::filesystem::path getBasePath(std::string_view fName);
  /// The data folder once the current variant is unpacked there, and the packaged assets until then.
  static std::filesystem::path getBasePath();

  static inline int curVersion = 0;
};

}  // namespace Qel::Data
