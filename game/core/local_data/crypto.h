#pragma once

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

/// The install's salt. Without its file, no encrypted record of the install can be read.
class salt {
 public:
  static constexpr std::string_view SALT_NAME = "salt.bin";
  static constexpr int SALT_LENGTH = 14;

  /// Read from the file, which the first call of an install makes.
  static std::string getSalt() { return isSaltExist() ? readSalt() : generateSalt(); }
  static bool isSaltExist();

 private:
  static std::string readSalt();
  static std::string generateSalt();
};
