/*
 * Reads a folder of YAML files into a `TableSet` in two passes. The first reads every file and
 * hands its presets to the expander; the second adds the rows, which may use presets from any
 * file. References are resolved only when both passes went without mistakes, and missing
 * translations are filled in last.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/platform/files.h"
#include "tools/pack/tables/row_expander.h"
#include "tools/pack/tables/table_set.h"

namespace tablepack {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSchemaFile = "schema.yaml";

/// The rows of one source file.
struct TableFile {
  // Points into the schema, which must outlive this.
  const Table* table = nullptr;
  std::vector<Source> defaults;
  std::vector<Source> rows;
};

/// Runs a step, keeping its mistake so that one run reports them all.
void Attempt(TableSet& result, const auto& step) {
  // Only `SourceError` is kept; other exceptions end the whole run.
  try {
    step();
  } catch (const SourceError& error) {
    result.errors.push_back(error.what());
  }
}

const Table& TableOf(const Schema& schema, const fs::path& folder, const fs::path& file) {
  // The first path component below the folder decides, so `target_data.yaml` and
  // `target_data/bosses.yaml` both belong to the same table.
  const std::string name = file.lexically_relative(folder).begin()->stem();
  const auto table = std::ranges::find(schema.Tables(), name, &Table::SourceName);
  if (table == schema.Tables().end()) {
    throw SourceError(file.string() + ":1", fmt::format("there is no table '{}'", name));
  }
  return *table;
}

TableFile ReadTableFile(const Table& table, const Source& source, RowExpander& expander) {
  // A file without a map at the top is just its rows, and an empty one has none.
  if (!source.IsMap()) return {.table = &table, .rows = source.Items()};

  TableFile file{&table};
  for (const auto& [key, value] : source.Entries()) {
    if (key == "defaults") {
      file.defaults.push_back(value);
    } else if (key == "presets") {
      for (const auto& [name, preset] : value.Entries()) expander.AddPreset(table, name, preset);
    } else if (key == "rows") {
      file.rows = value.Items();
    } else {
      value.Fail(fmt::format("expected 'defaults', 'presets' or 'rows', not '{}'", key));
    }
  }
  return file;
}

void FillTranslationsWithEnglish(const Table& language, TableSet& result) {
  // The table must have a column `en`.
  const int english = *language.FindColumn("en");
  const std::vector<TableSet::Value> blank{std::string()};
  for (auto& [id, row] : result.rows[language.number]) {
    // Starts at 1 to leave the key alone.
    for (int column = 1; column < std::ssize(language.columns); ++column) {
      // Indexing adds a column that was not written. Where English is missing too, the column
      // stays empty.
      if (row[column].empty() || row[column] == blank) row[column] = row[english];
    }
  }
}

void ReadAll(const fs::path& folder, TableSet& result) {
  const Schema schema(Source::Load(folder / kSchemaFile));
  RowExpander expander(schema);

  std::vector<TableFile> files;
  for (const fs::path& path : engine::ListFiles(folder, engine::Subfolders::Include)) {
    if (path.extension() != ".yaml" || path == folder / kSchemaFile) continue;
    Attempt(result,
            [&] { files.push_back(ReadTableFile(TableOf(schema, folder, path), Source::Load(path), expander)); });
  }
  for (const TableFile& file : files) {
    for (const Source& row : file.rows) {
      // The row goes last because later layers are stronger.
      std::vector<Source> layers = file.defaults;
      layers.push_back(row);
      Attempt(result, [&] { expander.AddRow(*file.table, layers); });
    }
  }
  // Rows that were given up would only add references that seem to dangle.
  if (!result.errors.empty()) return;

  expander.Finish(result);
  FillTranslationsWithEnglish(schema.Get("Language"), result);
}

}  // namespace

TableSet ReadTableSources(const fs::path& folder) {
  TableSet result;
  // Catches what the inner steps do not, such as a mistake in the schema, after which no table can
  // be read.
  Attempt(result, [&] { ReadAll(folder, result); });
  return result;
}

}  // namespace tablepack
