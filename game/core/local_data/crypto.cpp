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
  length[0] = static_cast<char>(iv.size());
  return engine::EncodeBase64(length + iv + engine::EncryptAes(plainText, KeyFor(sharedSecret), iv).value());
}

std::string Crypto::DecryptStringAES(std::string_view cipherText, std::string_view sharedSecret) {
  const std::optional<std::string> container = engine::DecodeBase64(cipherText);
  if (!container) throw std::runtime_error("The text is not Base64");
  std::string_view stream = *container;
  const std::string_view iv = ReadByteArray(stream);
  const std::optional<std::string> plainText = engine::DecryptAes(stream, KeyFor(sharedSecret), iv);
  if (!plainText) throw std::runtime_error("The text is damaged, or was encrypted with another key");
  return *plainText;
}

std::string_view Crypto::ReadByteArray(std::string_view& stream) {
  if (stream.size() < kLengthBytes) throw std::runtime_error("Stream did not contain properly formatted byte array");
  size_t length = 0;
  for (size_t i = kLengthBytes; i-- > 0;) length = length << 8 | static_cast<uint8_t>(stream[i]);
  stream.remove_prefix(kLengthBytes);
  if (stream.size() < length) throw std::runtime_error("Did not read byte array properly");
  const std::string_view bytes = stream.substr(0, length);
  stream.remove_prefix(length);
  return bytes;
}

bool salt::isSaltExist() { return engine::FileExists(SaltPath()); }

std::string salt::readSalt() {
  std::optional<std::string> bytes = engine::ReadFile(SaltPath());
  if (!bytes) engine::LogError("Could not read {}", SaltPath().string());
  std::string padded = bytes.value_or("");
  padded.resize(SALT_LENGTH);
  return padded;
}

std::string salt::generateSalt() {
  const std::string bytes = PseudoRandom::getInstance().generateRandom(SALT_LENGTH);
  if (!engine::WriteFile(SaltPath(), bytes)) engine::LogError("Could not write {}", SaltPath().string());
  return bytes;
}
