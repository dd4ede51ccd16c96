/*
 * Answers what the game asks about its machine and about itself on a desktop. The identity and the
 * facts live in statics built on first use, and the unique id and the version are digests derived
 * from that identity.
 */
#include "engine/platform/device.h"

#include <cstdlib>

#include "engine/base/log.h"
#include "engine/platform/crypto.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"

namespace engine {
namespace {

constexpr size_t kVersionDigestLength = 8;

AppIdentity& TheIdentity() {
  static AppIdentity identity;
  return identity;
}

std::string_view UserLocale() {
  // The first variable that is set and not empty wins, so an empty LANGUAGE falls through to
  // LC_ALL.
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value && *value) return value;
  }
  return {};
}

}  // namespace

DeviceFacts& Device::Facts() {
  // The locale is read once, on the first call; later changes to the environment do not show.
  static DeviceFacts facts = {.language = LanguageOfLocale(UserLocale())};
  return facts;
}

void Device::SetIdentity(AppIdentity identity) { TheIdentity() = std::move(identity); }
const AppIdentity& Device::Identity() { return TheIdentity(); }

std::string Device::UniqueId() { return Md5Hex(Identity().identifier + ReadFile("/etc/machine-id").value_or("")); }

std::string Device::AppVersion() {
  // Worked out once, as it reads and digests the whole archive. An identity set after the first
  // call no longer changes it. Release "1.2" and a digest starting with 0cc175b9 give
  // "1.2-0cc175b9".
  static const std::string version = [] {
    const AppIdentity& identity = Identity();
    const std::string digest = Md5Hex(ReadFile(AssetsFolder() / identity.installArchive).value_or(""));
    return fmt::format("{}-{}", identity.release, digest.substr(0, kVersionDigestLength));
  }();
  return version;
}

void Device::Vibrate(int64_t milliseconds) { LogInfo("Vibrating for {} ms", milliseconds); }

void Device::OpenLink(std::string_view url) { LogInfo("Opening the link {}", url); }

}  // namespace engine
