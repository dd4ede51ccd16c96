#include "game/data/save/player.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/log.h"
#include "engine/platform/failed_writes.h"
#include "engine/platform/files.h"
#include "game/core/local_data/device_info.h"
#include "game/core/local_data/player_proxy.h"
#include "game/data/save/entry_list.h"
#include "game/data/save/save_record.h"
#include "game/data/save/version_upgrade_adapter.h"
#include "game/data/tables/data_manager.h"

namespace corvane {
namespace {

constexpr const char* kFileName = "player.bin";
constexpr int kFirstRunStamina = 5;
constexpr std::pair<GlobalTypes::WeaponType, int> kStarterWeapons[] = {
    {GlobalTypes::WeaponType::Riflt, Player::kStarterRifle},
    {GlobalTypes::WeaponType::Shotgun, Player::kStarterShotgun},
};

/// Far more than any save holds, and little enough to read at once.
constexpr uintmax_t kMaxSaveBytes = 16 << 20;

/// Every save that this game writes holds the starter weapons and the common ones: bytes that parse without any
/// weapon are an empty file or a message of another kind.
std::optional<SaveRecord> Decode(std::string_view bytes) {
  std::optional<SaveRecord> record = SaveRecord::Parse(bytes);
  if (record && record->info.weapons().empty()) return std::nullopt;
  return record;
}

std::optional<SaveRecord> ReadRecord(const std::filesystem::path& file) {
  const std::optional<std::string> bytes =
      engine::ReadKept(file, kMaxSaveBytes, [](std::string_view read) { return Decode(read).has_value(); });
  if (!bytes) return std::nullopt;
  return Decode(*bytes);
}

/// The starter weapons are granted without a report to the tasks: no task can be running before there is a save
/// owner, and the task service would ask for the owner that is still being built.
SaveRecord FirstRunRecord() {
  SaveRecord record;
  for (const auto& [type, id] : kStarterWeapons) {
    entries::Set(record.info.mutable_weaponsinuse(), type, id);
    entries::Set(record.info.mutable_weapons(), id, data::WeaponState::Own);
  }
  record.info.set_hp(kFirstRunStamina);
  record.info.set_firstlogin(true);
  record.info.set_shotgunrangeratio(1);
  return record;
}

/// Puts right what a damaged or hand-made save may hold and no game could use: a starter weapon type without a weapon
/// that the tables know in use gets its starter weapon, as a new save does; dollars below zero, which no change
/// stores, become zero; and a shotgun range that is not a positive number becomes the first run's.
/// Returns whether anything changed.
bool Mend(data::PlayerInfo& info) {
  bool mended = false;
  const auto usable = [](int weaponId) {
    // A retired weapon is replaced by the start-up migration.
    return Tables().GetWeaponByid(weaponId) ||
           std::ranges::find(VersionUpgradeAdapter::ver101046RemWeapons, weaponId) !=
               VersionUpgradeAdapter::ver101046RemWeapons.end();
  };
  for (const auto& [type, id] : kStarterWeapons) {
    if (usable(entries::Get(info.weaponsinuse(), type, -1))) continue;
    engine::LogWarning("The save has no usable weapon of type {} in use, and gets weapon {}", static_cast<int>(type),
                       id);
    entries::Set(info.mutable_weaponsinuse(), type, id);
    entries::Set(info.mutable_weapons(), id, data::WeaponState::Own);
    mended = true;
  }
  if (info.dollars() < 0) {
    info.set_dollars(0);
    mended = true;
  }
  if (!std::isfinite(info.shotgunrangeratio()) || info.shotgunrangeratio() <= 0) {
    info.set_shotgunrangeratio(1);
    mended = true;
  }
  return mended;
}

/// Returns whether any was missing.
bool AddMissingCommonWeapons(data::PlayerInfo& info) {
  bool added = false;
  for (const WeaponDefine& row : Tables().Weapon) {
    if (row.isCommon >= 1) added |= entries::SetIfAbsent(info.mutable_weapons(), row.id, data::WeaponState::Inactive);
  }
  return added;
}

std::unique_ptr<Player>& Loaded() {
  static std::unique_ptr<Player> loaded;
  return loaded;
}

}  // namespace

Player& Player::Instance() {
  std::unique_ptr<Player>& loaded = Loaded();
  if (!loaded) loaded = std::make_unique<Player>(DeviceInfo::PersisitFullPath(kFileName));
  return *loaded;
}

void Player::Unload() { Loaded().reset(); }

Player::Player(std::filesystem::path persistFile) : persistFile(std::move(persistFile)) {
  std::optional<SaveRecord> stored = ReadRecord(this->persistFile);
  const bool firstRun = !stored;
  record = std::make_unique<SaveRecord>(firstRun ? FirstRunRecord() : std::move(*stored));
  const bool mended = !firstRun && Mend(Info());
  if (AddMissingCommonWeapons(Info()) || firstRun || mended) SaveInfo();
}

Player::~Player() = default;

void Player::SaveInfo() {
  const bool written = PlayerInfoExtension::Save(Snapshot(), persistFile);
  engine::FailedWrites::Report(kFileName, written, [] {
    if (Loaded()) Loaded()->SaveInfo();
  });
}

void Player::ClearInfo() {
  *record = SaveRecord();
  SaveInfo();
}

data::PlayerInfo Player::Snapshot() const { return record->ToMessage(); }

Qel::Data::PlayerProxy& Player::PlayerProxy() { return Qel::Data::PlayerProxy::Instance(); }

int16_t Player::MuteType() { return PlayerProxy().MuteType(); }

void Player::SetMuteType(int16_t muteType) { PlayerProxy().SetMuteType(muteType); }

data::PlayerInfo& Player::Info() { return record->info; }

const data::PlayerInfo& Player::Info() const { return record->info; }

}  // namespace corvane
