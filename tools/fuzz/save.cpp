#include <cstdint>
#include <string_view>

#include "game/data/save/save_record.h"

// A save file decodes or is refused, and one that decodes writes out again and decodes to the same record.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto record = corvane::SaveRecord::Parse({reinterpret_cast<const char*>(data), size});
  if (!record) return 0;
  const std::string written = record->ToMessage().SerializeAsString();
  const auto again = corvane::SaveRecord::Parse(written);
  if (!again || again->ToMessage().SerializeAsString() != written) __builtin_trap();
  return 0;
}
