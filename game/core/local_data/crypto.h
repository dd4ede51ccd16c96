#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The encrypted form of local records: Base64 of the vector's length, the vector and the AES-256-CBC cipher text.
/// Every function throws on bad input.
class Crypto {
 public:
  static std::string EncryptStringAES(std::string_view plainText, std::string_view sharedSecret);
  static std::string DecryptStringAES(std::string_view cipherText, std::string_view sharedSecret);
  /// Takes a little-endian length and that many bytes off the front of `stream`.
  static std::string_view ReadByteArray(std::string_view& stream);

  /// Replaced by the install's own when the file store opens.
  static inline std::string _salt = "t3519207wqH4x8";
};

/// The install's salt. Without it, no encrypted record of the install can be read, so its file keeps its last good
/// version beside it, as the records do, and it is never made anew while a record needs it.
class salt {
 public:
  static constexpr std::string_view SALT_NAME = "salt.bin";
  static constexpr int SALT_LENGTH = 14;

  /// Read from the file, or its last good version. The first call of an install makes it; so does a call that finds
  /// neither whole, once the records that need the lost salt are set aside.
  static std::string getSalt();
  static bool isSaltExist();
  /// The salt of the last good version, when that is whole and differs from the file's: the file may have been
  /// damaged into other bytes of the right length, which only a record that cannot be read with them tells.
  static std::optional<std::string> otherSalt();
  /// Takes the last good version's salt as the install's, and writes it back over the file.
  static void restoreSalt(const std::string& bytes);
  /// Writes the salt in use, and its last good version, unless both hold it already. False when that failed.
  static bool writeSalt();

 private:
  static std::string generateSalt();
};
