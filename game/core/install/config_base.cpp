/*
 * Builds configuration paths from the shared curVersion, where 0 means the default folder and 2
 * means ReadWritePath/v2/.
 */
#include "game/core/install/config_base.h"

#include "engine/platform/files.h"
#include "game/core/local_data/device_info.h"

namespace Qel::Data {

std::string ConfigBase::versionPath() {
  return curVersion == 0 ? "ReadWritePath/Config/" : "ReadWritePath/v" + std::to_string(curVersion) + "/";
}

std::filesystem::path ConfigBase::getBasePath(std::string_view fName) {
  const std::filesystem::path file = DeviceInfo::PersisitFullPath(fName);
  return engine::FileExists(file) ? file : "";
}

std::filesystem::path ConfigBase::getBasePath() {
  // The test is whether the variant's folder lists at least one file, so an empty folder does not
  // count as unpacked.
  const bool unpacked = !engine::ListFiles(DeviceInfo::PersisitFullPath(versionPath())).empty();
  return unpacked ? DeviceInfo::PersistRootPath() : DeviceInfo::StreamingPath();
}

}  // namespace Qel::Data
