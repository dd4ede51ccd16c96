#include "game/devtools/archives/encryption.h"

#include <stdexcept>

#include "engine/platform/crypto.h"
#include "engine/platform/files.h"
#include "engine/platform/zip.h"

namespace Qel::Test {
namespace {

constexpr size_t kSaltSize = 16;
constexpr size_t kKeyBytes = Encryption::ENC_KEY_SIZE / 8;

std::string Key(std::string_view passPhrase, std::string_view salt) {
  return engine::DeriveKey(passPhrase, salt, Encryption::kKeyIterations, kKeyBytes);
}

}  // namespace

Encryption::Entries Encryption::ProcessDecryption(const std::filesystem::path& file, std::string_view passPhrase) {
  const auto bytes = engine::ReadFile(file);
  if (!bytes) throw std::runtime_error("Cannot read " + file.string());
  return ProcessDecryption(*bytes, passPhrase);
}

Encryption::Entries Encryption::ProcessDecryption(const std::string& bytes, std::string_view passPhrase) {
  std::string plain;
  if (!DecryptData(plain, &bytes, passPhrase)) throw std::invalid_argument("Decrypt");
  return UnzipData(plain);
}

bool Encryption::DecryptData(std::string& result, const std::string* source, std::string_view passPhrase) {
  if (!source) return false;
  if (source->size() < kSaltSize + IV_SIZE) throw std::runtime_error("Decrypt: the archive is too short");
  const std::string_view all(*source);
  const auto plain = engine::DecryptAes(all.substr(kSaltSize + IV_SIZE), Key(passPhrase, all.substr(0, kSaltSize)),
                                        all.substr(kSaltSize, IV_SIZE));
  // A wrong pass phrase shows as padding that does not check out; so does a cut or damaged archive.
  if (!plain) throw std::runtime_error("Decrypt: wrong pass phrase or damaged archive");
  result += *plain;
  return true;
}

Encryption::Entries Encryption::UnzipData(const std::string& zip) {
  const auto archive = engine::ZipReader::FromBytes(zip);
  if (!archive.IsOpen()) throw std::runtime_error("Decrypt: the plain text is no zip archive");
  Entries entries;
  for (const std::string& name : archive.Names()) {
    if (name.ends_with('/')) continue;
    const std::string bare = std::filesystem::path(name).stem().string();
    for (const auto& [held, bytes] : entries) {
      if (held == bare) throw std::runtime_error("Two archive entries are both called " + bare);
    }
    auto bytes = archive.Read(name);
    if (!bytes) throw std::runtime_error("Damaged archive entry " + name);
    entries.emplace_back(bare, std::move(*bytes));
  }
  return entries;
}

std::string Encryption::EncryptData(std::string_view plain, std::string_view passPhrase, std::string_view salt,
                                    std::string_view iv) {
  const auto cipher = engine::EncryptAes(plain, Key(passPhrase, salt), iv);
  if (!cipher || salt.size() != kSaltSize) throw std::invalid_argument("Encrypt");
  return std::string(salt) + std::string(iv) + *cipher;
}

}  // namespace Qel::Test
