#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Where the game's files live, and who this install is.
class DeviceInfo {
 public:
  /// The writable data folder.
  static std::filesystem::path PersistRootPath();
  static std::filesystem::path PersisitFullPath(std::string_view name) { return PersistRootPath() / name; }
  /// The read-only folder of packaged assets.
  static std::filesystem::path StreamingPath();

  static std::string GetDeviceUniqueID();
  /// See `UniqueGUID`.
  static std::string GUID();
};

/// The install's identity: the digest of a random text that is stored when it is first asked for.
class UniqueGUID {
 public:
  static constexpr std::string_view UNIQUE_NAME = "id.bin";

  static UniqueGUID& getInstance();

  const std::string& getUniqueIdetify();
  static bool isExist();

 private:
  static std::string ReadUniqueIdentify();
  static std::string GenerateUniqueIdentify();

  std::string unique;
};

class MessageDigest_Algorithm {
 public:
  /// 32 lower-case hexadecimal digits.
  static std::string getMd5Hash(std::string_view input);
  static bool verifyMd5Hash(std::string_view input, std::string_view hash);
  /// In upper case; empty when the file cannot be read.
  static std::string getFileMd5Hash(const std::filesystem::path& pathName);
};
