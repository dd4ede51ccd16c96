#include "game/core/local_data/local_user.h"

#include <nlohmann/json.hpp>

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
  const Json fields = Json::parse(text).at("user");
  user = {fields.value<int16_t>("mute", 0),
          fields.value("level", 0),
          fields.value("levelPractice", 0),
          fields.value("maxlevelAnimal", 0),
          {}};
  for (const Json& medal : fields.value("levelMedal", Json::array())) {
    user.levelMedal.push_back({medal.value("ID", 0), medal.value<int16_t>("Medal", 0)});
  }
}

LocalUserManager::LocalUserManager() : ioMgr(LocalIOManager::getInstance(DeviceInfo::PersistRootPath())) {}

LocalUserData LocalUserManager::load() const {
  return ioMgr.ReadFromLocalFileSystem<LocalUserData>(DataObject::AES_ENCRYPT).value_or(LocalUserData());
}

bool LocalUserManager::save(const LocalUserData& data) const {
  return ioMgr.WriteToLocalFileSystem(data, DataObject::AES_ENCRYPT);
}

}  // namespace Qel::Data
