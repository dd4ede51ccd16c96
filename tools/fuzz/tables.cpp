#include <cstdint>
#include <exception>
#include <string_view>

#include "game/data/tables/data_manager.h"
#include "tools/fuzz/seed.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::PlantSeed(*argc, *argv, "TableData.bin", fuzz::TableFile(fuzz::TableRows()));
  return 0;
}

// A table file refuses its header, decodes, or throws; nothing else.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    DataManager::Stream2Config({reinterpret_cast<const char*>(data), size});
  } catch (const std::exception&) {
  }
  return 0;
}
