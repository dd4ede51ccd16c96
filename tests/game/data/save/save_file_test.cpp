/*
 * Checks the save from outside the game: protobuf text goes through the protoc command to become
 * the bytes of player.bin, and the same command reads back what the game wrote. The fixture
 * unloads the player, so a test that prepares a file writes it before its first player() call.
 * Restarted() builds a second player from the same path, which shows what reached the disk rather
 * than what the live player holds in memory. The shell has to find protoc for these tests to work.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "game/data/save/version_upgrade_adapter.h"
#include "tests/game/data/save/save_fixture.h"
#include "tests/support/expected_error.h"

namespace {

using corvane::data::WeaponState;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using WeaponType = GlobalTypes::WeaponType;
using namespace std::string_literals;

class SaveFile : public SaveFixture {
 protected:
  /// Pipes `input` through the stock compiler, which knows the schema with its real maps and enumerations.
  std::string Protoc(std::string_view mode, std::string_view input) const {
    // Input and output pass through files in the test's own folder, because std::system gives no
    // access to the command's streams.
    const auto in = folder.Path() / "protoc.in", out = folder.Path() / "protoc.out";
    engine::WriteFile(in, input);
    const std::string command = fmt::format("protoc --{}=corvane.data.PlayerInfo -I '{}' PlayerInfo.proto <'{}' >'{}'",
                                            mode, SCHEMA_FOLDER, in.string(), out.string());
    // A missing or failing protoc gives a nonzero status. The expectation records that and carries
    // on, so a wrong result further down may only be a consequence.
    EXPECT_EQ(std::system(command.c_str()), 0);
    return engine::ReadFile(out).value();
  }

  /// Serialized messages concatenate, which fixes an order of map entries that the compiler itself would not keep.
  std::string Encode(std::initializer_list<std::string_view> parts) const {
    std::string bytes;
    for (std::string_view part : parts) bytes += Protoc("encode", part);
    return bytes;
  }

  /// The file as the compiler reads it, on one line.
  std::string Decoded() const {
    std::string text = Protoc("decode", SavedBytes());
    std::ranges::replace(text, '\n', ' ');
    // The compiler indents nested messages. Once newlines are spaces, each run of spaces shrinks
    // to one, so "hp: 5" and its newline end as "hp: 5 ". That is why the expected texts end in a
    // space.
    text.erase(std::ranges::unique(text, [](char a, char b) { return a == ' ' && b == ' '; }).begin(), text.end());
    return text;
  }
};

TEST_F(SaveFile, TheFirstRunOwnsTheStarterWeapons) {
  EXPECT_THAT(player().Weapons(),
              ElementsAre(Pair(1, WeaponState::Own), Pair(23, WeaponState::Own), Pair(31, WeaponState::Inactive)));
  // Decoded() reads the file, so the player must have been loaded first: here the first run itself
  // has to write the save, with no setter called.
  EXPECT_EQ(Decoded(),
            "weaponsInUse { key: 0 value: 1 } weaponsInUse { key: 2 value: 23 } weapons { key: 1 value: Own } "
            "weapons { key: 23 value: Own } weapons { key: 31 value: Inactive } hp: 5 shotgunRangeRatio: 1 "
            "FirstLogin: true ");
}

TEST_F(SaveFile, EveryKindOfFieldSurvivesALoadAndASave) {
  // The raw string leaves \303\253 for protoc to read as the two bytes of one letter. The empty
  // MRankData and the negative numbers are there because a copy that goes field by field could
  // easily lose them.
  engine::WriteFile(SavePath(), Encode({R"(
      weaponsInUse {key: 0 value: 1} weaponsInUse {key: 2 value: 23} shotgunRangeRatio: 1.5
      weapons {key: 1 value: Own} weapons {key: 23 value: InStock} weapons {key: 31 value: 7}
      dollars: 450 diamonds: -3 guideLVs: [3, 3, 1] guide: Finger_Enter todayTime: "today"
      levelRewards {key: 4 value: true} dayAds {key: "monday" value: 5} gunFactorys {key: 2 value: "1|2"}
      MRankData {} RankDatas {RankingSerNum: "Zo\303\253" robotID: 4} RankDatas {ConsumeTime: 9}
      weaponUpdateInfo {key: 1 value {weaponID: 1 nextWeaponID: -1 attributeLevel {attributeID: 8 attributeLevel: 2}}}
      toolUpdateInfo {key: 6 value {state: 1}} DayUseDic {key: 4 value {time: 77 count: 28}}
      taskDailyDict {key: 3 value {taskID: 3 taskState: 2}} taskMainDict {key: 9 value {taskID: 9}}
      recoveryRecordData {itemListIndex: -1 rewardList {type: Type_Weapon value: 31}}
      dayCounter {time: 12 countDic {key: 1 value: 2}})"}));
  // Taken before the player loads the file, so that anything changed by loading shows up in the
  // comparison as well.
  const std::string before = Decoded();

  EXPECT_EQ(player().Dollars(), 450);
  EXPECT_EQ(player().GetGuideState(), corvane::data::Guide::FingerEnter);
  EXPECT_EQ(player().GetDayAdsWeapon("monday"), 5);
  EXPECT_EQ(player().GetWeaponAttributeSumLevel(1), 2);
  EXPECT_EQ(player().GetDayUse(Tool::DayKey::GetMoney), 2);
  EXPECT_TRUE(player().IsDailyTaskRedPoint());

  // With the file gone, the second Decoded() can only see what SaveInfo wrote, not the input left
  // in place.
  engine::RemoveFile(SavePath());
  player().SaveInfo();
  EXPECT_EQ(Decoded(), before);
}

TEST_F(SaveFile, MapsKeepTheirOrderAndARepeatedKeyTakesItsLastValue) {
  // Key 9 comes twice, around key 2. It keeps its first position but takes the last value, 3.
  engine::WriteFile(SavePath(), Encode({"weapons {key: 1 value: Own}", "DungonBullets {key: 9 value: 1}",
                                        "DungonBullets {key: 2 value: 2}", "DungonBullets {key: 9 value: 3}",
                                        "DungonBullets {key: 5 value: 4}", "taskDailyDict {key: 8 value {taskID: 8}}",
                                        "taskDailyDict {key: 3 value {taskID: 3}}"}));
  player().SetDungonBullet(2, 7);
  player().SetDungonBullet(1, 8);

  const corvane::Player restarted = Restarted();
  // Setting the existing key 2 changes it in place, while the new key 1 goes to the end. A sorted
  // map would give 1, 2, 5, 9 and fail.
  EXPECT_THAT(restarted.GetDungonBullets(), ElementsAre(Pair(9, 3), Pair(2, 7), Pair(5, 4), Pair(1, 8)));
  ASSERT_EQ(restarted.GetDailyTaskData().size(), 2u);
  EXPECT_EQ(restarted.GetDailyTaskData().front()->taskid(), 8);
}

TEST_F(SaveFile, UnknownFieldsAreWrittenBack) {
  // Spelt out as bytes because the text form has no way to name a field that the schema lacks. A
  // tag is the field number times eight plus the wire type, so field 4 with a plain number starts
  // with 4 * 8 + 0 = 0x20.
  const std::string field4 = "\x20\x2A", field28 = "\xE0\x01\x07";
  const std::string ownRankWithField9 = "\xE2\x03\x02\x48\x05", ownedRifle = "\x12\x04\x08\x01\x10\x02";
  engine::WriteFile(SavePath(), ownedRifle + field4 + field28 + ownRankWithField9);
  // Changes a known field of the same nested message that carries the unknown field 9, so the
  // message has to be edited and not rebuilt.
  player().SetRankTime(61);
  EXPECT_THAT(Decoded(), HasSubstr("MRankData { ConsumeTime: 61 9: 5 } 4: 42 28: 7 "));
}

// What cannot be a save the game wrote is kept aside, and the last good version takes its place; without one, a new
// game begins. The empty file that clearing the save leaves, and a message of another kind, are no save either.
TEST_F(SaveFile, EachDamagedFileIsKeptAndTheLastGoodVersionIsUsed) {
  player().SetDollars(900, "test");
  // The s suffix keeps the leading zero byte; as a plain C string the garbage would end before its
  // first character.
  const std::string whole = SavedBytes(), truncated = whole.substr(0, whole.size() - 1), garbage = "\0\xFF\xFF"s;
  // This parses without error as the right message type, but it has no weapons entry.
  const std::string otherKind = Protoc("encode", "weaponsInUse {key: 4 value: 9} hp: 3"), none;
  const std::filesystem::path copy = engine::LastGoodCopy(SavePath());
  EXPECT_EQ(engine::ReadFile(copy), whole);

  const ExpectedError error("damaged");
  int damaged = 0;
  for (const std::string& bytes : {truncated, garbage, otherKind, none}) {
    engine::WriteFile(SavePath(), bytes);
    EXPECT_EQ(Restarted().Dollars(), 900);
    // The restart also puts the good version back in place of the damaged file, so the next round
    // starts from a whole save.
    EXPECT_EQ(SavedBytes(), whole);
    // The kept files are numbered from the second on: .damaged, .damaged2, .damaged3, .damaged4.
    // No earlier one is overwritten.
    const std::string suffix = ++damaged == 1 ? "" : std::to_string(damaged);
    EXPECT_EQ(engine::ReadFile(SavePath().string() + ".damaged" + suffix), bytes);
  }

  // Clearing must also stop the last good copy from coming back, or the restart would show 900
  // dollars again.
  player().ClearInfo();
  EXPECT_EQ(SavedBytes(), "");
  const corvane::Player restarted = Restarted();
  EXPECT_EQ(restarted.Dollars(), 0);
  EXPECT_EQ(restarted.Hp(), 5);
  EXPECT_EQ(restarted.GetWeaponInUse(WeaponType::Riflt), 1);
  // Counted over the life of the error object, so the start after ClearInfo adds to those in the
  // loop.
  EXPECT_EQ(error.Count(), 6);
}

// A save that no game could play with is mended as it is read: the starter weapons take the place of those that the
// tables do not know, and the dollars never fall below zero.
TEST_F(SaveFile, ASaveWithoutAUsableWeaponGetsTheStarterWeapons) {
  // Weapon 77 has no row in the fixture's tables and 23 is not owned, so nothing here can be used.
  // The hp of 2 is valid and has to stay.
  engine::WriteFile(SavePath(), Encode({"weaponsInUse {key: 0 value: 77} weapons {key: 23 value: Inactive}"
                                        " dollars: -5 hp: 2 shotgunRangeRatio: nan"}));
  const corvane::Player mended = Restarted();
  EXPECT_EQ(mended.GetWeaponInUse(WeaponType::Riflt), 1);
  EXPECT_EQ(mended.GetWeaponInUse(WeaponType::Shotgun), 23);
  EXPECT_TRUE(mended.IsWeaponOwn(1));
  EXPECT_TRUE(mended.IsWeaponOwn(23));
  EXPECT_EQ(mended.Dollars(), 0);
  EXPECT_EQ(mended.Hp(), 2);
  EXPECT_EQ(mended.ShotgunRangeRatio(), 1);
  // A second start must end with the same weapon, so the mending has to hold beyond the first
  // load.
  EXPECT_EQ(Restarted().GetWeaponInUse(WeaponType::Riflt), 1);
}

TEST_F(SaveFile, AGarbledNameDoesNotCostTheSave) {
  player().SetDollars(900, "test");
  player().InitMRankData(std::make_shared<corvane::data::RankData>());
  // The byte 0xC3 opens a two-byte UTF-8 character that never ends. A protobuf parser may refuse a
  // whole message for such a string, and the dollars would go with it.
  player().SetRankName("cut in the middle of \xC3");
  EXPECT_EQ(Restarted().Dollars(), 900);
}

TEST_F(SaveFile, AFailedWriteIsLoggedAndMadeUpForByTheNext) {
  player().SetHp(4);
  engine::RemoveFile(SavePath());
  // A directory that is not empty takes the save's name, so a file can neither be written there
  // nor renamed over it.
  std::filesystem::create_directories(SavePath() / "in the way");
  {
    const ExpectedError error("could not be written");
    player().SetDollars(70, "test");
  }
  std::filesystem::remove_all(SavePath());
  // This write concerns only the hp, yet it carries the 70 dollars that had stayed in memory.
  player().SetHp(3);
  EXPECT_EQ(Restarted().Dollars(), 70);
}

TEST_F(SaveFile, ChangesInMemoryGoOutWithTheNextWrite) {
  player().OnFirstLogin();
  player().SetLevelConditionValue(2, 6);
  // Neither call above writes the file, so a restart still sees a first login until SetKeys saves
  // the whole state.
  EXPECT_TRUE(Restarted().IsFirstLogin());
  player().SetKeys(1);
  EXPECT_FALSE(Restarted().IsFirstLogin());
  EXPECT_EQ(Restarted().GetLevelConditionValue(2), 6);
}

TEST_F(SaveFile, ARetiredWeaponInUseIsReplaced) {
  engine::WriteFile(SavePath(), Encode({"weaponsInUse {key: 0 value: 5} weapons {key: 5 value: Own}"}));
  corvane::VersionUpgradeAdapter::CheckWeapons();
  // Weapon 5 has no row in the tables. Its place goes to 31 and not to the starter rifle 1, and
  // OriginalWeapons lists 31 under its originalId, 7.
  EXPECT_EQ(Restarted().GetWeaponInUse(WeaponType::Riflt), 31);
  EXPECT_TRUE(Restarted().IsWeaponOwn(31));
  EXPECT_FALSE(player().IsWeaponOwn(5));
  EXPECT_THAT(player().OriginalWeapons(), testing::Contains(Pair(7, WeaponState::Own)));
}

}  // namespace
