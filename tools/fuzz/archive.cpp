#include <cstdint>
#include <string>

#include "engine/platform/zip.h"
#include "tools/fuzz/seed.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  engine::ZipWriter zip;
  zip.Add("Config/", "");
  zip.Add("Config/notes.txt", std::string(200, 'a') + "b");
  zip.Add("stored", "as it is");
  fuzz::PlantSeed(*argc, *argv, "sample.zip", zip.ToBytes());
  return 0;
}

// An archive opens or is refused, and every entry it names reads or is refused.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto archive = engine::ZipReader::FromBytes(std::string(reinterpret_cast<const char*>(data), size));
  for (const std::string& name : archive.Names()) {
    if (!archive.Contains(name)) __builtin_trap();
    archive.Read(name);
  }
  return 0;
}
