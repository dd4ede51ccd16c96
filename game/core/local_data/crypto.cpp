/*
 * Encrypts local records under a key derived from a secret and `Crypto::_salt`, and keeps that
 * salt in a file. Both directions read `_salt` when they are called, so the install's salt has to
 * be in place before a record is read or written. `getSalt` returns what it finds on disk without
 * assigning it, while `generateSalt` and `restoreSalt` set `_salt` first, because `writeSalt`
 * stores whatever is there.
 */
#include "game/core/local_data/crypto.h"

#include <cstdint>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/platform/crypto.h"
#include "engine/platform/files.h"
#include "game/core/local_data/device_info.h"
#include "game/core/random/pseudo_random.h"

namespace {

constexpr size_t kLengthBytes = 4;

std::string KeyFor(std::string_view sharedSecret) {
  constexpr int kIterations = 1000;
  constexpr size_t kKeyBytes = 32;
  if (sharedSecret.empty()) throw std::invalid_argument("sharedSecret");
  return engine::DeriveKey(sharedSecret, Crypto::_salt, kIterations, kKeyBytes);
}

std::filesystem::path SaltPath() { return DeviceInfo::PersisitFullPath(salt::SALT_NAME); }

}  // namespace

std::string Crypto::EncryptStringAES(std::string_view plainText, std::string_view sharedSecret) {
  if (plainText.empty()) throw std::invalid_argument("plainText");
  const std::string iv = engine::RandomBytes(engine::kAesBlockSize);
  std::string length(kLengthBytes, '\0');
  // The 16 bytes of an AES block fit the lowest byte and the rest stay zero, so the prefix is 10
  // 00 00 00, as `ReadByteArray` expects.
  length[0] = static_cast<char>(iv.size());
  return engine::EncodeBase64(length + iv + engine::EncryptAes(plainText, KeyFor(sharedSecret), iv).value());
}

std::string Crypto::DecryptStringAES(std::string_view cipherText, std::string_view sharedSecret) {
  const std::optional<std::string> container = engine::DecodeBase64(cipherText);
  if (!container) throw std::runtime_error("The text is not Base64");
  std::string_view stream = *container;
  // Moves `stream` past the vector, which leaves just the cipher text to decrypt. Both views point
  // into `container`, so it must outlive them.
  const std::string_view iv = ReadByteArray(stream);
  const std::optional<std::string> plainText = engine::DecryptAes(stream, KeyFor(sharedSecret), iv);
  if (!plainText) throw std::runtime_error("The text is damaged, or was encrypted with another key");
  return *plainText;
}

std::string_view Crypto::ReadByteArray(std::string_view& stream) {
  if (stream.size() < kLengthBytes) throw std::runtime_error("Stream did not contain properly formatted byte array");
  size_t length = 0;
  // Starts at the last byte, which is the highest: 10 00 00 00 gives 0, 0, 0 and then 16. The
  // unsigned cast keeps a byte of 0x80 or more from being sign-extended over the others.
  for (size_t i = kLengthBytes; i-- > 0;) length = length << 8 | static_cast<uint8_t>(stream[i]);
  stream.remove_prefix(kLengthBytes);
  if (stream.size() < length) throw std::runtime_error("Did not read byte array properly");
  const std::string_view bytes = stream.substr(0, length);
  stream.remove_prefix(length);
  return bytes;
}

bool salt::isSaltExist() { return engine::FileExists(SaltPath()); }

namespace {

bool IsSalt(std::string_view bytes) { return bytes.size() == salt::SALT_LENGTH; }

/// The encrypted records that the salt opens.
constexpr std::string_view kRecordsOfTheSalt[] = {"usr.bin"};

}  // namespace

std::string salt::getSalt() {
  if (std::optional<std::string> bytes = engine::ReadKept(SaltPath(), SALT_LENGTH, IsSalt)) return *std::move(bytes);
  for (const std::string_view name : kRecordsOfTheSalt) {
    const std::filesystem::path record = DeviceInfo::PersisitFullPath(name);
    for (const std::filesystem::path& file : {record, engine::LastGoodCopy(record)}) {
      if (!std::filesystem::exists(file)) continue;
      // Kept for the day the salt comes back; without it, they cannot be read.
      const auto kept = engine::SetAside(file);
      engine::LogError("{} cannot be read without its salt, which is lost. It is kept as {}.", file.string(),
                       kept.value_or(file).string());
    }
  }
  return generateSalt();
}

std::optional<std::string> salt::otherSalt() {
  std::optional<std::string> copy = engine::ReadFile(engine::LastGoodCopy(SaltPath()), SALT_LENGTH);
  // A copy equal to the salt in use would derive the same key and fail on the same record, so it
  // is no alternative.
  if (!copy || !IsSalt(*copy) || *copy == Crypto::_salt) return std::nullopt;
  return copy;
}

void salt::restoreSalt(const std::string& bytes) {
  const auto kept = engine::SetAside(SaltPath());
  engine::LogError("{} is damaged. It is kept as {}, and its last good version is used.", SaltPath().string(),
                   kept.value_or(SaltPath()).string());
  Crypto::_salt = bytes;
  writeSalt();
}

bool salt::writeSalt() {
  if (engine::WriteKept(SaltPath(), Crypto::_salt)) return true;
  engine::LogError("Could not write {}", SaltPath().string());
  return false;
}

// The new salt is in force even if writing it fails; `LocalUserManager::save` tries again before
// it stores a record.
std::string salt::generateSalt() {
  Crypto::_salt = PseudoRandom::getInstance().generateRandom(SALT_LENGTH);
  writeSalt();
  return Crypto::_salt;
}
