#include "game/core/local_data/shared_prefs.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "engine/platform/settings.h"
#include "game/core/local_data/crypto.h"

namespace Qel::Data {
namespace {

constexpr engine::Setting kPassPhrase{"local_data_pass_phrase", "PARSNIPCOW"};

std::string ReadText(const std::filesystem::path& path) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  const std::optional<std::string> text = engine::ReadFile(path);
  if (!text) throw std::runtime_error("the file cannot be opened");
  return text->substr(text->starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
}

}  // namespace

SharedPrefs::SharedPrefs() : SharedSecret(kPassPhrase.Value()) { Crypto::_salt = salt::getSalt(); }

bool SharedPrefs::saveValue(const std::filesystem::path& path, const DataObject& save, bool encrypt, Mode mode) const {
  try {
    std::string text = save.ToJson();
    if (text.empty()) return false;
    if (encrypt) text = Crypto::EncryptStringAES(text, SharedSecret);
    const bool written = mode == Mode::Append ? engine::AppendToFile(path, text) : engine::WriteFile(path, text);
    if (!written) throw std::runtime_error("the storage is full or read-only");
    return true;
  } catch (const std::exception& failure) {
    engine::LogError("Could not write {}: {}", path.string(), failure.what());
    return false;
  }
}

bool SharedPrefs::loadValue(const std::filesystem::path& path, DataObject& record, bool decrypt) const {
  // No record exists before it is first written, which is no error.
  if (!engine::FileExists(path)) return false;
  try {
    const std::string text = ReadText(path);
    record.FromJson(decrypt ? Crypto::DecryptStringAES(text, SharedSecret) : text);
    return true;
  } catch (const std::exception& failure) {
    engine::LogError("Could not read {}: {}", path.string(), failure.what());
    return false;
  }
}

}  // namespace Qel::Data
