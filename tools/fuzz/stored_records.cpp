#include <unistd.h>

#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "game/core/local_data/crypto.h"
#include "game/core/local_data/local_io_manager.h"
#include "game/core/local_data/local_user.h"
#include "game/services/act_requests/request_counters.h"
#include "tools/fuzz/seed.h"

namespace {

using Qel::Data::LocalIOManager;
using Qel::Data::LocalUserData;

LocalIOManager& Store() {
  static LocalIOManager& store = []() -> LocalIOManager& {
    const auto folder = std::filesystem::temp_directory_path() / ("records-" + std::to_string(getpid()));
    engine::SetFlushToDisk(false);
    engine::SetDataFolder(folder);
    return LocalIOManager::getInstance(folder);
  }();
  return store;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  LocalUserData record;
  record.user = {1, 12, 3, 4, {{5, 2}}};
  Store().WriteToLocalFileSystem(record, LocalUserData::AES_ENCRYPT);
  fuzz::PlantSeed(*argc, *argv, "usr.bin", engine::ReadFile(Store().generatePath(record)).value());
  return 0;
}

// The encrypted records of the install, read from their files as the game reads them: the local player and the
// request numbers. Either reads or is refused.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  LocalIOManager& store = Store();
  const std::string_view bytes = fuzz::Bytes(data, size);
  const bool plain = !bytes.empty() && bytes.front() == '{';
  engine::WriteFile(store.generatePath(LocalUserData()), bytes);
  store.ReadFromLocalFileSystem<LocalUserData>(!plain);
  engine::WriteFile(store.generatePath(Qel::Network::HttpData_No()), bytes);
  std::map<int, int> numbers;
  Qel::Network::HttpDataMgr::load(store, numbers);
  // What a refused record left behind: the copies it was set aside as, and its last good version.
  for (const std::filesystem::path& file : engine::ListFiles(store.NonAccountPath)) {
    if (!file.filename().string().starts_with(salt::SALT_NAME)) engine::RemoveFile(file);
  }
  return 0;
}
