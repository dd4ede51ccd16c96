#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ordered_map.h"

/// What a record says about one of its columns.
struct CSVInfoAttribute {
  std::string Description;
  bool IsExport = true;
};

namespace ludra {

/// A record that can be a line of a comma-separated table.
class CSVDataBase {
 public:
  struct Column {
    std::string_view name;
    std::variant<int*, float*, bool*, std::string*, engine::Vec3*, std::vector<int>*, std::vector<float>*,
                 std::vector<std::string>*, std::vector<engine::Vec3>*>
        value;
    CSVInfoAttribute info;
  };

  virtual ~CSVDataBase() = default;
  /// In the file's order. The first is the record's integer key.
  virtual std::vector<Column> Columns() = 0;
};

/// Tables as text: a line of column names, a line of descriptions, then a record a line. Nothing is quoted; "|" parts
/// the elements of a list and "&" the components of a vector.
class CSVHelper {
 public:
  template <class T>
  using Table = engine::OrderedMap<int, T>;

  static constexpr int GetDataIndex() { return 2; }

  /// The empty text for a file that cannot be read.
  static std::string ReadCSV(std::string_view csvName);
  static std::string ReadString(const std::filesystem::path& path);
  static void WriteCSV(std::string_view csvName, std::string_view content, std::string_view encode);
  static void WriteString(const std::filesystem::path& path, std::string_view content, std::string_view encode);
  /// The highest key in the file.
  static int GetDataCount(std::string_view csvName);

  /// Each column's cells, by the name in the first line, from the non-empty lines at `dataIndex` and after.
  static engine::OrderedMap<std::string, std::vector<std::string>> ReadDataToDict(std::span<const std::string> lines,
                                                                                  size_t dataIndex);
  /// The short name of a column's type, as a table's type line would show it: "Int32[]" is "int[]".
  static std::string GetTypeName(std::string_view type);

  /// Drops a record with a cell that does not parse or a key that was seen before.
  template <class T>
  static Table<T> GetTableData(std::string_view csvTableStr) {
    Table<T> table;
    const std::vector<Cells> lines = SplitLines(csvTableStr);
    for (size_t line = GetDataIndex(); line < lines.size(); ++line) {
      T record;
      const std::optional<int> key = ReadRecord(lines.front(), lines[line], record);
      if (key && !table.contains(*key)) table[*key] = std::move(record);
    }
    return table;
  }

  template <class T>
  static std::string GetCSVContent(Table<T> dict) {
    T blank;
    std::string text = Heading(blank);
    for (auto& [key, record] : dict) text += "\n" + Line(record);
    text.pop_back();
    return text;
  }

  /// These throw `std::invalid_argument` on a cell that does not parse.
  static int GetInt(std::string_view cell);
  static float GetFloat(std::string_view cell);
  static bool GetBool(std::string_view cell);
  static std::string GetString(std::string_view cell) { return std::string(cell); }
  static engine::Vec3 GetVecter3(std::string_view cell);
  static std::vector<engine::Vec3> GetVecter3Array(std::string_view cell);
  static std::vector<int> GetIntArray(std::string_view cell);
  static std::vector<float> GetFloatArray(std::string_view cell);
  static std::vector<std::string> GetStringArray(std::string_view cell);

  static std::string SetVecter3(engine::Vec3 value) { return SetArrayToVecter3({value}); }
  static std::string SetArrayToVecter3(const std::vector<engine::Vec3>& values);
  static std::string SetArrayToInt(const std::vector<int>& values);
  static std::string SetArrayToFloat(const std::vector<float>& values);
  /// Leaves empty texts out.
  static std::string SetArrayToString(std::vector<std::string> values);

 private:
  using Cells = std::vector<std::string>;

  static std::vector<Cells> SplitLines(std::string_view text);
  /// The key, or nothing when the line is no record.
  static std::optional<int> ReadRecord(const Cells& header, const Cells& cells, CSVDataBase& record);
  static std::string Heading(CSVDataBase& record);
  static std::string Line(CSVDataBase& record);
};

}  // namespace ludra
