#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/ordered_map.h"
#include "proto/PlayerInfo.pb.h"

namespace corvane {

template <class Message>
using SharedMessages = engine::OrderedMap<int, std::shared_ptr<Message>>;

/// Null when the key is absent.
template <class Message>
std::shared_ptr<Message> FindShared(const SharedMessages<Message>& messages, int key) {
  const auto* found = messages.Find(key);
  return found ? *found : nullptr;
}

/// The save message as it is kept in memory. A message frees or reuses its children when they are removed, so the
/// sub-records that other code holds on to are lifted out of it and shared, and put back for writing.
struct SaveRecord {
  /// Empty when the bytes are not a save message.
  static std::optional<SaveRecord> Parse(std::string_view bytes);

  data::PlayerInfo ToMessage() const;

  /// Every field but those below.
  data::PlayerInfo info;
  SharedMessages<data::WeaponSaveInfo> weaponUpdateInfo;
  SharedMessages<data::TaskData> taskDailyDict;
  SharedMessages<data::TaskData> taskMainDict;
  std::shared_ptr<data::RankData> ownRank;
  std::vector<std::shared_ptr<data::RankData>> rankDatas;
  std::shared_ptr<data::RecoveryRecordData> recoveryRecordData;
};

namespace PlayerInfoExtension {

/// Replaces the file and its last good version, each whole. A failure is logged and leaves the old file as it was.
bool Save(const data::PlayerInfo& info, const std::filesystem::path& path);

}  // namespace PlayerInfoExtension

}  // namespace corvane
