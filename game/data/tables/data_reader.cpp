/*
 * Turns the bytes of a table file into numbers, texts and row bounds. Nested readers share one
 * stream and its position, so what a row's reader consumes is also consumed for its parent, while
 * each reader keeps its own bound. Reads test the bound first and `Take` then tests the stream's
 * real end.
 */
#include "game/data/tables/data_reader.h"

#include <stdexcept>

#include "engine/base/format.h"
#include "engine/platform/crypto.h"

namespace gridloom {
namespace {

/// What a lead byte promises: the length of its sequence (0 when it cannot start one), and the range of the second
/// byte that rules out overlong forms, surrogates and code points past the last.
struct Utf8Lead {
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
};

// The special leads must be tested before the wider ranges that contain them. For example, E0
// needs a second byte from A0 up, since E0 80 80 would be an overlong form.
Utf8Lead DescribeLead(unsigned char lead) {
  if (lead < 0x80) return {1};
  if (lead < 0xC2) return {0};
  if (lead < 0xE0) return {2};
  if (lead == 0xE0) return {.length = 3, .low = 0xA0};
  if (lead == 0xED) return {.length = 3, .high = 0x9F};
  if (lead < 0xF0) return {3};
  if (lead == 0xF0) return {.length = 4, .low = 0x90};
  if (lead == 0xF4) return {.length = 4, .high = 0x8F};
  return {lead < 0xF4 ? 4u : 0u};
}

std::string RepairUtf8(std::string_view bytes) {
  std::string text;
  while (!bytes.empty()) {
    const Utf8Lead lead = DescribeLead(bytes.front());
    std::size_t valid = 1;
    // The narrowed range holds for the second byte only; `next = {}` restores 80 to BF for the
    // rest.
    for (Utf8Lead next = lead; valid < lead.length && valid < bytes.size(); ++valid, next = {}) {
      const unsigned char byte = bytes[valid];
      if (byte < next.low || byte > next.high) break;
    }
    // E2 82 41 stops at 41 with `valid` = 2, so two bytes become one U+FFFD and 41 is read afresh
    // as "A". `valid` is at least 1, so the loop always advances.
    text += valid == lead.length ? bytes.substr(0, valid) : "\uFFFD";
    bytes.remove_prefix(valid);
  }
  return text;
}

}  // namespace

FileState DataReader::ReadHeader(std::optional<std::string_view> expectBuildID) {
  if (ReadString() != kFormatTag) return FileState::InvalidTag;
  if (ReadInt32() != CombineFileVersion) return FileState::InvalidVersion;
  const std::string buildID = ReadString();
  if (expectBuildID && buildID != *expectBuildID) return FileState::InvalidType;
  const std::string checksum = ReadString();
  // The checksum has just been read, so `position` marks the first byte after it and the digest
  // covers the body alone.
  return checksum == engine::Md5Hex(stream.bytes.substr(stream.position)) ? FileState::OK : FileState::InvalidData;
}

std::string_view DataReader::ReadBytes() {
  const int size = ReadInt32();
  // Must come before the bound check, which a negative size would pass.
  if (size < 0) throw std::invalid_argument("Negative length");
  ConsumeData(size);
  return Take(size);
}

std::string DataReader::ReadString() {
  std::string text = RepairUtf8(ReadBytes());
  return ConvertNewLine ? engine::Replace(text, "\\n", "\n") : text;
}

void DataReader::ConsumeData(int size) const {
  if (!IsDataEnough(size)) throw std::runtime_error("Out of struct bound");
}

std::string_view DataReader::Take(int size) {
  if (stream.position + size > std::ssize(stream.bytes)) throw std::runtime_error("Unexpected end of stream");
  const std::string_view bytes = stream.bytes.substr(stream.position, size);
  stream.position += size;
  return bytes;
}

DataReader DataReader::EnterStruct() {
  // Taken without testing this reader's bound, only the stream's end. With the size at position
  // 100 and a value of 24, the fields start at 104 and the new bound is 128.
  const auto size = TakeNumber<std::int32_t>();
  return {*this, stream.position + size};
}

}  // namespace gridloom
