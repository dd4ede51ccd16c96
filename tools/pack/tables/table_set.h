#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "tools/pack/tables/schema.h"

namespace tablepack {

/// An asset that a table row names, for the content check to look for.
struct NamedAsset {
  AssetKind kind = AssetKind::Resource;
  std::string name;
  /// Resource folders, or atlases; one of them must hold it. Empty when the name is enough.
  std::vector<std::string> places;
  std::string table;
  int rowId = 0;
  /// "file:line".
  std::string where;
};

/// Every row of every table, as written under one folder and ready to be packed.
struct TableSet {
  using Value = std::variant<int, float, std::string>;
  /// The values of each column that was written, by column number.
  using Row = std::map<int, std::vector<Value>>;

  /// Rows by table number, then by id.
  std::map<int, std::map<int, Row>> rows;
  std::vector<NamedAsset> assets;
  /// One "file:line: what is wrong" for each mistake. With any, the rows are incomplete.
  std::vector<std::string> errors;
};

/// Reads and checks the table sources in `folder`, whose "schema.yaml" holds the rules for writing them.
TableSet ReadTableSources(const std::filesystem::path& folder);

/// The bytes of the table file. The same rows always give the same bytes.
std::string EncodeTableFile(const TableSet& tables);

}  // namespace tablepack
