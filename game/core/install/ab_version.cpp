/*
 * Copies the files of a numbered variant over the defaults. The two overwrite methods read
 * kindOfVersion, so calculate or the caller has to set it before them; at 0 they copy nothing and
 * report success.
 */
#include "game/core/install/ab_version.h"

#include <numeric>

#include "engine/platform/files.h"
#include "game/core/local_data/device_info.h"

namespace Qel::Data {
namespace {

namespace fs = std::filesystem;

/// An empty extension takes every file.
bool CopyFiles(const fs::path& from, const fs::path& to, std::string_view extension = {}) {
  bool copiedAll = true;
  for (const fs::path& file : engine::ListFiles(from)) {
    if (!extension.empty() && file.extension() != extension) continue;
    const std::optional<std::string> bytes = engine::ReadFile(file);
    // The &= does not short-circuit, so the files after a failed one are still copied.
    copiedAll &= bytes && engine::WriteFile(to / file.filename(), *bytes);
  }
  return copiedAll;
}

}  // namespace

fs::path ABVersion::defaultCfgPath() { return DeviceInfo::PersisitFullPath("ReadWritePath/Config/"); }

fs::path ABVersion::verCfgPath() { return DeviceInfo::PersisitFullPath("ReadWritePath/v"); }

bool ABVersion::existABVersionDir(const fs::path& abDirPath, int ver) { return abVerPath(abDirPath, ver).has_value(); }

std::optional<fs::path> ABVersion::abVerPath(const fs::path& abDirPath, int ver) {
  // The number is joined to the text, not added as a subfolder: "v" and 2 give "v2", not "v/2".
  const fs::path folder = abDirPath.string() + std::to_string(ver);
  return ver > 0 && engine::FolderExists(folder) ? std::optional(folder) : std::nullopt;
}

bool ABVersion::overWriteCfg() const {
  return !needOverwrite(kindOfVersion) || CopyFiles(abVerCfgPath(kindOfVersion), defaultCfgPath());
}

bool ABVersion::overWriteAB() const {
  bool copiedAll = true;
  for (const fs::path& folder : fs::directory_iterator(DeviceInfo::PersistRootPath())) {
    // Entries without such a subfolder, plain files among them, give no variant and are passed
    // over.
    if (const auto variant = abVerPath(folder / "v", kindOfVersion)) copiedAll &= CopyFiles(*variant, folder, ".ab");
  }
  return copiedAll;
}

void ABVersion::calculate(std::string_view uuid, int numOfVerKinds) {
  // Sums the character codes: "ab" is 97 + 98 = 195, and with 4 kinds 195 % 4 = 3. The result can
  // also be 0, which leaves the install on the defaults.
  kindOfVersion = numOfVerKinds < 2 ? 0 : std::accumulate(uuid.begin(), uuid.end(), 0) % numOfVerKinds;
}

bool ABVersion::gitCeckout(const fs::path& projectDataFolder) {
  return engine::RunProgram(projectDataFolder / "Shell/gitsh.sh",
                            {projectDataFolder.string(), DeviceInfo::StreamingPath().filename().string()});
}

}  // namespace Qel::Data
