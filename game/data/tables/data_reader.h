#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/data/tables/file_format.h"

namespace gridloom {

enum class FileState { OK, InvalidTag, InvalidVersion, InvalidType, InvalidData };

/// The bytes of a table file, and how far they have been read.
struct Stream {
  std::string_view bytes;
  std::int64_t position = 0;
};

class DataReader;

template <class Row>
using DeserializeHandler = std::function<void(Row&, DataReader&)>;

/// Reads values from a stream, up to a bound. A read that would pass the bound or the stream's end throws.
class DataReader {
 public:
  static constexpr int CombineFileVersion = kFormatVersion;
  /// Ends the body or a row.
  static constexpr int kEndTag = -1;

  explicit DataReader(Stream& stream) : DataReader(stream, std::ssize(stream.bytes)) {}
  DataReader(Stream& stream, std::int64_t bound) : stream(stream), bound(bound) {}
  DataReader(const DataReader& parent, std::int64_t bound)
      : ConvertNewLine(parent.ConvertNewLine), stream(parent.stream), bound(bound) {}

  /// Any build id passes when none is expected.
  FileState ReadHeader(std::optional<std::string_view> expectBuildID);

  /// Gives `kEndTag` when no tag is left before the bound.
  int ReadTag() { return IsDataEnough(sizeof(std::int32_t)) ? ReadInt32() : kEndTag; }
  std::int32_t ReadInt32() { return ReadNumber<std::int32_t>(); }
  std::int64_t ReadInt64() { return ReadNumber<std::int64_t>(); }
  std::uint32_t ReadUInt32() { return ReadNumber<std::uint32_t>(); }
  std::uint64_t ReadUInt64() { return ReadNumber<std::uint64_t>(); }
  float ReadFloat() { return ReadNumber<float>(); }
  bool ReadBool() { return ReadNumber<std::uint8_t>() != 0; }
  /// A view into the stream.
  std::string_view ReadBytes();
  /// Always valid UTF-8: a broken sequence becomes U+FFFD.
  std::string ReadString();

  /// Reads a row's size, and has `handler` fill a new row from a reader bounded by it.
  template <class Row>
  Row ReadStruct(const DeserializeHandler<Row>& handler) {
    DataReader fields = EnterStruct();
    Row row;
    handler(row, fields);
    return row;
  }

  bool IsDataEnough(int size) const { return bound >= stream.position + size; }
  /// Throws unless `size` more bytes lie within the bound.
  void ConsumeData(int size) const;

  /// Whether a backslash and an n in a text stand for a line break.
  bool ConvertNewLine = false;

 private:
  template <class Number>
  Number ReadNumber() {
    ConsumeData(sizeof(Number));
    return TakeNumber<Number>();
  }

  template <class Number>
  Number TakeNumber() {
    Number value;
    std::memcpy(&value, Take(sizeof value).data(), sizeof value);
    return value;
  }

  std::string_view Take(int size);
  DataReader EnterStruct();

  Stream& stream;
  std::int64_t bound;
};

}  // namespace gridloom
