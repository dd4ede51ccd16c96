#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Qel::Test {

/// Reads the encrypted archives (".res") that carry test configurations: 16 bytes of salt, 16 bytes of initialisation
/// vector, then a zip archive under AES-128 in CBC mode, keyed by PBKDF2 over a pass phrase.
class Encryption {
 public:
  static constexpr int IV_SIZE = 16;
  static constexpr int ENC_BLOCK_SIZE = 128;
  static constexpr int ENC_KEY_SIZE = 128;
  static constexpr std::string_view FILE_EXTENTION = ".res";
  static constexpr int kKeyIterations = 1000;

  /// Each entry by its file name without folders and extension, with its bytes, in archive order.
  using Entries = std::vector<std::pair<std::string, std::string>>;

  /// Throw when the file cannot be read, the pass phrase does not fit, or the plain text is no zip archive.
  static Entries ProcessDecryption(const std::filesystem::path& file, std::string_view passPhrase);
  static Entries ProcessDecryption(const std::string& bytes, std::string_view passPhrase);

  /// Writes the plain text into `result`. False only when there is no source; throws when it does not decrypt.
  static bool DecryptData(std::string& result, const std::string* source, std::string_view passPhrase);
  /// Throws when two entries have the same bare name, since only one of them could be held.
  static Entries UnzipData(const std::string& zip);

  /// The counterpart of `DecryptData`, for making test archives.
  static std::string EncryptData(std::string_view plain, std::string_view passPhrase, std::string_view salt,
                                 std::string_view iv);
};

}  // namespace Qel::Test
