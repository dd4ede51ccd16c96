/*
 * Packs and unpacks zip archives, and turns text into compressed Base64 and back. Unpacking goes
 * on past a bad entry and reports through its result, while packing and text decoding throw at the
 * first failure. Packing calls Save last, so a file that cannot be read ends the call before the
 * archive is written.
 */
#include "game/core/install/zip_class.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/format.h"
#include "engine/platform/crypto.h"
#include "engine/platform/files.h"
#include "engine/platform/wall_clock.h"
#include "engine/platform/zip.h"

namespace Qel::Util {
namespace {

namespace fs = std::filesystem;

// Only the first part is looked at, so the path must be normalised: "a/../../b" becomes "../b" and
// is refused, while "a/../b" becomes "b" and passes. The path must not be empty, as its first part
// is read unchecked.
bool StaysInside(const fs::path& normalPath) { return normalPath.is_relative() && *normalPath.begin() != ".."; }

std::string ReadToZip(const fs::path& file) {
  std::optional<std::string> bytes = engine::ReadFile(file);
  if (!bytes) throw std::runtime_error("The specified file " + file.string() + " could not be found. Zipping aborderd");
  return std::move(*bytes);
}

void Save(const engine::ZipWriter& zip, const fs::path& file) {
  if (!zip.Save(file)) throw std::runtime_error("Could not write " + file.string());
}

bool IsExcluded(const std::string& path, std::string_view exclude) {
  // An empty part, as in "a||b", would be found in every path and exclude all files, so it is
  // ignored.
  const auto isInPath = [&](const std::string& part) { return !part.empty() && engine::Contains(path, part); };
  return path.ends_with(".DS_Store") || path.ends_with(".meta") ||
         std::ranges::any_of(engine::Split(exclude, '|'), isInPath);
}

}  // namespace

bool UnZipClass::UnZip(const fs::path& ZippedFile, const fs::path& TargetFile, std::string_view exclude) {
  const engine::ZipReader zip(ZippedFile);
  bool complete = zip.IsOpen();
  for (const std::string& name : zip.Names()) {
    // A folder entry such as "maps/" has no file name and nothing to write.
    if (!fs::path(name).has_filename()) continue;
    // Normalising comes after the removal, so that StaysInside judges the path that is really
    // written. With exclude "data", "data/a.txt" becomes "a.txt".
    const fs::path place =
        fs::path(exclude.empty() ? name : engine::Replace(name, std::string(exclude) + "/", "")).lexically_normal();
    const std::optional<std::string> bytes = StaysInside(place) ? zip.Read(name) : std::nullopt;
    complete &= bytes && engine::WriteFile(TargetFile / place, *bytes);
  }
  return complete;
}

void ZipClass::ZipFile(const fs::path& FileToZip, const fs::path& ZipedFile, int CompressionLevel) {
  engine::ZipWriter zip(CompressionLevel);
  zip.Add("ZippedFile", ReadToZip(FileToZip));
  Save(zip, ZipedFile);
}

void ZipClass::ZipDirectory(const fs::path& folderToZip, const fs::path& zippedFolder, int CompressionLevel,
                            std::string_view exclude) {
  // The canonical form has no trailing slash, which would make parent_path return the folder
  // itself. For /data/maps, the file /data/maps/a.txt becomes the entry maps/a.txt. A missing
  // folder throws here.
  const fs::path folder = fs::canonical(folderToZip);
  engine::ZipWriter zip(CompressionLevel);
  for (const fs::path& file : engine::ListFiles(folder, engine::Subfolders::Include)) {
    if (IsExcluded(file, exclude)) continue;
    zip.Add(file.lexically_relative(folder.parent_path()), ReadToZip(file), engine::WallClock::UnixSeconds());
  }
  Save(zip, zippedFolder);
}

std::string CompressToBase64(std::string_view text, engine::Compression format) {
  return engine::EncodeBase64(engine::Compress(text, format));
}

std::string DecompressFromBase64(std::string_view text, engine::Compression format) {
  const std::optional<std::string> packed = engine::DecodeBase64(text);
  const std::optional<std::string> plain = packed ? engine::Decompress(*packed, format) : std::nullopt;
  // Bad Base64 and bad compression end in the same error; an empty but valid result does not.
  if (!plain) throw std::runtime_error("The compressed text is damaged");
  return *plain;
}

}  // namespace Qel::Util
