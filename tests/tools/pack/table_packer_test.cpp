/*
 * Writes small YAML sources into a temporary data folder and checks what the table packer makes of
 * them. One path goes all the way: the sources are read into a table set, encoded, and decoded
 * again by the game's own loader, so the expectations are on the rows that the game would see. The
 * other stops after reading, to look at the errors or at the assets that rows name. Both begin by
 * replacing the whole source folder, so a test may read several sets in turn.
 */
#include <gmock/gmock.h>

#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "game/data/tables/data_manager.h"
#include "tests/support/temporary_data_folder.h"
#include "tools/pack/tables/table_set.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

class TablePacker : public testing::Test {
 protected:
  using Files = std::map<std::string, std::string>;

  /// Reads these sources under the game's own schema.
  tablepack::TableSet Read(const Files& files) {
    const auto sources = engine::DataFolder() / "tables";
    // Without this, a file from an earlier call in the same test would be read along with the new
    // ones.
    std::filesystem::remove_all(sources);
    engine::WriteFile(sources / "schema.yaml", engine::ReadFile(TABLE_SCHEMA_FILE).value());
    for (const auto& [name, text] : files) engine::WriteFile(sources / name, text);
    return tablepack::ReadTableSources(sources);
  }

  /// The tables as the game gets them.
  std::unique_ptr<corvane::TableData> Pack(const Files& files) {
    const tablepack::TableSet tables = Read(files);
    EXPECT_THAT(tables.errors, IsEmpty());
    return DataManager::Stream2Config(tablepack::EncodeTableFile(tables));
  }

  TemporaryDataFolder folder;
};

// Row 7 takes Life 3 from the defaults, Scale 4 from the preset over the default 2, and its own
// Value 9 over the preset's 5 and the default 1. The preset is found although another file holds
// it, but defaults stay within their file: row 2 keeps Life 0. Rows come out by ID, not in the
// order of the files.
TEST_F(TablePacker, MergesFilesByIdAndLayersDefaultsPresetsAndRows) {
  const auto tables = Pack({
      {"target_data/a.yaml", R"(
defaults: {Life: 3, Scale: 2, Value: 1}
rows:
  - {ID: 7, like: big, Value: 9, Attrib: [ExistByRound, IsPenetrative], Position: [1, 2.5, -3], at: [0, 1, 30]})"},
      {"target_data/b.yaml", "{presets: {big: {Scale: 4, Value: 5}}, rows: [{ID: 2, FindPath: false}]}"},
  });
  ASSERT_EQ(tables->TargetData.size(), 2u);
  const auto &plain = tables->TargetData[0], &big = tables->TargetData[1];
  EXPECT_EQ(std::tie(plain.ID, plain.Life, plain.FindPath), std::tuple(2, 0, 0));
  EXPECT_EQ(std::tie(big.Life, big.Scale, big.Value, big.Attrib, big.FindPath), std::tuple(3, 4.0f, 9, 5, 1));
  EXPECT_EQ(big.Position, "1,2.5,-3");
  EXPECT_THAT(big.TargetPos, ElementsAre(0, 1, 30));
}

// Targets written inside level 12 get IDs from 100012000 on, in the order they appear: post is
// 100012000, its child cup 100012001 and spare 100012002. Post names spare two rounds before the
// row with that label is written, so labels must resolve forwards too.
TEST_F(TablePacker, ALevelSpreadsOverItsTables) {
  const auto tables = Pack({
      {"field_shape_data.yaml", "[{ID: 4, label: yard}]"},
      {"level.yaml", R"(
defaults: {challenge: {ConstraintType: Count}}
rows:
  - ID: 12
    challenge: {ConstraintValue: 6}
    field: {FieldShapeID: yard}
    condition: {LevelTitle: {en: Clay, zh: 飞碟, de: ""}}
    rewardedItems: [[CurrencyItem, 1, 500], "0:12:1"]
    rounds:
      - [{Name: post, Child: [{Name: cup}, spare]}, {ID: 5, price: [Dollar, 50]}]
      - []
      - [{label: spare, price: [Diamond, 2]}])"},
  });

  const auto* level = tables->GetLevelByID(12);
  // "&" parts the targets of a round and "|" the rounds, so the empty second round leaves two bars
  // side by side.
  EXPECT_EQ(level->roundTargetIds, "100012000&5||100012002");
  EXPECT_EQ(level->timeTargetPrice, "5:1:50|100012002:2:2");
  EXPECT_EQ(level->rewardedItems, "1:1:500|0:12:1");
  EXPECT_EQ(tables->GetTargetDataByID(100012000)->Child, "100012001#100012002");

  std::vector<std::pair<int, int>> members;
  for (const auto& row : tables->TargetGroup) members.emplace_back(row.GroupID, row.TargetID);
  // Cup is missing here because it is only a child, while spare is also listed in a round of its
  // own.
  EXPECT_THAT(members, ElementsAre(std::pair(12, 100012000), std::pair(12, 5), std::pair(12, 100012002)));

  const auto* challenge = tables->GetChallengeDataByID(12);
  EXPECT_EQ(std::tie(challenge->FieldID, challenge->ConstraintType, challenge->ConstraintValue), std::tuple(12, 2, 6));
  const auto* field = tables->GetFieldDataByID(12);
  EXPECT_EQ(std::tie(field->RoundFactorGroupID, field->FieldShapeID), std::tuple(12, 4));
  const auto* title = tables->GetLanguageByid(tables->GetLevelConditionByID(12)->LevelTitle);
  // An empty German text and a Vietnamese one that is not given both fall back to the English.
  EXPECT_EQ(std::tie(title->cnzh, title->de, title->vi), std::tuple("飞碟", "Clay", "Clay"));
}

TEST_F(TablePacker, MistakesNameTheirFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"- ID: 1\n  fovv: 3", "level.yaml:2: Level has no column 'fovv'"},
      {"- ID: 1\n  fov: 3\n  fov: 4", "level.yaml:3: 'fov' is written twice"},
      {"- ID: 1\n- ID: 1", "level.yaml:1"},
      {"- fov: 3", "level.yaml:1: the row has no id"},
      {"- ID: 1\n  fov: 3.5", "level.yaml:2: fov: '3.5' is not a whole number"},
      {"- ID: 1\n  fov: [3]", "level.yaml:2: expected a single value"},
      {"- ID: 1\n  gameType: Golf", "level.yaml:2: GameType has no member 'Golf'"},
      {"- ID: 1\n  like: nothing", "level.yaml:2: Level has no preset 'nothing'"},
      {"- ID: 1\n  beastPool:\n    - 0\n    - 8", "level.yaml:4: TargetData has no row '8'"},
      {"- ID: 1\n  roundTargetIds: '|stag'", "level.yaml:2: TargetData has no row 'stag'"},
      {"presets: {a: {like: a}}\nrows: [{ID: 1, like: a}]", "level.yaml:1: the preset is like itself"},
      {"- ID: 1\n  fov: ]", "level.yaml:2: illegal flow end"},
  };
  for (const auto& [source, error] : cases) {
    // Matching a list of one also proves that a mistake causes no further errors; only the ending
    // is compared, since what precedes the file's name may vary.
    EXPECT_THAT(Read({{"level.yaml", source}}).errors, ElementsAre(EndsWith(error))) << source;
  }
  EXPECT_THAT(Read({{"levels.yaml", "[]"}}).errors, ElementsAre(EndsWith("there is no table 'levels'")));
}

TEST_F(TablePacker, ListsTheAssetsThatRowsName) {
  const auto assets =
      Read({{"field_shape_data.yaml", "[{ID: 3, EnvSoundName: none, EnvParticleName: [Rain, Mist]}]"}}).assets;
  // "none" names no asset, so the list holds just Rain and Mist, one for each item of the particle
  // column.
  ASSERT_EQ(assets.size(), 2u);
  EXPECT_EQ(std::tie(assets[1].name, assets[1].table, assets[1].rowId), std::tuple("Mist", "FieldShapeData", 3));
  EXPECT_THAT(assets[1].places, ElementsAre("Prefabs/Effect/"));
}

}  // namespace
