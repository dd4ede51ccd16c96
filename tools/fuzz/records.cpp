#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "game/core/local_data/crypto.h"
#include "game/core/local_data/local_user.h"
#include "tools/fuzz/seed.h"

namespace {

constexpr std::string_view kSecret = "PARSNIPCOW";

void Read(std::string_view text) {
  Qel::Data::LocalUserData record;
  try {
    record.FromJson(text);
  } catch (const std::exception&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  Qel::Data::LocalUserData record;
  record.user = {1, 12, 3, 4, {{5, 2}}};
  fuzz::PlantSeed(*argc, *argv, "usr.bin", Crypto::EncryptStringAES(record.ToJson(), kSecret));
  return 0;
}

// An encrypted record: bytes as they are on disk, and the same bytes as the plain text of a record that was
// encrypted properly, so that the reading behind the cipher is reached too.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    Read(Crypto::DecryptStringAES(bytes, kSecret));
  } catch (const std::exception&) {
  }
  try {
    const std::string cipher = Crypto::EncryptStringAES(bytes, kSecret);
    if (Crypto::DecryptStringAES(cipher, kSecret) != bytes) __builtin_trap();
  } catch (const std::exception&) {
  }
  Read(bytes);
  return 0;
}
