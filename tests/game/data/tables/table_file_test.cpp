/*
 * Checks the binary table file from its bytes up to the loaded tables. Small helpers spell out
 * numbers, texts, rows and a whole file with its checksum, which the tests hand to the reader
 * directly or install on disk for DataManager to load. A header that does not match gives a null
 * result, while a broken body throws; loading from disk turns both into a message. The last tests
 * read the shipped tables and check their content.
 */
#include <gmock/gmock.h>

#include "engine/platform/crypto.h"
#include "engine/platform/files.h"
#include "engine/platform/zip.h"
#include "engine/routine/routine.h"
#include "game/data/attributes/attribute_info.h"
#include "game/data/tables/data_manager.h"
#include "game/data/tables/data_reader.h"
#include "game/data/tables/game_predata.h"
#include "tests/support/expected_error.h"
#include "tests/support/shipped_tables.h"
#include "tests/support/temporary_data_folder.h"

namespace {

using gridloom::FileState;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// These files are spelt out by hand, so that the reader and the packer cannot drift from the format together.
constexpr int kLevel = 0xA0011, kReserved = 0xA0019, kTarget = 0xA0023;
const std::string kBuildId = "d41d8cd98f00b204e9800998ecf8427e";

// Copies the number as it lies in memory, so the bytes follow the order of the machine that runs
// the test.
std::string Int(int value) { return {reinterpret_cast<const char*>(&value), 4}; }
std::string Text(const std::string& text) { return Int(text.size()) + text; }
std::string Key(int id) { return Int(0x10000) + Int(id); }
// The fields are wrapped by Text because a row, like a string, has its size in bytes in front.
std::string Row(int table, const std::string& fields) { return Int(table) + Text(fields); }
// The checksum covers the body alone, so a test can build a broken body and still pass the header
// check.
std::string File(const std::string& body) {
  return Text("TT") + Int(4) + Text(kBuildId) + Text(engine::Md5Hex(body)) + body;
}

// The checks run in the order tag, version, type, checksum. Each faulty case is right up to its
// own mismatch, and the second and third end right there, so nothing after it may be read.
TEST(TableFile, TheHeaderCheckNamesTheFirstMismatch) {
  const std::string sum = Text(engine::Md5Hex(""));
  const struct {
    std::string bytes;
    FileState expected;
  } cases[] = {
      {File(""), FileState::OK},
      {Text("TX"), FileState::InvalidTag},
      {Text("TT") + Int(5), FileState::InvalidVersion},
      {Text("TT") + Int(4) + Text("other") + sum, FileState::InvalidType},
      {Text("TT") + Int(4) + Text(kBuildId) + Text("D41D8CD98F00B204E9800998ECF8427E"), FileState::InvalidData},
      {File("") + "x", FileState::InvalidData},
  };
  for (const auto& c : cases) {
    gridloom::Stream stream{c.bytes};
    // The distance from the start of the array is the number of the case, which works because c is
    // a reference into it.
    EXPECT_EQ(gridloom::DataReader(stream).ReadHeader(kBuildId), c.expected) << &c - cases;
    EXPECT_EQ(DataManager::Stream2Config(c.bytes) != nullptr, c.expected == FileState::OK) << &c - cases;
  }
}

TEST(TableFile, ReadsRowsInAnyFieldOrderAndKeepsDefaults) {
  // Two fields appear twice on purpose. The number coinsStar1 keeps its last value, 7, while the
  // list attendAnims collects both texts. 0x3FC00000 is the bit pattern of 1.5f.
  const std::string level = Int(0x60016) + Text("wave") + Int(0x10001) + Int(5) + Key(9) + Int(0x10001) + Int(7) +
                            Int(0x5000B) + Int(0x3FC00000) + Int(0x70001) + Int(0x60016) + Text("cheer");
  // The reserved row's value looks like a level's tag.
  const std::string reserved = Int(0x10000) + Int(kLevel) + Int(0x60001) + Text("odd");
  const auto tables =
      DataManager::Stream2Config(File(Row(kLevel, level) + Row(kReserved, reserved) + Row(kTarget, Key(1)) +
                                      Row(kLevel, Key(2)) + Row(kTarget, Key(2) + Int(0x1001B) + Int(0)) + "end"));

  ASSERT_EQ(tables->Level.size(), 2u);
  const corvane::LevelDefine* row = tables->GetLevelByID(9);
  ASSERT_EQ(row, &tables->Level[0]);
  EXPECT_EQ(row->coinsStar1, 7);
  EXPECT_EQ(row->posX, 1.5f);
  EXPECT_THAT(row->attendAnims, ElementsAre("wave", "cheer"));
  // Target 1 leaves the field out and gets the default, 1. Target 2 stores a zero, which must not
  // be taken for a missing value.
  EXPECT_EQ(tables->GetTargetDataByID(1)->FindPath, 1);
  EXPECT_EQ(tables->GetTargetDataByID(2)->FindPath, 0);
}

TEST(TableFile, BrokenTextBecomesReplacementCharacters) {
  // A character cut short becomes one mark, however many of its bytes are there, while the three
  // bytes of a surrogate, which UTF-8 forbids, become one mark each. A stored backslash and n stay
  // two characters.
  const std::pair<std::string, std::string> cases[] = {
      {"é电😀\\n", "é电😀\\n"}, {"a\xFFz", "a\uFFFDz"},
      {"\xE7\x94z", "\uFFFDz"}, {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
      {"z\xF0\x9F", "z\uFFFD"},
  };
  for (const auto& [stored, expected] : cases) {
    const std::string bytes = Text(stored);
    gridloom::Stream stream{bytes};
    EXPECT_EQ(gridloom::DataReader(stream).ReadString(), expected);
  }
}

TEST(TableFile, AMalformedBodyAbortsTheLoad) {
  const std::pair<std::string, const char*> cases[] = {
      {Row(kLevel, Key(1)) + Row(kLevel, Key(1)), "Duplicate key 1"},
      {Row(kLevel, Int(0x60007) + Int(3) + "ab") + Row(kLevel, Key(2)), "Out of struct bound"},
      {Row(kLevel, Int(0x60007) + Int(-2)), "Negative length"},
      {Int(kLevel), "end of stream"},
      {Int(kLevel) + Int(1000) + Key(1), "end of stream"},
  };
  for (const auto& c : cases) {
    EXPECT_THAT([&] { DataManager::Stream2Config(File(c.first)); }, ThrowsMessage<std::exception>(HasSubstr(c.second)));
  }
}

TEST(TableData, OnlyAMissWithoutAFallbackIsReported) {
  struct Recorder : gridloom::LogTarget {
    void WriteLog(gridloom::LogLevel, std::string_view message) override { lines.emplace_back(message); }
    std::vector<std::string> lines;
  };
  const auto recorder = std::make_shared<Recorder>();
  corvane::TableData tables;
  tables.TableLogger.AddTarget(recorder);

  const corvane::LevelDefine fallback;
  // The caller gets its own fallback back, and the recorder must stay silent about it.
  EXPECT_EQ(tables.GetLevelByID(3, &fallback), &fallback);
  EXPECT_EQ(tables.GetLevelByID(4), nullptr);
  EXPECT_EQ(tables.GetWeaponByid(-1), nullptr);
  EXPECT_THAT(recorder->lines, ElementsAre("GetLevelByID failed, ID: 4", "GetWeaponByid failed, id: -1"));
}

class TableLoading : public testing::Test {
 protected:
  void Install(const std::string& bytes) { engine::WriteFile(DataManager::DefaultPath() / "TableData.bin", bytes); }

  void Load() {
    // Resumed only once, so the load has to run to its end without waiting for a later frame.
    manager.GetTableData([this] { ++completions; }, [this](const std::string& text) { message = text; }).Resume();
  }

  void ExpectRefusal(const std::string& reason) {
    const ExpectedError logged(reason);
    // Cleared so that the text of an earlier refusal cannot pass for this one. The completions are
    // not cleared, so this helper fits only tests without a successful load before it.
    message.clear();
    Load();
    EXPECT_NE(message, "") << reason;
    EXPECT_EQ(completions, 0) << reason;
    // A refused load must leave no tables at all, neither old nor half-read ones.
    EXPECT_EQ(manager.csvData, nullptr) << reason;
  }

  TemporaryDataFolder folder;
  // The manager is shared by the whole program, so its tables outlast a single test.
  DataManager& manager = DataManager::Instance();
  int completions = 0;
  std::string message;
};

TEST_F(TableLoading, TheInstallArchiveHoldsTablesThatFillTheConstants) {
  const engine::ZipReader archive(engine::AssetsFolder() / "ReadWritePath.zip");
  Install(archive.Read("ReadWritePath/Config/TableData.bin").value());
  Load();
  // Stops here on failure, because the constants below are filled from the loaded tables.
  ASSERT_EQ(completions, 1);
  EXPECT_EQ(manager.downloadProgress, 1);

  GamePredata& constants = GamePredata::Instance();
  constants.InitData();
  EXPECT_EQ(constants.CrosshairTrans.scale, glm::vec3(1));
  EXPECT_GT(constants.ShotgunRange, 0);
}

TEST_F(TableLoading, AMissingOrDamagedFileIsReportedAndNeverCompletes) {
  ExpectRefusal("cannot be read");

  std::string flipped = File(Row(kLevel, Key(1)));
  // Flips one bit of the body after the checksum was taken, so only the checksum can notice.
  flipped.back() ^= 1;
  Install(flipped);
  ExpectRefusal("checksum is wrong");

  // This file has a correct checksum, so the error comes from reading the rows and still has to
  // arrive as a message.
  Install(File(Row(kLevel, Key(1)) + Row(kLevel, Key(1))));
  ExpectRefusal("Duplicate key");

  Install("");
  ExpectRefusal("Out of struct bound");
}

TEST(ShippedTables, EveryWeaponPropertyHasAPriceAtEachLevel) {
  LoadShippedTables();
  ASSERT_FALSE(Tables().WeaponProperty.empty());
  for (const auto& property : Tables().WeaponProperty) {
    EXPECT_FALSE(property.ValueList.empty()) << property.ID;
    // Prices may outnumber the values but not fall short, so that no level lacks its price in
    // either currency.
    EXPECT_GE(property.CostCoinList.size(), property.ValueList.size()) << property.ID;
    EXPECT_GE(property.CostDiamondList.size(), property.ValueList.size()) << property.ID;
  }
}

// An upgrade raises every attribute of its part by a level, so each level must change what it is worth: a magazine
// that stays the same while its reload quickens reads as the wrong attribute having risen.
TEST(ShippedTables, EveryLevelOfAWeaponPropertyChangesItsValue) {
  LoadShippedTables();
  for (const auto& property : Tables().WeaponProperty) {
    const auto& values = property.ValueList;
    // Reload is a time, so its values must fall from level to level where the others rise.
    const bool falls = property.propertyType == static_cast<int>(corvane::AttributeInfo::AttributeType::Reload);
    for (size_t level = 1; level < values.size(); ++level) {
      // Both comparisons are strict, so two equal neighbours fail in either direction. A property
      // with a single value has nothing to compare and passes.
      EXPECT_TRUE(falls ? values[level] < values[level - 1] : values[level] > values[level - 1])
          << "property " << property.ID << " at level " << level;
    }
  }
}

}  // namespace
