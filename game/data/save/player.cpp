#include "game/data/save/player.h"

#include <system_error>
#include <utility>

#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "game/core/local_data/device_info.h"
#include "game/core/local_data/player_proxy.h"
#include "game/data/save/entry_list.h"
#include "game/data/save/save_record.h"
#include "game/data/tables/data_manager.h"

namespace corvane {
namespace {

constexpr const char* kFileName = "player.bin";
constexpr int kFirstRunStamina = 5;

/// Keeps the file under a name of its own, so that neither the next write nor a later mishap destroys it.
void SetAsideDamaged(const std::filesystem::path& file) {
  std::error_code error;
  std::filesystem::path kept = file.string() + ".damaged";
  for (int copy = 2; std::filesystem::exists(kept, error); ++copy) {
    kept = fmt::format("{}.damaged{}", file.string(), copy);
  }
  std::filesystem::rename(file, kept, error);
  if (error) {
    engine::LogError("The save file {} is damaged and cannot be set aside: {}", file.string(), error.message());
  } else {
    engine::LogError("The save file is damaged. It is kept as {}, and a new game begins.", kept.string());
  }
}

std::optional<SaveRecord> ReadRecord(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return std::nullopt;
  const std::optional<std::string> bytes = engine::ReadFile(file);
  std::optional<SaveRecord> record = bytes ? SaveRecord::Parse(*bytes) : std::nullopt;
  if (!record) SetAsideDamaged(file);
  return record;
}

/// The starter weapons are granted without a report to the tasks: no task can be running before there is a save
/// owner, and the task service would ask for the owner that is still being built.
SaveRecord FirstRunRecord() {
  constexpr std::pair<GlobalTypes::WeaponType, int> kStarterWeapons[] = {
      {GlobalTypes::WeaponType::Riflt, Player::kStarterRifle},
      {GlobalTypes::WeaponType::Shotgun, Player::kStarterShotgun},
  };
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
  engine::RemoveUnfinishedWrites(this->persistFile);
  std::optional<SaveRecord> stored = ReadRecord(this->persistFile);
  const bool firstRun = !stored;
  record = std::make_unique<SaveRecord>(firstRun ? FirstRunRecord() : std::move(*stored));
  if (AddMissingCommonWeapons(Info()) || firstRun) SaveInfo();
}

Player::~Player() = default;

void Player::SaveInfo() { PlayerInfoExtension::Save(Snapshot(), persistFile); }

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
