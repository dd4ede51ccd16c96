#include "game/devtools/archives/decrypt_config.h"

#include <stdexcept>

#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/platform/settings.h"
#include "engine/scene/registration.h"
#include "game/devtools/archives/encryption.h"

namespace Qel::Test {
namespace {

/// Never logged or shown.
constexpr engine::Setting kPassPhrase{"test_archive_pass_phrase", "LARKSPIRE-TEST-7"};

}  // namespace

ENGINE_REGISTER(DecryptConfig);

void DecryptConfig::DecryptLarkspireConfig() {
  const auto folder = engine::DataFolder();
  std::string dump;
  for (const auto& [name, text] : Encryption::ProcessDecryption(folder / kArchiveName, kPassPhrase.Value()))
    dump += name + '\t' + text + '\n';
  if (!engine::WriteFile(folder / kDumpName, dump))
    throw std::runtime_error("Cannot write " + (folder / kDumpName).string());
}

}  // namespace Qel::Test
