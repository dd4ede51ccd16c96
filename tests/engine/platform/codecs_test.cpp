/*
 * Checks hashing, encryption, archives and compression, each by a round trip or a known answer and
 * then by input that must be refused. Bad input gives an empty result, while an archive that
 * cannot be written throws.
 */
#include <gtest/gtest.h>

#include "engine/platform/compression.h"
#include "engine/platform/crypto.h"
#include "engine/platform/zip.h"

namespace engine {
namespace {

TEST(Crypto, MatchesThePublishedVectors) {
  EXPECT_EQ(Md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");
  EXPECT_EQ(ToHex(DeriveKey("password", "salt", 2, 20)), "ea600e44311f192490414fa62d3027f05da0c066");
  // One byte left over gives two padding signs, two give one, and full groups of three give none.
  for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
    EXPECT_EQ(EncodeBase64(bytes), text);
    EXPECT_EQ(DecodeBase64(text), bytes);
  }
  // In turn: padding missing, too much padding, text after the padding, and four characters of
  // which some are outside the alphabet.
  for (const char* bad : {"Zg", "Z===", "Zg==Zg==", "{\"a\""}) EXPECT_FALSE(DecodeBase64(bad)) << bad;
}

TEST(Crypto, DecryptsOnlyWithTheRightKeyAndWholeBlocks) {
  const std::string key(32, 'k');
  const std::string iv(kAesBlockSize, 'v');
  // The text is exactly 16 bytes, one whole block, the edge case for padding.
  const std::string cipher = EncryptAes("sixteen letters!", key, iv).value();
  EXPECT_EQ(DecryptAes(cipher, key, iv), "sixteen letters!");
  EXPECT_FALSE(DecryptAes(cipher, std::string(32, 'x'), iv));
  // One byte less, and the cipher is no longer a whole number of blocks.
  EXPECT_FALSE(DecryptAes(cipher.substr(1), key, iv));
  EXPECT_FALSE(DecryptAes(cipher, key, "short"));
}

TEST(Zip, KeepsEntriesInOrderBehindTheirPassword) {
  ZipWriter writer(ZipWriter::kDefaultLevel, "open");
  writer.Add("b/text", "words");
  writer.Add("a", "");
  const std::string bytes = writer.ToBytes();

  const ZipReader reader = ZipReader::FromBytes(bytes, "open");
  EXPECT_EQ(reader.Names(), (std::vector<std::string>{"b/text", "a"}));
  EXPECT_EQ(reader.Read("b/text"), "words");
  EXPECT_FALSE(reader.Read("c"));
  EXPECT_FALSE(ZipReader::FromBytes(bytes, "shut").Read("b/text"));
  // An archive's directory stands at its end, so the first half alone cannot be opened.
  EXPECT_FALSE(ZipReader::FromBytes(bytes.substr(0, bytes.size() / 2)).IsOpen());
  EXPECT_TRUE(ZipReader::FromBytes(ZipWriter().ToBytes()).IsOpen());

  // A level that the archive cannot take is a failure, not an entry packed at another.
  ZipWriter beyond(42);
  beyond.Add("a", "words");
  EXPECT_THROW(beyond.ToBytes(), std::runtime_error);
}

TEST(Compression, RoundTripsAndRefusesDamagedStreams) {
  std::string text;
  // The largest product, 29999 * 7919, still fits an int. The text grows to about 255,000
  // characters.
  for (int i = 0; i < 30'000; ++i) text += std::to_string(i * 7919);
  for (const Compression format : {Compression::Deflate, Compression::Gzip, Compression::Bzip2}) {
    const std::string packed = Compress(text, format);
    EXPECT_LT(packed.size(), text.size());
    // Compared inside EXPECT_TRUE, so that a failure does not print both texts.
    EXPECT_TRUE(Decompress(packed, format) == text);
    EXPECT_EQ(Decompress(Compress("", format), format), "");
    EXPECT_FALSE(Decompress(packed.substr(0, packed.size() / 2), format));
    EXPECT_FALSE(Decompress("\xff\xff\xff\xff", format));
  }
}

}  // namespace
}  // namespace engine
