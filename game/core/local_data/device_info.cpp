/*
 * Answers where the game's files lie, computes MD5 digests, and gives the install an identity that
 * is the digest of a stored random text.
 */
#include "game/core/local_data/device_info.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/platform/crypto.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"

namespace {

std::filesystem::path IdentityPath() { return DeviceInfo::PersisitFullPath(UniqueGUID::UNIQUE_NAME); }

}  // namespace

std::filesystem::path DeviceInfo::PersistRootPath() { return engine::DataFolder(); }

std::filesystem::path DeviceInfo::StreamingPath() { return engine::AssetsFolder(); }

std::string DeviceInfo::GetDeviceUniqueID() { return engine::Device::UniqueId(); }

std::string DeviceInfo::GUID() { return UniqueGUID::getInstance().getUniqueIdetify(); }

UniqueGUID& UniqueGUID::getInstance() {
  static UniqueGUID guid;
  return guid;
}

// Touches the disk until `unique` is filled, then answers from memory. A file that exists but
// cannot be read makes `value()` throw, and no new identity is drawn.
const std::string& UniqueGUID::getUniqueIdetify() {
  if (unique.empty()) unique = isExist() ? ReadUniqueIdentify() : GenerateUniqueIdentify();
  return unique;
}

bool UniqueGUID::isExist() { return engine::FileExists(IdentityPath()); }

std::string UniqueGUID::ReadUniqueIdentify() { return engine::Md5Hex(engine::ReadFile(IdentityPath()).value()); }

// Returns the digest of the text, as reading the file back does, so the first run and later ones
// agree. If the write fails, the identity lasts for this run only.
std::string UniqueGUID::GenerateUniqueIdentify() {
  const std::string text = engine::NewGuid();
  if (!engine::WriteFile(IdentityPath(), text)) engine::LogError("Could not write {}", IdentityPath().string());
  return engine::Md5Hex(text);
}

std::string MessageDigest_Algorithm::getMd5Hash(std::string_view input) { return engine::Md5Hex(input); }

// Ignores case because `getMd5Hash` gives lower-case digits and `getFileMd5Hash` upper-case ones.
bool MessageDigest_Algorithm::verifyMd5Hash(std::string_view input, std::string_view hash) {
  return engine::EqualsIgnoringCase(getMd5Hash(input), hash);
}

std::string MessageDigest_Algorithm::getFileMd5Hash(const std::filesystem::path& pathName) {
  const std::optional<std::string> bytes = engine::ReadFile(pathName);
  return bytes ? engine::ToUpper(getMd5Hash(*bytes)) : "";
}
