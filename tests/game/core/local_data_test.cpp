/*
 * Tests what the game keeps on disk: the encrypted player record with its salt, the zip helpers
 * and the configuration variants. The fixture finishes matches through the shared PlayerProxy and
 * waits for the background save, while newly built proxies read the file back as a restart would.
 * Several tests damage the files and check that the old bytes are moved aside and the game starts
 * from an empty record. Each test has its own temporary data folder.
 */
#include <gmock/gmock.h>

#include <cstdio>

#include "engine/base/format.h"
#include "engine/platform/zip.h"
#include "game/core/install/ab_version.h"
#include "game/core/install/zip_class.h"
#include "game/core/local_data/crypto.h"
#include "game/core/local_data/local_user.h"
#include "game/core/local_data/player_proxy.h"
#include "game/core/local_data/shared_prefs.h"
#include "game/core/tasks/async_task.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/global_data_source.h"
#include "tests/support/expected_error.h"
#include "tests/support/shipped_tables.h"
#include "tests/support/temporary_data_folder.h"

namespace Qel::Data {
namespace {

// Runs a shell command and returns all it prints, zero bytes included. A command that exits with
// an error fails the test, but its output is still returned.
std::string OutputOf(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  // The character is held as an int, so that a byte of 0xFF in binary output is not mistaken for
  // EOF.
  for (int c = fgetc(pipe); c != EOF; c = fgetc(pipe)) output += static_cast<char>(c);
  EXPECT_EQ(pclose(pipe), 0) << command;
  return output;
}

class LocalData : public testing::Test {
 protected:
  // Plays out a match as far as saving is concerned. Any phase but Fail counts as a win, and the
  // game type decides which level counter may rise. The wait at the end matters because saving
  // runs in the background and the tests read the file straight afterwards.
  void Finish(int level, ShootPhase phase, GlobalTypes::GameType kind = GlobalTypes::GameType::Common) {
    GlobalDataSource::Instance().gameType = kind;
    proxy.CreateMatch(level);
    proxy.shootParam.phase = phase;
    proxy.shootParam.winLose = phase == ShootPhase::Fail ? WinOrLose::Lose : WinOrLose::Win;
    proxy.Save();
    Util::AsyncTask::Instance().WaitUntilIdle();
  }
  // Queues a save without a new match and returns once it has been carried out.
  void Pause() {
    proxy.asyncSave();
    Util::AsyncTask::Instance().WaitUntilIdle();
  }

  // Must stay ahead of file, which is built from its path, since members are initialised in the
  // order of declaration.
  TemporaryDataFolder folder;
  const std::filesystem::path file = folder.Path() / "usr.bin";
  PlayerProxy& proxy = PlayerProxy::Instance();
};

// Rebuilds the decryption with the openssl command line, independently of the game's own code. A
// change to the key derivation, the container or the JSON would show here, and would also make
// existing records unreadable.
TEST_F(LocalData, OpensslDecryptsTheRecordGivenThePassPhraseAndTheSalt) {
  Finish(1, ShootPhase::Gold);
  Finish(2, ShootPhase::Crown);
  const std::string salt = engine::ReadFile(folder.Path() / "salt.bin").value();
  ASSERT_EQ(salt.size(), 14u);

  const std::string key = OutputOf(
      "openssl kdf -binary -keylen 32 -kdfopt digest:SHA1 -kdfopt pass:PARSNIPCOW -kdfopt iter:1000 -kdfopt hexsalt:" +
      engine::ToHex(salt) + " PBKDF2");
  const std::string decode = "openssl base64 -d -A -in " + file.string();
  const std::string container = OutputOf(decode);
  // The container starts with the length of the initialisation vector, 16, as four bytes with the
  // lowest first.
  EXPECT_EQ(engine::ToHex(container.substr(0, 4)), "10000000");
  // After the 4 length bytes and the 16 of the vector, the ciphertext starts at byte 21, as tail
  // counts from 1. The JSON is compared as a whole, so field names and order count as part of the
  // format.
  EXPECT_EQ(OutputOf(engine::Format("{0} | tail -c +21 | openssl enc -d -aes-256-cbc -K {1} -iv {2}", decode,
                                    engine::ToHex(key), engine::ToHex(container.substr(4, 16)))),
            R"({"user":{"mute":0,"level":2,"levelPractice":0,"maxlevelAnimal":0,)"
            R"("levelMedal":[{"ID":1,"Medal":4},{"ID":2,"Medal":5}]}})");
}

TEST_F(LocalData, OnlyWinsRaiseTheirOwnKindOfLevelAndMedalsNeverFall) {
  Finish(9, ShootPhase::Fail);
  Pause();
  // A lost match changes nothing worth saving, so even an explicit save creates no file.
  EXPECT_FALSE(engine::FileExists(file));

  Finish(7, ShootPhase::Gold);
  EXPECT_TRUE(BattleDataSource::Instance().UpdateCommSave);
  // Silver after Gold raises neither the level nor the medal, so the flag for a changed record
  // stays down.
  Finish(7, ShootPhase::Silver);
  EXPECT_FALSE(BattleDataSource::Instance().UpdateCommSave);
  Finish(10002, ShootPhase::Copper, GlobalTypes::GameType::Animal);
  EXPECT_TRUE(BattleDataSource::Instance().UpdateSave);
  // 500 is above 7, yet a win of this kind must leave maxlevel at 7 and add just its medal.
  Finish(500, ShootPhase::Silver, GlobalTypes::GameType::CS);

  // A new proxy loads from the file, so these checks cover what was written and not what the
  // shared instance remembers.
  const PlayerProxy restarted;
  EXPECT_EQ(restarted.maxlevel(), 7);
  EXPECT_EQ(restarted.maxlevelAnimal(), 10002);
  EXPECT_EQ(restarted.getMedal(7), ShootPhase::Gold);
  EXPECT_EQ(restarted.getMedal(500), ShootPhase::Silver);
  EXPECT_EQ(restarted.getMedal(9), ShootPhase::None);
}

TEST_F(LocalData, ShowingTheResultRecordsTheWinAndUsesUpItsPhase) {
  LoadShippedTables();
  proxy.CreateMatch(1);
  proxy.shootParam.phase = ShootPhase::Silver;
  proxy.changeParam(GameType::TargetPractice);
  EXPECT_EQ(proxy.shootParam.phase, ShootPhase::None);
  // The phase was used up by the first call, so repeating it has no win left to record.
  proxy.changeParam(GameType::TargetPractice);
  Pause();
  EXPECT_EQ(PlayerProxy().maxlevel(), 1);
  EXPECT_EQ(PlayerProxy().getMedal(1), ShootPhase::Silver);
}

TEST_F(LocalData, AFailedWriteIsMadeGoodAtTheNextPause) {
  // A folder with content in the record's place makes the write fail. It is removed before the
  // pause, which then has to write the win that is still held in memory.
  std::filesystem::create_directories(file / "in the way");
  {
    const ExpectedError error("Could not write");
    Finish(3, ShootPhase::Crown);
  }
  std::filesystem::remove_all(file);
  Pause();
  EXPECT_EQ(PlayerProxy().getMedal(3), ShootPhase::Crown);
}

TEST_F(LocalData, AnUnreadableRecordIsLoggedAndStartsAfresh) {
  // Each case fails at a later stage. "AAA=" decodes to two bytes, too few for the length; the
  // second claims a huge length with one byte behind it; the third is plain text; the fourth does
  // not decrypt with the right phrase; the last decrypts but has no user.
  const std::pair<std::string, std::string> cases[] = {
      {"AAA=", "Stream did not contain properly formatted byte array"},
      {engine::EncodeBase64("\xFF\xFF\xFF\xFF-"), "Did not read byte array properly"},
      {R"({"user":{"level":5}})", "not Base64"},
      {Crypto::EncryptStringAES(R"({"user":{"level":5}})", "another phrase"), "Could not read"},
      {Crypto::EncryptStringAES(R"({"level":5})", "PARSNIPCOW"), "user"},
  };
  const ExpectedError keptAside("It is kept as");
  for (const auto& [bytes, message] : cases) {
    engine::WriteFile(file, bytes);
    const ExpectedError error(message);
    EXPECT_EQ(PlayerProxy().maxlevel(), 0);
    // The bad record is moved away and not just copied, so the next save starts with a free name.
    EXPECT_FALSE(engine::FileExists(file));
  }
  // Kept records are numbered, so the fifth does not overwrite those before it.
  EXPECT_EQ(engine::ReadFile(folder.Path() / "usr.bin.damaged5"), cases[4].first);
}

// A salt damaged into other bytes of its length gives way to its last good version, which the record opens. Once
// both versions are lost, the records that need it are kept aside before a new salt is made, never overwritten.
TEST_F(LocalData, TheSaltIsNeverMadeAnewUnderARecordThatNeedsIt) {
  Finish(4, ShootPhase::Gold);
  const std::filesystem::path saltFile = folder.Path() / "salt.bin";
  const std::string salt = engine::ReadFile(saltFile).value(), record = engine::ReadFile(file).value();
  // The length is right, so the damage shows only when the record fails to open with this salt.
  engine::WriteFile(saltFile, std::string(salt::SALT_LENGTH, 'x'));
  {
    const ExpectedError keptAside("It is kept as");
    // The salt is settled here first, since the proxy on the next line needs it to decrypt the
    // record.
    const SharedPrefs restarted;
    EXPECT_EQ(PlayerProxy().maxlevel(), 4);
  }
  EXPECT_EQ(engine::ReadFile(saltFile), salt);
  EXPECT_EQ(engine::ReadFile(saltFile.string() + ".damaged"), std::string(salt::SALT_LENGTH, 'x'));

  engine::RemoveFile(saltFile);
  // Both versions have to go; with the last good one left, the salt would simply be restored as
  // above.
  engine::RemoveFile(engine::LastGoodCopy(saltFile));
  {
    const ExpectedError lost("cannot be read without its salt");
    const SharedPrefs restarted;
    EXPECT_EQ(PlayerProxy().maxlevel(), 0);
  }
  EXPECT_EQ(engine::ReadFile(file.string() + ".damaged"), record);
  // The record's own last good version is encrypted with the same salt, so it is kept aside as
  // well.
  EXPECT_EQ(engine::ReadFile(file.string() + ".last.damaged"), record);
  EXPECT_EQ(engine::ReadFile(saltFile).value_or("").size(), size_t{salt::SALT_LENGTH});
}

TEST_F(LocalData, ANumberThatDoesNotFitItsFieldRefusesTheRecordAndKeepsTheOldOne) {
  // The numbers miss their fields in different ways: 1e20 and -3000000000 do not fit 32 bits,
  // 70000 does not fit 16, and the medal is 2^64 - 1. The others have the wrong JSON type.
  const std::pair<std::string, std::string> refused[] = {
      {R"({"user":{"level":1e20}})", "level is out of range"},
      {R"({"user":{"level":-3000000000}})", "level"},
      {R"({"user":{"mute":70000}})", "mute"},
      {R"({"user":{"levelPractice":"3"}})", "levelPractice must be a number"},
      {R"({"user":{"levelMedal":[{"ID":1,"Medal":18446744073709551615}]}})", "Medal is too large"},
      {R"({"user":{"levelMedal":[7]}})", "A record must be an object"},
  };
  for (const auto& [text, message] : refused) {
    LocalUserData record;
    // A value set beforehand reveals a record that was partly overwritten before the error;
    // parsing must take everything or nothing.
    record.user.level = 7;
    try {
      record.FromJson(text);
      ADD_FAILURE() << text;
    } catch (const std::exception& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr(message)) << text;
    }
    EXPECT_EQ(record.user.level, 7) << text;

    // The same text now goes through the file, where the proxy logs the error instead of throwing
    // and starts at level 0.
    engine::WriteFile(file, Crypto::EncryptStringAES(text, "PARSNIPCOW"));
    const ExpectedError logged("Could not read"), keptAside("It is kept as");
    EXPECT_EQ(PlayerProxy().maxlevel(), 0);
  }
  LocalUserData whole;
  // A number written with a decimal point is accepted when it is whole, and so is a negative one
  // that fits.
  whole.FromJson(R"({"user":{"level":12.0,"mute":-2,"levelMedal":[{"ID":4,"Medal":3}]}})");
  EXPECT_EQ(std::tuple(whole.user.level, whole.user.mute, whole.user.levelMedal.at(0).Medal), std::tuple(12, -2, 3));
}

TEST_F(LocalData, UnpackingSkipsEntriesThatWouldLeaveTheFolder) {
  engine::ZipWriter zip;
  // From out/Top the two steps up lead to the folder beside out. The absolute path on the next
  // line would replace the target folder altogether when joined to it.
  zip.Add("Top/../../escaped", "x");
  zip.Add(folder.Path() / "absolute", "x");
  zip.Add("Top/Config/kept", "fine");
  zip.Save(folder.Path() / "a.zip");

  // The result is false because entries were skipped, but the remaining ones are still unpacked.
  EXPECT_FALSE(Util::UnZipClass::UnZip(folder.Path() / "a.zip", folder.Path() / "out"));
  EXPECT_EQ(engine::ReadFile(folder.Path() / "out/Top/Config/kept"), "fine");
  EXPECT_FALSE(engine::FileExists(folder.Path() / "escaped"));
  EXPECT_FALSE(engine::FileExists(folder.Path() / "absolute"));

  Util::ZipClass::ZipDirectory(folder.Path() / "out/Top", folder.Path() / "b.zip", 6);
  // Given "Top", unpacking places the contents directly below flat, without that folder level.
  EXPECT_TRUE(Util::UnZipClass::UnZip(folder.Path() / "b.zip", folder.Path() / "flat", "Top"));
  EXPECT_EQ(engine::ReadFile(folder.Path() / "flat/Config/kept"), "fine");
}

TEST_F(LocalData, AVariantReplacesOnlyItsOwnFiles) {
  engine::WriteFile(ABVersion::defaultCfgPath() / "a", "default");
  engine::WriteFile(ABVersion::defaultCfgPath() / "b", "default");
  engine::WriteFile(folder.Path() / "ReadWritePath/v1/a", "variant");
  // There is no v2 folder, and that still counts as success. Version 1 then overwrites a and
  // leaves b, which it does not contain.
  EXPECT_TRUE(ABVersion{.kindOfVersion = 2}.overWriteCfg());
  EXPECT_TRUE(ABVersion{.kindOfVersion = 1}.overWriteCfg());
  EXPECT_EQ(engine::ReadFile(ABVersion::defaultCfgPath() / "a"), "variant");
  EXPECT_EQ(engine::ReadFile(ABVersion::defaultCfgPath() / "b"), "default");
}

}  // namespace
}  // namespace Qel::Data
