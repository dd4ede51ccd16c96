/*
 * Picks the file for a record and leaves the reading and writing to `SharedPrefs`; replacing and
 * appending differ only in the mode passed on.
 */
#include "game/core/local_data/local_io_manager.h"

namespace Qel::Data {

LocalIOManager& LocalIOManager::getInstance(const std::filesystem::path& basePath) {
  // The object is never deleted, so references to it stay valid even while other statics are
  // destroyed at exit.
  static LocalIOManager& dsManager = *new LocalIOManager(basePath);
  return dsManager;
}

bool LocalIOManager::WriteToLocalFileSystem(const DataObject& toBeSaved, bool crypto) const {
  return prefs.saveValue(generatePath(toBeSaved), toBeSaved, crypto, SharedPrefs::Mode::Replace);
}

bool LocalIOManager::AppendToLocalFileSystem(const DataObject& toBeSaved, bool crypto) const {
  return prefs.saveValue(generatePath(toBeSaved), toBeSaved, crypto, SharedPrefs::Mode::Append);
}

std::filesystem::path LocalIOManager::generatePath(const DataObject& record) const {
  // `LocalUserData` is device-relevant, so its file stays in `NonAccountPath` even when an account
  // folder is set.
  const bool inAccount = record.KindOfRelevant() == DataObject::Relevant::AccountRelevant && !AccountPath.empty();
  return (inAccount ? AccountPath : NonAccountPath) / record.localFileName();
}

}  // namespace Qel::Data
