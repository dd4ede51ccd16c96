#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A zip archive open for reading. One that is missing or damaged is not open and has no entries. Safe on any thread.
class ZipReader {
 public:
  explicit ZipReader(const std::filesystem::path& file, std::string_view password = {});
  static ZipReader FromBytes(std::string bytes, std::string_view password = {});

  bool IsOpen() const;
  /// In stored order, folder entries included.
  const std::vector<std::string>& Names() const;
  bool Contains(std::string_view name) const;
  /// Nothing when the entry is missing or damaged, or the password is wrong.
  std::optional<std::string> Read(std::string_view name) const;

 private:
  struct Archive;

  ZipReader();

  std::shared_ptr<Archive> archive;
};

/// Builds a zip archive. The same entries give the same bytes, unless they are encrypted.
class ZipWriter {
 public:
  static constexpr int kDefaultLevel = 6;

  /// Level 0 stores the entries as they are, and 9 packs them hardest.
  explicit ZipWriter(int level = kDefaultLevel, std::string_view password = {}) : level(level), password(password) {}

  /// A name that ends in "/" makes a folder entry; a name added twice keeps its last bytes.
  void Add(std::string name, std::string bytes, std::optional<double> modifiedUnixSeconds = std::nullopt);
  std::string ToBytes() const;
  bool Save(const std::filesystem::path& file) const;

 private:
  struct Entry {
    std::string name;
    std::string bytes;
    std::optional<double> modified;
  };

  int level;
  std::string password;
  std::vector<Entry> entries;
};

}  // namespace engine
