#include <exception>

#include "game/data/tables/data_manager.h"
#include "tools/fuzz/seed.h"

// The rows of a table file behind a sound header, so that every input reaches the row reader.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::PlantSeed(*argc, *argv, "rows", fuzz::TableRows());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    if (!DataManager::Stream2Config(fuzz::TableFile(fuzz::Bytes(data, size)))) __builtin_trap();
  } catch (const std::exception&) {
  }
  return 0;
}
