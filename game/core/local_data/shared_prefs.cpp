/*
 * Records become JSON, pass through AES when asked, and go to disk; loading takes the same steps
 * backwards. Encrypted work in both directions depends on `SharedSecret` and on the static
 * `Crypto::_salt`, which the constructor fills in. Loading can put another salt in that static,
 * and later calls on any instance then use it too.
 */
#include "game/core/local_data/shared_prefs.h"

#include <functional>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "engine/platform/settings.h"
#include "game/core/local_data/crypto.h"

namespace Qel::Data {
namespace {

constexpr engine::Setting kPassPhrase{"local_data_pass_phrase", "PARSNIPCOW"};

/// Far more than any record holds.
constexpr uintmax_t kMaxRecordBytes = 1 << 20;

// The result is a view into the caller's bytes, so it must not outlive them.
std::string_view WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  return text.substr(text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
}

// The file itself is tried first, then its last good copy. One that yields no bytes is passed
// over.
bool AnyVersionDecodes(const std::filesystem::path& path, const std::function<bool(std::string_view)>& decodes) {
  for (const std::filesystem::path& file : {path, engine::LastGoodCopy(path)}) {
    const std::optional<std::string> bytes = engine::ReadFile(file, kMaxRecordBytes);
    if (bytes && decodes(*bytes)) return true;
  }
  return false;
}

}  // namespace

SharedPrefs::SharedPrefs() : SharedSecret(kPassPhrase.Value()) { Crypto::_salt = salt::getSalt(); }

bool SharedPrefs::saveValue(const std::filesystem::path& path, const DataObject& save, bool encrypt, Mode mode) const {
  try {
    std::string text = save.ToJson();
    if (text.empty()) return false;
    if (encrypt) text = Crypto::EncryptStringAES(text, SharedSecret);
    const bool written = mode == Mode::Append ? engine::AppendToFile(path, text) : engine::WriteKept(path, text);
    // Throwing sends a failed write to the same handler as a failed serialisation or encryption,
    // so each is logged with the path.
    if (!written) throw std::runtime_error("the storage is full or read-only");
    return true;
  } catch (const std::exception& failure) {
    engine::LogError("Could not write {}: {}", path.string(), failure.what());
    return false;
  }
}

bool SharedPrefs::loadValue(const std::filesystem::path& path, DataObject& record, bool decrypt) const {
  // Trial runs decode straight into the caller's `record` too; there is no scratch copy.
  const auto decodes = [&](std::string_view bytes, bool report) {
    try {
      const std::string_view text = WithoutByteOrderMark(bytes);
      record.FromJson(decrypt ? Crypto::DecryptStringAES(text, SharedSecret) : std::string(text));
      return true;
    } catch (const std::exception& failure) {
      if (report) engine::LogError("Could not read {}: {}", path.string(), failure.what());
      return false;
    }
  };
  const auto tries = [&](std::string_view bytes) { return decodes(bytes, false); };
  // A salt that was damaged into other bytes of its length opens no version of the record; its last good version may.
  if (decrypt && engine::FileExists(path) && !AnyVersionDecodes(path, tries)) {
    if (std::optional<std::string> other = salt::otherSalt()) {
      // After the swap `other` holds the former salt, so swapping again puts it back.
      std::swap(Crypto::_salt, *other);
      if (AnyVersionDecodes(path, tries)) {
        salt::restoreSalt(Crypto::_salt);
      } else {
        std::swap(Crypto::_salt, *other);
      }
    }
  }
  // No record exists before it is first written, which is no error.
  return engine::ReadKept(path, kMaxRecordBytes, [&](std::string_view bytes) { return decodes(bytes, true); })
      .has_value();
}

}  // namespace Qel::Data
