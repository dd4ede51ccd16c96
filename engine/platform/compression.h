#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// `Deflate` is the raw stream, with no header.
enum class Compression { Deflate, Gzip, Bzip2 };

std::string Compress(std::string_view bytes, Compression format);
/// Nothing when the bytes are damaged or cut short.
std::optional<std::string> Decompress(std::string_view bytes, Compression format);

}  // namespace engine
