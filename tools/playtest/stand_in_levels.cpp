/*
 * Fills the gaps in the loaded level tables with copies of their first rows and links the hunts to
 * the levels that open them, leaving level rows that exist as they are.
 */
#include "tools/playtest/stand_in_levels.h"

#include <algorithm>

#include "game/core/global_types.h"
#include "game/data/state/global_data_source.h"
#include "game/data/tables/data_manager.h"

namespace playtest {
namespace {

constexpr int kLevels = 60, kHunts = 10, kLevelsPerHunt = kLevels / kHunts;
constexpr int kFirstHunt = GlobalDataSource::kFirstAnimalLevel;

/// The row with that id, added in its place as a copy of `model` if it is missing; null if it was there.
template <class Row>
Row* Insert(std::vector<Row>& rows, int id, Row model) {
  // The binary search needs rows sorted by ID, and inserting at the place it finds keeps them so.
  // `model` is passed by value because callers hand in a row of the same vector, which the
  // insertion may move.
  const auto place = std::ranges::lower_bound(rows, id, {}, &Row::ID);
  if (place != rows.end() && place->ID == id) return nullptr;
  model.ID = id;
  return &*rows.insert(place, std::move(model));
}

void AddLevel(corvane::TableData& tables, int id, int number, GlobalTypes::GameType type) {
  Insert(tables.ChallengeData, id, tables.ChallengeData.front());
  Insert(tables.FieldData, id, tables.FieldData.front());
  if (corvane::LevelDefine* level = Insert(tables.Level, id, tables.Level.front())) {
    level->realID = number;
    level->gameType = static_cast<int>(type);
  }
}

}  // namespace

void AddStandInLevels() {
  auto& tables = const_cast<corvane::TableData&>(Tables());
  for (int level = 1; level <= kLevels; ++level) AddLevel(tables, level, level, GlobalTypes::GameType::Common);
  for (int i = 0; i < kHunts; ++i) {
    // Openers are the last but one of each six levels: 5 for the first hunt, 59 for the tenth.
    const int hunt = kFirstHunt + i, opener = (i + 1) * kLevelsPerHunt - 1;
    AddLevel(tables, hunt, i + 1, GlobalTypes::GameType::Animal);
    if (GlobalDataSource::Instance().GetJumpAnimal_Level(hunt) != 0) continue;
    Insert(tables.LevelLink, hunt, {.LevelID = opener, .AnimalLevelID = hunt, .CanJump = 1});
    // Insert leaves an existing row alone, so the opener's old link has to go first.
    std::erase_if(tables.LevelLink, [&](const auto& link) { return link.ID == opener; });
    Insert(tables.LevelLink, opener, {.LevelID = opener, .AnimalLevelID = hunt, .CanJump = 1});
  }
  // Comes last, so that plain links go only to levels still without one.
  for (int level = 1; level <= kLevels; ++level) Insert(tables.LevelLink, level, {.LevelID = level});
  tables.BuildIndexes();
}

}  // namespace playtest
