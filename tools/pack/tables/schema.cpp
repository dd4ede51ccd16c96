/*
 * Builds the list of tables and their columns from the game's row records, then lays the written
 * rules over it. The constructor describes every table first, so a rule may refer to a table
 * listed further on. The rules themselves are taken in written order, and a rule that names an
 * enumeration is checked against those read so far, so `enumerations` has to stand above the
 * tables that use it. Lookups by name run through `IndexOf` and `RequireColumn`, which report a
 * wrong name at the line where it was written.
 */
#include "tools/pack/tables/schema.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/base/format.h"
#include "game/data/tables/table_data.h"
#include "tools/pack/tables/source.h"

namespace tablepack {
namespace {

// The visitor receives a member pointer only so that `Value` can be deduced from it. Columns are
// pushed in visiting order, and that position is the column number used everywhere else.
template <class Row>
Table Describe(int number, const char* name) {
  Table table{.number = number, .name = name};
  Row::VisitColumns([&]<class Value>(const char* column, Value Row::*) {
    using Traits = gridloom::ColumnTraits<Value>;
    table.columns.push_back({.name = column, .kind = Traits::kKind, .isList = Traits::kIsList});
  });
  return table;
}

// A lone value gives a list of one and an empty value gives no texts, so `sound: a` and `sound:
// [a]` mean the same.
std::vector<std::string> Texts(const Source& list) {
  std::vector<std::string> texts;
  for (const Source& item : list.Items()) texts.push_back(item.Text());
  return texts;
}

int RequireColumn(const Table& table, const std::string& name, const Source& at) {
  const auto column = table.FindColumn(name);
  if (!column) at.Fail(fmt::format("{} has no column '{}'", table.name, name));
  return *column;
}

}  // namespace

std::optional<int> Table::FindColumn(std::string_view columnName) const {
  // The alias is replaced before the key is checked, so an alias may stand for the key as well. It
  // also wins over a column that has the same name.
  if (const auto alias = aliases.find(columnName); alias != aliases.end()) columnName = alias->second;
  // The key is `ID` in some tables and `id` in others, which nobody should have to remember.
  if (columnName == "id" || columnName == "ID") return 0;
  const auto column = std::ranges::find(columns, columnName, &Column::name);
  if (column == columns.end()) return std::nullopt;
  return column - columns.begin();
}

std::string Table::SourceName() const {
  std::string snake;
  // The letter is unsigned because the <cctype> functions are undefined for negative values. Each
  // capital after the first starts a new word, so `ABTest` becomes `a_b_test`.
  for (const unsigned char letter : name) {
    if (std::isupper(letter) && !snake.empty()) snake += '_';
    snake += static_cast<char>(std::tolower(letter));
  }
  return snake;
}

Schema::Schema(const Source& rules) {
// `number` comes from the table list, while the place in `tables` is just the order of that list.
// `IndexOf` returns the place, so the two must not be exchanged.
#define DESCRIBE_TABLE(number, Name, Row, Lookup) tables.push_back(Describe<corvane::Row>(number, #Name));
  CORVANE_TABLES(DESCRIBE_TABLE)
#undef DESCRIBE_TABLE

  for (const auto& [name, source] : rules.Entries()) {
    if (name == "enumerations") {
      ReadEnumerations(source);
    } else {
      // `WithText` carries the entry's line over to the table name, so an unknown table is
      // reported where it is written.
      ReadTableRules(tables[IndexOf(source.WithText(name))], source);
    }
  }
}

const Table& Schema::Get(std::string_view name) const {
  const auto table = std::ranges::find(tables, name, &Table::name);
  // This is not a `SourceError`, so the code that collects mistakes in the sources lets it
  // through.
  if (table == tables.end()) throw std::out_of_range(fmt::format("there is no table '{}'", name));
  return *table;
}

// Combines the items with a bitwise or: members worth 1 and 4 give 5, a single item gives its own
// value, and an empty value gives 0. Numbers and names may be mixed. The enumeration must be a
// known one, which `ReadRule` has checked for the rules it returns.
int Schema::EnumValue(const std::string& enumeration, const Source& value) const {
  const auto& members = enumerations.at(enumeration);
  int flags = 0;
  for (const Source& item : value.Items()) {
    if (const auto number = engine::ParseInt(item.Text())) {
      flags |= *number;
    } else if (const auto member = members.find(item.Text()); member != members.end()) {
      flags |= member->second;
    } else {
      item.Fail(fmt::format("{} has no member '{}'", enumeration, item.Text()));
    }
  }
  return flags;
}

void Schema::ReadEnumerations(const Source& source) {
  for (const auto& [name, members] : source.Entries()) {
    // The enumeration is created along with its first member, so one without members stays unknown
    // to `ReadRule`.
    for (const auto& [member, value] : members.Entries()) enumerations[name][member] = value.Int();
  }
}

void Schema::ReadTableRules(Table& table, const Source& source) {
  for (const auto& [name, rule] : source.Entries()) {
    if (name == "sections") {
      for (const auto& [key, section] : rule.Entries()) table.sections[key] = ReadSection(section);
    } else if (name == "aliases") {
      for (const auto& [alias, column] : rule.Entries()) {
        // Called for its check alone; the column number is not needed here.
        RequireColumn(table, column.Text(), column);
        table.aliases[alias] = column.Text();
      }
    } else {
      table.columns[RequireColumn(table, name, rule)].rule = ReadRule(rule);
    }
  }
}

// Calls itself for the elements of a packed list, so `{join: ",", of: [{row: A}, {enum: B}]}`
// gives a separator and two nested rules. The three asset keys fill the same field, so the last
// one written counts.
ValueRule Schema::ReadRule(const Source& source) const {
  ValueRule rule;
  for (const auto& [key, value] : source.Entries()) {
    if (key == "enum") {
      rule.enumeration = value.Text();
      if (!enumerations.contains(rule.enumeration)) value.Fail(fmt::format("unknown enumeration '{}'", value.Text()));
    } else if (key == "row") {
      rule.table = tables[IndexOf(value)].name;
    } else if (key == "resource") {
      rule.asset = {AssetKind::Resource, Texts(value)};
    } else if (key == "sound") {
      rule.asset = {AssetKind::Sound, Texts(value)};
    } else if (key == "sprite") {
      rule.asset = {AssetKind::Sprite, Texts(value)};
    } else if (key == "join") {
      rule.separator = value.Text();
    } else if (key == "of") {
      // A single rule without list brackets counts as a list of one.
      for (const Source& element : value.Items()) rule.elements.push_back(ReadRule(element));
    } else {
      value.Fail(fmt::format("unknown rule '{}'", key));
    }
  }
  return rule;
}

Section Schema::ReadSection(const Source& source) const {
  // Held in a local because `name` and `columns` refer into it until the return.
  const auto entries = source.Entries();
  if (entries.size() != 1) source.Fail("expected {Table: [the columns that take the owner's id]}");
  const auto& [name, columns] = entries.front();
  const Table& table = tables[IndexOf(columns.WithText(name))];
  for (const Source& column : columns.Items()) RequireColumn(table, column.Text(), column);
  return {name, Texts(columns)};
}

std::size_t Schema::IndexOf(const Source& tableName) const {
  const auto table = std::ranges::find(tables, tableName.Text(), &Table::name);
  if (table == tables.end()) tableName.Fail(fmt::format("there is no table '{}'", tableName.Text()));
  return table - tables.begin();
}

}  // namespace tablepack
