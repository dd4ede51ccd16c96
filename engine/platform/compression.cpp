/*
 * Packs and unpacks whole byte strings through the streaming interfaces of zlib and bzip2. Both
 * directions set up a stream of the library that the format calls for, hand it with a step
 * function to one shared loop, and end it whatever came of the loop. That loop decides between
 * success and failure by whether the library's end code arrives.
 */
#include "engine/platform/compression.h"

#include <bzlib.h>
#include <zlib.h>

namespace engine {
namespace {

constexpr unsigned kChunkSize = 16 * 1024;

// zlib reads the wrapper from this number: with MAX_WBITS at 15, 31 asks for a gzip header and
// trailer and -15 for a bare deflate stream.
int WindowBits(Compression format) {
  constexpr int kWithGzipHeader = 16;
  return format == Compression::Gzip ? MAX_WBITS + kWithGzipHeader : -MAX_WBITS;
}

/// Feeds all input through a zlib or bzip2 stream; nothing when it fails or stalls before its end.
template <class Stream, class Step>
std::optional<std::string> Pump(Stream& stream, std::string_view input, int endCode, Step step) {
  using Bytes = decltype(stream.next_out);
  stream.next_in = reinterpret_cast<Bytes>(const_cast<char*>(input.data()));
  stream.avail_in = input.size();
  std::string output;
  for (char chunk[kChunkSize];;) {
    const unsigned inputLeft = stream.avail_in;
    stream.next_out = reinterpret_cast<Bytes>(chunk);
    stream.avail_out = kChunkSize;
    const int code = step();
    // Taken before the end code is looked at, as the last step can deliver bytes along with it.
    // With 16000 of the 16384 bytes still free, 384 are appended.
    output.append(chunk, kChunkSize - stream.avail_out);
    if (code == endCode) return output;
    // A step that neither took input nor gave output will get no further. This also catches input
    // that was cut short, where the end code never comes.
    if (stream.avail_in == inputLeft && stream.avail_out == kChunkSize) return std::nullopt;
  }
}

}  // namespace

std::string Compress(std::string_view bytes, Compression format) {
  std::optional<std::string> packed;
  if (format == Compression::Bzip2) {
    constexpr int kLargestBlocks = 9;
    bz_stream stream{};
    BZ2_bzCompressInit(&stream, kLargestBlocks, 0, 0);
    packed = Pump(stream, bytes, BZ_STREAM_END, [&] { return BZ2_bzCompress(&stream, BZ_FINISH); });
    BZ2_bzCompressEnd(&stream);
  } else {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, WindowBits(format), MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY);
    packed = Pump(stream, bytes, Z_STREAM_END, [&] { return deflate(&stream, Z_FINISH); });
    deflateEnd(&stream);
  }
  // Throws std::bad_optional_access when the stream did not reach its end, so partial output is
  // never returned.
  return packed.value();
}

std::optional<std::string> Decompress(std::string_view bytes, Compression format) {
  std::optional<std::string> unpacked;
  if (format == Compression::Bzip2) {
    bz_stream stream{};
    BZ2_bzDecompressInit(&stream, 0, 0);
    // Outlives the single step: after an error that still moved bytes, the loop comes round once
    // more, gets an error code without any progress, and stops.
    bool failed = false;
    unpacked = Pump(stream, bytes, BZ_STREAM_END, [&] {
      // A bzip2 stream must not be stepped again after an error.
      const int code = failed ? BZ_DATA_ERROR : BZ2_bzDecompress(&stream);
      failed = code < 0;
      return code;
    });
    BZ2_bzDecompressEnd(&stream);
  } else {
    z_stream stream{};
    inflateInit2(&stream, WindowBits(format));
    unpacked = Pump(stream, bytes, Z_STREAM_END, [&] { return inflate(&stream, Z_NO_FLUSH); });
    inflateEnd(&stream);
  }
  return unpacked;
}

}  // namespace engine
