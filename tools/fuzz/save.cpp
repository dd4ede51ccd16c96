#include <cstdint>
#include <string_view>

#include "game/data/save/entry_list.h"
#include "game/data/save/save_record.h"
#include "tools/fuzz/seed.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  corvane::data::PlayerInfo info;
  // A repeated key, as a map written twice would leave it.
  for (const int state : {1, 2}) corvane::entries::Set(info.mutable_weapons(), 2, state);
  info.mutable_weapons()->Add()->set_key(2);
  info.set_hp(5);
  corvane::entries::Set(info.mutable_dayads(), std::string("2026-12-28"), 7);
  info.add_rankdatas()->set_country("DE");
  info.mutable_mrankdata()->set_robotid(3);
  fuzz::PlantSeed(*argc, *argv, "player.bin", info.SerializeAsString());
  return 0;
}

// A save file decodes or is refused, and one that decodes writes out again and decodes to the same record.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto record = corvane::SaveRecord::Parse({reinterpret_cast<const char*>(data), size});
  if (!record) return 0;
  const std::string written = record->ToMessage().SerializeAsString();
  const auto again = corvane::SaveRecord::Parse(written);
  if (!again || again->ToMessage().SerializeAsString() != written) __builtin_trap();
  return 0;
}
