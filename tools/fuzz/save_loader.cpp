#include <unistd.h>

#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "game/data/save/entry_list.h"
#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"
#include "proto/PlayerInfo.pb.h"
#include "tools/fuzz/seed.h"

namespace {

std::string SampleSave() {
  corvane::data::PlayerInfo info;
  corvane::entries::Set(info.mutable_weaponsinuse(), 1, 2);
  corvane::entries::Set(info.mutable_weapons(), 2, 2);
  info.set_hp(5);
  info.set_dollars(120);
  corvane::entries::Set(info.mutable_dayads(), std::string("2026-12-28"), 7);
  info.add_rankdatas()->set_country("DE");
  return info.SerializeAsString();
}

const std::filesystem::path& SaveFile() {
  static const std::filesystem::path file = [] {
    const auto folder = std::filesystem::temp_directory_path() / ("save-loader-" + std::to_string(getpid()));
    engine::SetFlushToDisk(false);
    engine::SetDataFolder(folder);
    DataManager::Instance().csvData =
        DataManager::Stream2Config(engine::ReadFile(engine::AssetsFolder() / "TableData.bin").value());
    return folder / "player.bin";
  }();
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::PlantSeed(*argc, *argv, "player.bin", SampleSave());
  return 0;
}

// The game starts from whatever save file it finds: a damaged one is set aside and a new game begins, and the save
// that results is one that the next start reads back.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path& file = SaveFile();
  std::filesystem::remove_all(file.parent_path());
  std::filesystem::create_directories(file.parent_path());
  engine::WriteFile(file, fuzz::Bytes(data, size));
  const std::string written = corvane::Player(file).Snapshot().SerializeAsString();
  if (corvane::Player(file).Snapshot().SerializeAsString() != written) __builtin_trap();
  return 0;
}
