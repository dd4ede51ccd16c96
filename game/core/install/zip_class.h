#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/platform/compression.h"

namespace Qel::Util {

struct UnZipClass {
  /// Unpacks what it can, and says whether that was everything. An entry that would land outside `TargetFile` is not
  /// written. A folder named `exclude` is left out of the entries' paths.
  static bool UnZip(const std::filesystem::path& ZippedFile, const std::filesystem::path& TargetFile,
                    std::string_view exclude = {});
};

/// Both throw when a file cannot be read or written.
struct ZipClass {
  static void ZipFile(const std::filesystem::path& FileToZip, const std::filesystem::path& ZipedFile,
                      int CompressionLevel);
  /// Entries begin with the folder's own name. `exclude` lists, between "|", texts that no packed path may contain.
  static void ZipDirectory(const std::filesystem::path& folderToZip, const std::filesystem::path& zippedFolder,
                           int CompressionLevel, std::string_view exclude = {});
};

std::string CompressToBase64(std::string_view text, engine::Compression format);
/// Throws when the text is damaged.
std::string DecompressFromBase64(std::string_view text, engine::Compression format);

template <engine::Compression format>
struct TextCodec {
  static std::string Compress(std::string_view text) { return CompressToBase64(text, format); }
  static std::string Decompress(std::string_view text) { return DecompressFromBase64(text, format); }
};

using Deflate = TextCodec<engine::Compression::Deflate>;
using DeflateEx = Deflate;
using GZip = TextCodec<engine::Compression::Gzip>;
using BZip2 = TextCodec<engine::Compression::Bzip2>;

}  // namespace Qel::Util
