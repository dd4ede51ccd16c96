#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/tables/file_format.h"

namespace tablepack {

class Source;

enum class AssetKind { Resource, Sound, Sprite };

/// Says that a value names an asset.
struct AssetRule {
  AssetKind kind = AssetKind::Resource;
  /// Where the asset may be: resource folders, or the atlases of a sprite. Empty when the name is enough.
  std::vector<std::string> places;
};

/// What a value means, and so how it may be written.
struct ValueRule {
  /// The enumeration whose member names it accepts.
  std::string enumeration;
  /// The table whose row it refers to.
  std::string table;
  std::optional<AssetRule> asset;
  /// Set when it is a list packed into one text.
  std::string separator;
  /// The rules of such a list's elements, by position; the last holds for all that follow.
  std::vector<ValueRule> elements;
};

struct Column {
  std::string name;
  gridloom::FieldType kind = gridloom::FieldType::None;
  bool isList = false;
  /// For a list column, the rule of each element.
  ValueRule rule;
};

/// Rows of another table that are written inside the row that they belong to.
struct Section {
  std::string table;
  /// Their columns that take the owner's id.
  std::vector<std::string> ownerColumns;
};

struct Table {
  std::optional<int> FindColumn(std::string_view columnName) const;
  /// The name of its source file or folder: "target_data" for `TargetData`.
  std::string SourceName() const;

  int number = 0;
  std::string name;
  /// In file order; the first is the key.
  std::vector<Column> columns;
  std::map<std::string, Section> sections;
  /// Other names for columns.
  std::map<std::string, std::string, std::less<>> aliases;
};

/// The tables and columns, taken from the game's row records, together with the rules for writing them.
class Schema {
 public:
  explicit Schema(const Source& rules);

  const std::vector<Table>& Tables() const { return tables; }
  const Table& Get(std::string_view name) const;
  /// The value of a member name, or of a list of flag names.
  int EnumValue(const std::string& enumeration, const Source& value) const;

 private:
  void ReadEnumerations(const Source& source);
  void ReadTableRules(Table& table, const Source& source);
  ValueRule ReadRule(const Source& source) const;
  Section ReadSection(const Source& source) const;
  std::size_t IndexOf(const Source& tableName) const;

  std::vector<Table> tables;
  std::map<std::string, std::map<std::string, int>> enumerations;
};

}  // namespace tablepack
