#pragma once

#include <cstdint>
#include <vector>

#include "game/core/local_data/data_object.h"

namespace Qel::Data {

class LocalIOManager;

struct MedalData {
  /// The level's id.
  int ID = 0;
  /// A `ShootPhase`.
  int16_t Medal = 0;
};

struct LocalUser {
  int16_t mute = 0;
  int level = 0;
  int levelPractice = 0;
  int maxlevelAnimal = 0;
  std::vector<MedalData> levelMedal;
};

/// Tells whether a pause or quit has anything to store. Medals and hunts are stored as they are won, so they do not
/// count.
struct LocalUserCmp {
  static bool Compare(const LocalUser& a, const LocalUser& b) {
    return a.mute == b.mute && a.level == b.level && a.levelPractice == b.levelPractice;
  }
  static LocalUser CheapCopy(const LocalUser& a) { return {a.mute, a.level, a.levelPractice, 0, {}}; }
};

class LocalUserData : public DataObject {
 public:
  Relevant KindOfRelevant() const override { return Relevant::DeviceRelevant; }
  std::string_view localFileName() const override { return "usr.bin"; }
  std::string ToJson() const override;
  void FromJson(std::string_view text) override;

  LocalUser user;
};

class LocalUserManager {
 public:
  LocalUserManager();

  /// A fresh record when the file is missing or unreadable.
  LocalUserData load() const;
  bool save(const LocalUserData& data) const;

 private:
  LocalIOManager& ioMgr;
};

}  // namespace Qel::Data
