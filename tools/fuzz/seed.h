#pragma once

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/platform/crypto.h"
#include "engine/platform/files.h"
#include "game/data/tables/file_format.h"
#include "game/data/tables/table_data.h"

// Each fuzz target writes a small valid input into its corpus folder when that folder is empty, so that a run starts
// from something that reaches deep into the reader. The build runs every target once with "-runs=0" to do so.

namespace fuzz {

inline std::string_view Bytes(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

/// Writes `bytes` as `name` into the first folder on the command line, unless it holds a file already.
inline void PlantSeed(int argc, char** argv, std::string_view name, std::string_view bytes) {
  for (int i = 1; i < argc; ++i) {
    if (argv[i][0] == '-') continue;
    const std::filesystem::path folder = argv[i];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (std::filesystem::directory_iterator(folder, error) == std::filesystem::directory_iterator()) {
      engine::WriteFile(folder / name, bytes);
    }
    return;
  }
}

template <class Number>
std::string Packed(Number value) {
  std::string bytes(sizeof value, '\0');
  std::memcpy(bytes.data(), &value, sizeof value);
  return bytes;
}

inline std::string PackedText(std::string_view text) {
  return Packed(static_cast<int32_t>(text.size())) + std::string(text);
}

/// A table file around `body`, with the header that the game expects of it.
inline std::string TableFile(std::string_view body) {
  return PackedText(gridloom::kFormatTag) + Packed<int32_t>(gridloom::kFormatVersion) +
         PackedText(corvane::TableData::GetBuildID()) + PackedText(engine::Md5Hex(body)) + std::string(body);
}

/// Two rows of the level table and one of the retired table: a key, a number, a text and a list.
inline std::string TableRows() {
  using gridloom::FieldTag;
  using gridloom::FieldType;
  std::string body;
  const auto row = [&](int table, std::string fields) {
    body += Packed<int32_t>(gridloom::TableTag(table)) + Packed(static_cast<int32_t>(fields.size())) + fields;
  };
  for (int id : {1, 2}) {
    row(17, Packed(FieldTag(FieldType::Int32, 0)) + Packed<int32_t>(id) + Packed(FieldTag(FieldType::String, 1)) +
                PackedText("Meadow\\nat dawn") + Packed(FieldTag(FieldType::Int32, 2)) + Packed<int32_t>(3) +
                Packed(FieldTag(FieldType::Int32, 2)) + Packed<int32_t>(4));
  }
  row(corvane::TableData::kReservedTable, Packed(FieldTag(FieldType::Float, 0)) + Packed(1.5f));
  return body;
}

}  // namespace fuzz
