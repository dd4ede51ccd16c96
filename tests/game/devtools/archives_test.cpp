/*
 * Builds small zip archives in memory, encrypts them and checks what comes back through the
 * decryption, through the component that dumps an archive to text, and through the composer that
 * turns separated values into typed rows. The first two groups share the helpers that zip and
 * encrypt, so a test varies just the part it is about. The composer tests stand apart and use a
 * small row type of their own, registered by name before its first use.
 */
#include <gmock/gmock.h>

#include "engine/platform/files.h"
#include "engine/platform/settings.h"
#include "engine/platform/zip.h"
#include "engine/scene/scene_object.h"
#include "game/devtools/archives/decrypt_config.h"
#include "game/devtools/archives/encryption.h"
#include "game/devtools/archives/stream_composer.h"
#include "tests/support/expected_error.h"
#include "tests/support/frames.h"
#include "tests/support/temporary_data_folder.h"

namespace Qel::Test {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr std::string_view kSalt = "0123456789abcdef";
constexpr std::string_view kPhrase = "tulip-lantern";

std::string Zip(std::initializer_list<std::pair<std::string, std::string>> entries) {
  engine::ZipWriter zip;
  for (const auto& [name, bytes] : entries) zip.Add(name, bytes);
  return zip.ToBytes();
}

// Decryption is handed just the archive and the phrase, so a test that passes another vector here
// shows that the vector is read back from the archive.
std::string Archive(const std::string& zip, std::string_view iv = "fedcba9876543210") {
  return Encryption::EncryptData(zip, kPhrase, kSalt, iv);
}

TEST(Encryption, UnpacksEveryEntryUnderItsBareNameWithTheStoredVector) {
  // The first entry's bytes sit in the first cipher block, which only the stored vector decrypts.
  for (const std::string_view iv :
       {std::string_view("fedcba9876543210"), std::string_view("\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\1", 16)}) {
    const auto entries = Encryption::ProcessDecryption(
        Archive(Zip({{"tables/Level.csv", "1;2;3"}, {"notes/", ""}, {"Weapon.txt", "rifle"}}), iv), kPhrase);
    // Folder and extension are stripped, so tables/Level.csv becomes Level, and the folder entry
    // notes/ yields no pair.
    EXPECT_THAT(entries, ElementsAre(Pair("Level", "1;2;3"), Pair("Weapon", "rifle")));
  }
}

TEST(Encryption, RefusesAWrongPhraseADamagedArchiveAndTwoEntriesOfOneName) {
  const std::string good = Archive(Zip({{"a.txt", "x"}}));
  EXPECT_THROW(Encryption::ProcessDecryption(good, "wrong"), std::runtime_error);
  EXPECT_THROW(Encryption::ProcessDecryption(good.substr(0, good.size() - 3), kPhrase), std::runtime_error);
  EXPECT_THROW(Encryption::ProcessDecryption(Archive("no zip at all"), kPhrase), std::runtime_error);
  // The two paths differ in folder and extension, but both reduce to Level. The clash throws
  // instead of letting one entry replace the other.
  EXPECT_THROW(Encryption::ProcessDecryption(Archive(Zip({{"a/Level.csv", "1"}, {"b/Level.txt", "2"}})), kPhrase),
               std::runtime_error);
  // DecryptData reports failure through its result, while ProcessDecryption throws.
  std::string plain;
  EXPECT_FALSE(Encryption::DecryptData(plain, nullptr, kPhrase));
  // The explicit path picks the overload that reads a file; a plain string would be taken as the
  // archive's bytes.
  EXPECT_THROW(Encryption::ProcessDecryption(std::filesystem::path("/no/such/2.res"), kPhrase), std::runtime_error);
}

class ConfigDump : public testing::Test {
 protected:
  ConfigDump() { engine::Setting{"test_archive_pass_phrase"}.Override(kPhrase); }

  // The archive must be on disk before the component gets its frames. The result is empty when no
  // config.txt exists, which differs from an existing file without text.
  std::optional<std::string> Dump(const std::string& archive) {
    engine::WriteFile(folder.Path() / "2.res", archive);
    engine::SceneObject::Create("Tools")->Add<DecryptConfig>();
    RunFrames(2);
    return engine::ReadFile(folder.Path() / "config.txt");
  }

  TemporaryDataFolder folder;
};

TEST_F(ConfigDump, WritesANameTabAndTextLinePerEntry) {
  // Line breaks inside an entry are kept, so one record can span several lines of the dump.
  EXPECT_EQ(Dump(Archive(Zip({{"sub/Level.csv", "1;2\n3;4"}, {"Shop.txt", "open"}}))), "Level\t1;2\n3;4\nShop\topen\n");
  // An archive without entries still replaces the dump of the call before with an empty file.
  EXPECT_EQ(Dump(Archive(Zip({}))), "");
}

TEST_F(ConfigDump, LeavesTheOldDumpWhenTheArchiveDoesNotOpen) {
  engine::WriteFile(folder.Path() / "config.txt", "old");
  ExpectedError error("wrong pass phrase");
  EXPECT_EQ(Dump(Encryption::EncryptData(Zip({{"a.txt", "x"}}), "another", kSalt, kSalt)), "old");
}

enum class Kind { Plain, Gold };

// The order of the visits is the order of the values in the text: 7;Gold;2.5 fills ID, kind and
// weight. The ID also becomes the key of the composed map.
struct Prize {
  int ID = 0;
  Kind kind = Kind::Plain;
  float weight = 0;
  template <class Visitor, class Self = Prize>
  static void VisitColumns(Visitor&& visit) {
    visit("ID", &Self::ID);
    visit("kind", &Self::kind);
    visit("weight", &Self::weight);
  }
};

using Prizes = std::map<int, Prize>;

TEST(StreamComposer, BuildsWholeRowsByIdAndIgnoresTheRest) {
  StreamComposer::Register<Prize>("Prize");
  // Five values fill one row of three columns; the remaining 8;Plain is no whole row and is
  // dropped.
  const auto rows = std::any_cast<Prizes>(*StreamComposer::Compose("Prize", "7;Gold;2.5;8;Plain"));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows.at(7).kind, Kind::Gold);
  EXPECT_EQ(rows.at(7).weight, 2.5f);
  // Six values make two rows, and the names of kind match in lower case too.
  std::istringstream stream("1;plain;1;2;gold;0");
  EXPECT_EQ(std::any_cast<Prizes>(*StreamComposer::Compose("Prize", stream)).size(), 2u);
  EXPECT_FALSE(StreamComposer::Compose("Unknown", "1;2;3"));
}

TEST(StreamComposer, FailsOnABadValueAnUnknownMemberAndARepeatedKey) {
  StreamComposer::Register<Prize>("Prize");
  // The message is checked here, which EXPECT_THROW cannot do. FAIL covers the case where nothing
  // is thrown.
  try {
    StreamComposer::Compose("Prize", "1;Gold;heavy");
    FAIL();
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "float : empty table column");
  }
  EXPECT_THROW(StreamComposer::Compose("Prize", "1;Silver;1"), std::invalid_argument);
  EXPECT_THROW(StreamComposer::Compose("Prize", "1;Gold;1;1;Plain;2"), std::invalid_argument);
  // The number does not fit an int and throws instead of wrapping round.
  EXPECT_THROW(StreamComposer::Compose("Prize", "99999999999;Gold;1"), std::out_of_range);
}

}  // namespace
}  // namespace Qel::Test
