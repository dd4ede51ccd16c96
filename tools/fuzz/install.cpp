/*
 * Feeds the same bytes to two readers: the installer's unzipper, through a file on disk, and the
 * resource bundle, from memory. Each input starts from an emptied folder, and after unpacking, a
 * walk over that folder traps on whatever lies outside the target.
 */
#include <unistd.h>

#include "engine/asset/resources.h"
#include "engine/platform/zip.h"
#include "game/core/install/zip_class.h"
#include "tools/fuzz/seed.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Folder() {
  static const fs::path folder = [] {
    engine::SetFlushToDisk(false);
    // The process ID keeps fuzzers that run side by side out of each other's folder.
    return fs::temp_directory_path() / ("install-" + std::to_string(getpid()));
  }();
  return folder;
}

bool IsInside(const fs::path& file, const fs::path& folder) {
  // Links and ".." are resolved first, as the comparison itself is purely of text: "unpacked/../x"
  // becomes "../x" relative to "unpacked", and its first part gives it away.
  const fs::path relative = fs::weakly_canonical(file).lexically_relative(fs::weakly_canonical(folder));
  return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  engine::ZipWriter zip;
  zip.Add("ReadWritePath/", "");
  zip.Add("ReadWritePath/Config/TableData.bin", fuzz::TableFile(fuzz::TableRows()));
  zip.Add("template/Panels/Shop", "{name: Shop}");
  fuzz::PlantSeed(*argc, *argv, "install.zip", zip.ToBytes());
  return 0;
}

// The install archive unpacks what it can and never writes outside its target; a resource bundle opens or is
// refused, and each of its documents reads or is refused.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path archive = Folder() / "install.zip";
  const fs::path target = Folder() / "unpacked";
  // A file left by an earlier input would otherwise be blamed on this one.
  fs::remove_all(Folder());
  fs::create_directories(target);
  engine::WriteFile(archive, fuzz::Bytes(data, size));
  Qel::Util::UnZipClass::UnZip(archive, target, "ReadWritePath");
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Folder())) {
    if (entry.path() != archive && entry.path() != target && !IsInside(entry.path(), target)) __builtin_trap();
  }
  if (const auto bundle = engine::Bundle::FromBytes(std::string(fuzz::Bytes(data, size)))) {
    for (const engine::Bundle::Entry& entry : bundle->Entries()) {
      try {
        bundle->Document(entry.kind, entry.path);
      } catch (const std::exception&) {
      }
    }
  }
  return 0;
}
