/*
 * Turns the bytes of a save into a SaveRecord and a SaveRecord back into a message. Parse merges
 * repeated keys, then moves the shared sub-records out of info; ToMessage copies info and adds
 * them again, so edits made through the shared pointers reach the result. Whatever Parse lifts
 * out, ToMessage has to put back, or it is lost on the next write.
 */
#include "game/data/save/save_record.h"

#include <map>
#include <string>

#include "engine/base/log.h"
#include "engine/platform/files.h"

namespace corvane {
namespace {

namespace pb = google::protobuf;

// Maps are recognised by the name of their entry type, so a new one is merged only if that name
// starts with MapEntry_. Scalar fields have no message type, hence the first test.
bool IsMap(const pb::FieldDescriptor& field) {
  return field.message_type() && field.message_type()->name().starts_with("MapEntry_");
}

// The key must be the first declared field and a string or an int32, since GetInt32 rejects other
// types.
std::string KeyText(const pb::Message& entry) {
  const pb::FieldDescriptor* key = entry.GetDescriptor()->field(0);
  const pb::Reflection& reflection = *entry.GetReflection();
  return key->cpp_type() == pb::FieldDescriptor::CPPTYPE_STRING ? reflection.GetString(entry, key)
                                                                : std::to_string(reflection.GetInt32(entry, key));
}

/// As in a real map, a repeated key keeps its first position and takes its last value.
void MergeRepeatedKeys(pb::Message& message, const pb::FieldDescriptor* map) {
  const pb::Reflection& reflection = *message.GetReflection();
  std::map<std::string, int> positions;
  for (int i = 0; i < reflection.FieldSize(message, map); ++i) {
    const std::string key = KeyText(reflection.GetRepeatedMessage(message, map, i));
    // The size is taken before the insertion, so a new key gets the next free position and a known
    // key its old one.
    const int position = positions.try_emplace(key, std::ssize(positions)).first->second;
    // Keys A, B, A, C end as the second A, B, C and then the first A, which the loop below
    // removes. The position is never beyond i, so entries still to be read stay in place.
    reflection.SwapElements(&message, map, position, i);
  }
  while (reflection.FieldSize(message, map) > std::ssize(positions)) reflection.RemoveLast(&message, map);
}

void MergeRepeatedKeys(pb::Message& message) {
  const pb::Descriptor& type = *message.GetDescriptor();
  for (int i = 0; i < type.field_count(); ++i) {
    // Nested messages are not entered, so Parse calls this separately for the day counter.
    if (IsMap(*type.field(i))) MergeRepeatedKeys(message, type.field(i));
  }
}

template <class Entries, class Message>
void Lift(Entries* entries, SharedMessages<Message>& shared) {
  for (const auto& entry : *entries) shared[entry.key()] = std::make_shared<Message>(entry.value());
  entries->Clear();
}

template <class Entries, class Message>
void PutBack(const SharedMessages<Message>& shared, Entries* entries) {
  // Only appends, so it relies on the list being empty, as Lift leaves it. No pointer in the map
  // may be null.
  for (const auto& [key, message] : shared) {
    auto* entry = entries->Add();
    entry->set_key(key);
    *entry->mutable_value() = *message;
  }
}

}  // namespace

std::optional<SaveRecord> SaveRecord::Parse(std::string_view bytes) {
  SaveRecord record;
  data::PlayerInfo& info = record.info;
  if (!info.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) return std::nullopt;
  MergeRepeatedKeys(info);
  // Tested first because mutable_daycounter would create a missing counter.
  if (info.has_daycounter()) MergeRepeatedKeys(*info.mutable_daycounter());

  Lift(info.mutable_weaponupdateinfo(), record.weaponUpdateInfo);
  Lift(info.mutable_taskdailydict(), record.taskDailyDict);
  Lift(info.mutable_taskmaindict(), record.taskMainDict);
  for (const auto& entry : info.rankdatas()) record.rankDatas.push_back(std::make_shared<data::RankData>(entry));
  info.clear_rankdatas();
  // Release hands over ownership and gives null for an unset field, which ToMessage then leaves
  // unset.
  record.ownRank.reset(info.release_mrankdata());
  record.recoveryRecordData.reset(info.release_recoveryrecorddata());
  return record;
}

data::PlayerInfo SaveRecord::ToMessage() const {
  // Works on a copy, so the lists in info stay empty and the call can be repeated.
  data::PlayerInfo message = info;
  PutBack(weaponUpdateInfo, message.mutable_weaponupdateinfo());
  PutBack(taskDailyDict, message.mutable_taskdailydict());
  PutBack(taskMainDict, message.mutable_taskmaindict());
  for (const auto& entry : rankDatas) *message.add_rankdatas() = *entry;
  if (ownRank) *message.mutable_mrankdata() = *ownRank;
  if (recoveryRecordData) *message.mutable_recoveryrecorddata() = *recoveryRecordData;
  return message;
}

bool PlayerInfoExtension::Save(const data::PlayerInfo& info, const std::filesystem::path& path) {
  if (engine::WriteKept(path, info.SerializeAsString())) return true;
  engine::LogError("The save file {} could not be written", path.string());
  return false;
}

}  // namespace corvane
