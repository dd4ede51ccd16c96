#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

struct z_stream_s;

namespace engine {

/// Reads a picture's rows from the top, a few at a time, as RGBA, so that a big page never lies decoded whole in
/// memory. It reads what our packer writes, pictures of 8 bits a channel with or without alpha that are not
/// interlaced; `Open` refuses every other kind.
class PngRows {
 public:
  /// The bytes must outlive the reader.
  explicit PngRows(std::string_view bytes);
  ~PngRows();
  PngRows(const PngRows&) = delete;
  PngRows& operator=(const PngRows&) = delete;

  /// False for bytes that are not a picture of a kind it reads.
  bool Open();
  glm::ivec2 Size() const { return size; }
  /// Fills `into` with the next `rows` rows, four bytes a pixel; false when the picture is broken or has no more.
  bool Read(int rows, std::span<uint8_t> into);

 private:
  bool NextRow();
  bool FeedData();

  std::string_view bytes;
  size_t next = 0;
  /// What is left of the present chunk of compressed data.
  size_t dataLeft = 0;
  glm::ivec2 size{0};
  int channels = 0;
  int rowsRead = 0;
  /// The row being read and the one above it, each behind its filter byte.
  std::vector<uint8_t> row, above;
  std::unique_ptr<z_stream_s> stream;
};

}  // namespace engine
