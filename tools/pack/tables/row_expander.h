#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tools/pack/tables/schema.h"
#include "tools/pack/tables/source.h"
#include "tools/pack/tables/table_set.h"

namespace tablepack {

/// Turns rows as people write them (with presets, member names, lists, labels and other tables' rows inside them) into
/// the flat rows of the table file. Mistakes throw `SourceError`.
class RowExpander {
 public:
  /// Ids from here on are the packer's. Those inside the row with id n start at this + n * kIdsPerRow, so they stay the
  /// same when other rows are edited: a save remembers which target dropped a level's key.
  static constexpr int kFirstAssignedId = 100'000'000;
  static constexpr int kIdsPerRow = 1000;
  static constexpr int kLargestWrittenId = 1'999'999;

  explicit RowExpander(const Schema& schema) : schema(schema) {}

  /// All presets must be added before any row.
  void AddPreset(const Table& table, const std::string& name, const Source& preset);
  /// `layers` are the file's defaults, if any, and then the row itself.
  void AddRow(const Table& table, const std::vector<Source>& layers);
  /// Resolves the references and reports those that dangle.
  void Finish(TableSet& result) const;

 private:
  /// Literal text, or a reference (an id or a label) to a row of `table`, which may not have been read yet.
  struct Piece {
    std::string text;
    std::string table;
    std::string where;
  };
  using Pieces = std::vector<Piece>;

  struct Draft {
    const Table* table = nullptr;
    int id = 0;
    std::string where;
    /// The values of each column, by column number.
    std::map<int, std::vector<Pieces>> cells;
  };

  /// Everything written for each name of a row, from the weakest layer to the strongest.
  using Fields = std::map<std::string, std::vector<Source>>;

  Fields Merge(const Table& table, const std::vector<Source>& layers) const;
  void MergeLayer(const Table& table, const Source& layer, Fields& fields, int depth) const;

  Draft& Expand(const Table& table, Fields fields, const Source& at);
  Draft& Declare(const Table& table, Fields& fields, const Source& at);
  void ExpandSection(const Draft& owner, const Section& section, const std::vector<Source>& layers);
  void ExpandLevelTargets(Draft& level, Fields& fields);
  Piece AddLevelTarget(Draft& level, const Source& target);
  void ExpandCell(Draft& row, const std::string& name, const Source& value);
  Pieces ExpandValue(const Draft& row, const ValueRule& rule, const Source& value);
  Pieces ExpandJoined(const Draft& row, const ValueRule& rule, const Source& value);
  Piece ExpandReference(const Table& table, const Source& value);

  TableSet::Row Resolve(const Draft& draft) const;
  std::string Resolve(const Piece& piece) const;

  const Schema& schema;
  // Each is keyed by table name first.
  std::map<std::pair<std::string, std::string>, Source> presets;
  std::map<std::pair<std::string, std::string>, int> labels;
  std::map<std::pair<std::string, int>, Draft> drafts;
  std::vector<NamedAsset> assets;
  /// Where the ids start for rows written inside the current one.
  int firstFreeId = kFirstAssignedId;
};

}  // namespace tablepack
