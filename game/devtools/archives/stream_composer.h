#pragma once

#include <any>
#include <charconv>
#include <functional>
#include <istream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/base/format.h"

namespace Qel::Test {

/// Turns a flat list of ";"-separated values into rows of a registered row type, keyed by their `ID`. A row type lists
/// its columns as table rows do, with `VisitColumns(visit(name, member pointer))`, and is registered under its
/// table's name.
class StreamComposer {
 public:
  static constexpr std::string_view kRowTypePrefix = "Qel.Test.TableHeader_";

  /// Registers `Row` as the row type of that table. Throws unless exactly one column is called `ID`.
  template <class Row>
  static void Register(std::string_view tableName);

  /// A `std::map` from the `ID` column's type to `Row`, or nothing for a table without a row type. Values left over
  /// after the last whole row are ignored. Throws on a badly formed value and on a repeated key.
  static std::optional<std::any> Compose(std::string_view tableName, std::istream& stream);
  static std::optional<std::any> Compose(std::string_view tableName, std::string_view text);

  /// An enumeration by its member's name; anything else in its usual text form.
  template <class T>
  static T ConvertStringToTypeInstance(std::string_view text);

 private:
  using Composer = std::function<std::any(const std::vector<std::string>&)>;
  static std::map<std::string, Composer, std::less<>>& RowTypes();

  template <class T>
  static std::string_view TypeName();
  template <class Row>
  static std::any ComposeRows(const std::vector<std::string>& values);
};

template <class T>
std::string_view StreamComposer::TypeName() {
  if constexpr (std::is_same_v<T, bool>)
    return "bool";
  else if constexpr (std::is_same_v<T, int>)
    return "int";
  else if constexpr (std::is_same_v<T, long long>)
    return "long";
  else if constexpr (std::is_same_v<T, float>)
    return "float";
  else if constexpr (std::is_same_v<T, double>)
    return "double";
  else
    return "value";
}

template <class T>
T StreamComposer::ConvertStringToTypeInstance(std::string_view text) {
  const auto malformed = [] { return std::logic_error(engine::Format("{0} : empty table column", TypeName<T>())); };
  if constexpr (std::is_same_v<T, std::string>) {
    return std::string(text);
  } else if constexpr (std::is_enum_v<T>) {
    const auto member = engine::ParseEnum<T>(text);
    if (!member) throw std::invalid_argument(engine::Format("No member {0} in the enumeration", text));
    return *member;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (engine::EqualsIgnoringCase(text, "true")) return true;
    if (engine::EqualsIgnoringCase(text, "false")) return false;
    throw malformed();
  } else {
    static_assert(std::is_arithmetic_v<T>, "a column of a type that has no text form");
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) throw std::out_of_range(engine::Format("{0} is out of range", text));
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) throw malformed();
    return value;
  }
}

template <class Row>
std::any StreamComposer::ComposeRows(const std::vector<std::string>& values) {
  using Key = std::remove_cvref_t<decltype(std::declval<Row>().ID)>;
  int columns = 0;
  Row::VisitColumns([&](std::string_view, auto) { ++columns; });
  std::map<Key, Row> rows;
  const size_t rowCount = columns == 0 ? 0 : values.size() / columns;
  for (size_t r = 0; r < rowCount; ++r) {
    Row row;
    size_t at = r * columns;
    Row::VisitColumns([&](std::string_view, auto member) {
      using Value = std::remove_cvref_t<decltype(row.*member)>;
      row.*member = ConvertStringToTypeInstance<Value>(values[at++]);
    });
    if (!rows.emplace(row.ID, std::move(row)).second)
      throw std::invalid_argument(engine::Format("The key {0} is repeated", values[r * columns]));
  }
  return rows;
}

template <class Row>
void StreamComposer::Register(std::string_view tableName) {
  int keys = 0;
  Row::VisitColumns([&](std::string_view name, auto) { keys += name == "ID"; });
  if (keys != 1) throw std::logic_error(engine::Format("The row type of {0} needs exactly one ID column", tableName));
  RowTypes()[std::string(kRowTypePrefix) + std::string(tableName)] = &ComposeRows<Row>;
}

}  // namespace Qel::Test
