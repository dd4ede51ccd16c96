/*
 * Turns the player's record into JSON and back, and loads and saves it encrypted through
 * `LocalIOManager`. `ToJson` and `FromJson` must agree on the field names, since a renamed field
 * would no longer be found in records already stored.
 */
#include "game/core/local_data/local_user.h"

#include <nlohmann/json.hpp>

#include "engine/base/json_fields.h"
#include "game/core/local_data/crypto.h"
#include "game/core/local_data/device_info.h"
#include "game/core/local_data/local_io_manager.h"

namespace Qel::Data {

using Json = nlohmann::ordered_json;

std::string LocalUserData::ToJson() const {
  Json medals = Json::array();
  for (const MedalData& medal : user.levelMedal) medals.push_back({{"ID", medal.ID}, {"Medal", medal.Medal}});
  const Json fields = {{"mute", user.mute},
                       {"level", user.level},
                       {"levelPractice", user.levelPractice},
                       {"maxlevelAnimal", user.maxlevelAnimal},
                       {"levelMedal", medals}};
  return Json{{"user", fields}}.dump();
}

void LocalUserData::FromJson(std::string_view text) {
  // Throws when the text is no JSON or has no "user" member.
  const Json fields = Json::parse(text).at("user");
  using engine::IntegerField;
  LocalUser read = {IntegerField<int16_t>(fields, "mute", 0),
                    IntegerField(fields, "level", 0),
                    IntegerField(fields, "levelPractice", 0),
                    IntegerField(fields, "maxlevelAnimal", 0),
                    {}};
  // A record without "levelMedal" counts as one without medals.
  for (const Json& medal : fields.value("levelMedal", Json::array())) {
    read.levelMedal.push_back({IntegerField(medal, "ID", 0), IntegerField<int16_t>(medal, "Medal", 0)});
  }
  // Assigned last, so that a throw on the way leaves the former `user` whole instead of half
  // replaced.
  user = std::move(read);
}

LocalUserManager::LocalUserManager() : ioMgr(LocalIOManager::getInstance(DeviceInfo::PersistRootPath())) {}

// Gives the same fresh record for a first start as for a file that cannot be read, so callers
// cannot tell the two apart.
LocalUserData LocalUserManager::load() const {
  return ioMgr.ReadFromLocalFileSystem<LocalUserData>(DataObject::AES_ENCRYPT).value_or(LocalUserData());
}

bool LocalUserManager::save(const LocalUserData& data) const {
  // The salt first: a record on disk without it could never be read again.
  return salt::writeSalt() && ioMgr.WriteToLocalFileSystem(data, DataObject::AES_ENCRYPT);
}

}  // namespace Qel::Data
