#include <cstdint>
#include <string>

#include "engine/platform/zip.h"

// An archive opens or is refused, and every entry it names reads or is refused.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto archive = engine::ZipReader::FromBytes(std::string(reinterpret_cast<const char*>(data), size));
  for (const std::string& name : archive.Names()) {
    if (!archive.Contains(name)) __builtin_trap();
    archive.Read(name);
  }
  return 0;
}
