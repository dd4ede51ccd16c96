/*
 * Unpacks a PNG held in memory one row at a time, keeping just two rows of it. `Open` must succeed
 * first: it checks the header, sizes the row buffers and starts zlib. `Read` then has `NextRow`
 * inflate each row and undo its filter, and widens the result to RGBA. `NextRow` calls `FeedData`
 * whenever zlib has used up its input. The place in the bytes, zlib's state and both rows carry
 * over between calls, so rows come strictly in order.
 */
#include "engine/render/png_rows.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
constexpr int kLargestSide = 1 << 14;
constexpr uint8_t kDepth = 8, kWithAlpha = 6, kWithoutAlpha = 2;
/// A chunk's length and type before its data, and its check after.
constexpr size_t kChunkHead = 8, kChunkTail = 4;

// Read as unsigned, since a plain char may be negative from 128 up and would spoil the higher
// bits. 00 00 01 02 gives 258.
uint32_t BigEndian(const char* at) {
  const auto* byte = reinterpret_cast<const uint8_t*>(at);
  return uint32_t{byte[0]} << 24 | uint32_t{byte[1]} << 16 | uint32_t{byte[2]} << 8 | byte[3];
}

// Ties go to left, then up, as the format demands. Left 10, up 20 and upLeft 15 make the guess 15,
// so upLeft wins.
uint8_t Paeth(int left, int up, int upLeft) {
  const int guess = left + up - upLeft;
  const int toLeft = std::abs(guess - left), toUp = std::abs(guess - up), toUpLeft = std::abs(guess - upLeft);
  if (toLeft <= toUp && toLeft <= toUpLeft) return static_cast<uint8_t>(left);
  return static_cast<uint8_t>(toUp <= toUpLeft ? up : upLeft);
}

}  // namespace

PngRows::PngRows(std::string_view bytes) : bytes(bytes) {}

PngRows::~PngRows() {
  if (stream) inflateEnd(stream.get());
}

bool PngRows::Open() {
  if (stream || !bytes.starts_with(kSignature) || bytes.size() < kSignature.size() + kChunkHead + 13) return false;
  const char* header = bytes.data() + kSignature.size();
  if (BigEndian(header) != 13 || std::string_view(header + 4, 4) != "IHDR") return false;
  const char* fields = header + kChunkHead;
  // A side of 2^31 or more turns negative here, and so fails the test for being above 0.
  size = {BigEndian(fields), BigEndian(fields + 4)};
  const auto depth = static_cast<uint8_t>(fields[8]), kind = static_cast<uint8_t>(fields[9]);
  const bool plain = fields[10] == 0 && fields[11] == 0 && fields[12] == 0;
  const bool sized = size.x > 0 && size.y > 0 && size.x <= kLargestSide && size.y <= kLargestSide;
  if (!plain || !sized || depth != kDepth || (kind != kWithAlpha && kind != kWithoutAlpha)) return false;
  channels = kind == kWithAlpha ? 4 : 3;
  next = kSignature.size() + kChunkHead + 13 + kChunkTail;
  // Three pixels without alpha take 1 + 3 * 3 = 10 bytes. Both rows start as zeros, because the
  // filters of the first row count the row above it as zeros.
  row.assign(1 + static_cast<size_t>(size.x) * channels, 0);
  above.assign(row.size(), 0);
  stream = std::make_unique<z_stream_s>();
  if (inflateInit(stream.get()) == Z_OK) return true;
  // Dropped so that the destructor does not end a stream that never began.
  stream = nullptr;
  return false;
}

bool PngRows::Read(int rows, std::span<uint8_t> into) {
  const size_t width = size.x;
  if (!stream || rows < 0 || rowsRead + rows > size.y || into.size() < width * 4 * rows) return false;
  for (int done = 0; done < rows; ++done) {
    if (!NextRow()) return false;
    uint8_t* pixels = into.data() + width * 4 * done;
    const uint8_t* source = row.data() + 1;
    if (channels == 4) {
      std::memcpy(pixels, source, width * 4);
      continue;
    }
    for (size_t x = 0; x < width; ++x, pixels += 4, source += 3) {
      std::copy_n(source, 3, pixels);
      pixels[3] = 255;
    }
  }
  return true;
}

bool PngRows::NextRow() {
  // The last row, already unfiltered, becomes the one above, and the older buffer is written over.
  std::swap(row, above);
  stream->next_out = row.data();
  stream->avail_out = static_cast<uInt>(row.size());
  // Chunks may end anywhere within a row, so one row can need several feeds, and input left over
  // serves the next.
  while (stream->avail_out > 0) {
    if (stream->avail_in == 0 && !FeedData()) return false;
    const int result = inflate(stream.get(), Z_NO_FLUSH);
    if (result == Z_STREAM_END && stream->avail_out > 0) return false;
    if (result != Z_OK && result != Z_STREAM_END) return false;
  }
  // Each row names how it is told from the row above and the pixel to its left.
  const size_t length = row.size() - 1;
  uint8_t* pixel = row.data() + 1;
  const uint8_t* up = above.data() + 1;
  const auto left = [&](size_t at) { return at >= static_cast<size_t>(channels) ? pixel[at - channels] : 0; };
  const auto upLeft = [&](size_t at) { return at >= static_cast<size_t>(channels) ? up[at - channels] : 0; };
  switch (row[0]) {
    case 0: break;
    case 1:
      // Goes from left to right, as each byte needs the finished one a pixel before it. Sums wrap
      // at 256: 250 + 10 gives 4.
      for (size_t at = 0; at < length; ++at) pixel[at] += left(at);
      break;
    case 2:
      for (size_t at = 0; at < length; ++at) pixel[at] += up[at];
      break;
    case 3:
      for (size_t at = 0; at < length; ++at) pixel[at] += (left(at) + up[at]) / 2;
      break;
    case 4:
      for (size_t at = 0; at < length; ++at) pixel[at] += Paeth(left(at), up[at], upLeft(at));
      break;
    default: return false;
  }
  ++rowsRead;
  return true;
}

bool PngRows::FeedData() {
  while (dataLeft == 0) {
    if (next + kChunkHead > bytes.size()) return false;
    const uint32_t length = BigEndian(bytes.data() + next);
    const std::string_view type = bytes.substr(next + 4, 4);
    // The test above keeps this subtraction from wrapping below zero.
    if (type == "IEND" || length > bytes.size() - next - kChunkHead) return false;
    next += kChunkHead;
    if (type == "IDAT") {
      dataLeft = length;
      // An empty data chunk is stepped over like any other kind.
      if (length > 0) break;
    }
    next += length + kChunkTail;
  }
  const size_t taken = std::min<size_t>({dataLeft, bytes.size() - next, UINT32_MAX});
  stream->next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data() + next));
  stream->avail_in = static_cast<uInt>(taken);
  dataLeft -= taken;
  next += taken;
  if (dataLeft == 0) next += kChunkTail;
  return taken > 0;
}

}  // namespace engine
