/*
 * Converts tables between files, text and records. Reading recodes a file to UTF-8, splits it into
 * lines and cells, and lets ReadRecord pass each cell to the getter for its column's type. Writing
 * goes the other way: Heading and Line build the text, using the setters for vectors and lists,
 * and WriteString encodes it. Getters and setters have to agree on the separators, and on the
 * extra "|" that starts a cell of vectors.
 */
#include "game/ui/csv/csv_helper.h"

#include <stdexcept>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/platform/encoding.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"

namespace ludra {
namespace {

using engine::Vec3;

constexpr std::string_view mSeparate = "|";
constexpr std::string_view mSubSeparate = "&";

// Joins several lambdas into one object, so that `std::visit` picks the one that fits the type of
// the column's pointer.
template <class... Cases>
struct Overloads : Cases... {
  using Cases::operator()...;
};

std::filesystem::path PathOf(std::string_view csvName) {
  return engine::AssetsFolder() / engine::Format("../../Data/CSVs/{0}.csv", csvName);
}

// Turns a failed parse into an exception that carries the cell's text. ReadRecord relies on this
// to drop the line.
template <class T>
T Parsed(std::optional<T> value, std::string_view cell) {
  if (!value) throw std::invalid_argument(std::string(cell));
  return *value;
}

// Takes exactly three components: "1&2&3" is (1, 2, 3), while "1&2" throws.
Vec3 ReadComponents(std::string_view text) {
  const std::vector<std::string> parts = engine::Split(text, mSubSeparate);
  if (parts.size() != 3) throw std::invalid_argument(std::string(text));
  return {CSVHelper::GetFloat(parts[0]), CSVHelper::GetFloat(parts[1]), CSVHelper::GetFloat(parts[2])};
}

template <class T>
std::vector<T> ReadList(std::string_view cell, T (*readElement)(std::string_view)) {
  std::vector<T> values;
  // Returning before the split makes an empty cell a list of no elements, rather than one with an
  // empty element.
  if (cell.empty()) return values;
  for (const std::string& element : engine::Split(cell, mSeparate)) values.push_back(readElement(element));
  return values;
}

template <class T, class Write>
std::string WriteList(const std::vector<T>& values, Write writeElement) {
  std::vector<std::string> elements;
  for (const T& value : values) elements.push_back(writeElement(value));
  return engine::Join(elements, mSeparate);
}

}  // namespace

std::string CSVHelper::ReadCSV(std::string_view csvName) { return csvName.empty() ? "" : ReadString(PathOf(csvName)); }

std::string CSVHelper::ReadString(const std::filesystem::path& path) {
  // A file that is missing or cannot be recoded ends up as empty text. The bytes are taken as GBK
  // whatever WriteString was told to use, so a table that is to be read back needs a matching
  // `encode`.
  std::string text = engine::Recode(engine::ReadFile(path).value_or(""), "GBK", "UTF-8").value_or("");
  // Takes off the one newline that WriteString adds, so that it does not become an extra line.
  if (text.ends_with('\n')) text.pop_back();
  return text;
}

void CSVHelper::WriteCSV(std::string_view csvName, std::string_view content, std::string_view encode) {
  if (!csvName.empty()) WriteString(PathOf(csvName), content, encode);
}

void CSVHelper::WriteString(const std::filesystem::path& path, std::string_view content, std::string_view encode) {
  // Recoding comes before the file is touched, so text that does not fit the encoding leaves the
  // old file as it was. Either failure is only logged, and the caller is not told.
  const auto bytes = engine::Recode(std::string(content) + "\n", "UTF-8", encode);
  if (!bytes || !engine::WriteFile(path, *bytes)) engine::LogError("Cannot write {} as {}", path.string(), encode);
}

// The heading lines need no skipping, since a first cell that is not a number counts as 0. Keys 1,
// 2 and 7 give 7, not 3; a table without positive keys gives 0.
int CSVHelper::GetDataCount(std::string_view csvName) {
  int highest = 0;
  for (const Cells& line : SplitLines(ReadCSV(csvName)))
    highest = std::max(highest, engine::ParseInt(line.front()).value_or(0));
  return highest;
}

engine::OrderedMap<std::string, std::vector<std::string>> CSVHelper::ReadDataToDict(std::span<const std::string> lines,
                                                                                    size_t dataIndex) {
  engine::OrderedMap<std::string, std::vector<std::string>> columns;
  // `subspan` below must not start past the end. An index equal to the number of lines is allowed
  // and gives columns without cells.
  if (lines.empty() || lines.size() < dataIndex) return columns;
  const Cells names = engine::Split(lines.front(), ',');
  // Creates an entry for each name, so a column without any cells can still be found.
  for (const std::string& name : names) columns[name];
  for (const std::string& line : lines.subspan(dataIndex)) {
    if (line.empty()) continue;
    const Cells cells = engine::Split(line, ',');
    // Surplus cells are ignored, and a short line adds nothing to the columns that it lacks. The
    // lists can therefore differ in length, and the same index need not mean the same line in
    // each.
    for (size_t column = 0; column < cells.size() && column < names.size(); ++column)
      columns[names[column]].push_back(cells[column]);
  }
  return columns;
}

// A name that is not in the list, such as "Vector3", comes back unchanged.
std::string CSVHelper::GetTypeName(std::string_view type) {
  constexpr std::pair<std::string_view, std::string_view> kShortNames[] = {
      {"Int32", "int"},     {"Single", "float"},     {"Boolean", "bool"},     {"String", "string"},
      {"Int32[]", "int[]"}, {"Single[]", "float[]"}, {"String[]", "string[]"}};
  for (const auto& [full, shortName] : kShortNames)
    if (type == full) return std::string(shortName);
  return std::string(type);
}

std::vector<CSVHelper::Cells> CSVHelper::SplitLines(std::string_view text) {
  std::vector<Cells> lines;
  // Removing "\r" keeps Windows line ends out of the last cell of a line.
  for (const std::string& line : engine::Split(engine::Replace(text, "\r", ""), '\n'))
    lines.push_back(engine::Split(line, ','));
  return lines;
}

// Cells are matched by column name, so the file may order its columns differently, and a column
// missing from the header keeps the record's default. The key is the exception: it is always read
// from the first cell, and an empty one gives no key. When nothing is returned the record may be
// half filled and has to be thrown away.
std::optional<int> CSVHelper::ReadRecord(const Cells& header, const Cells& cells, CSVDataBase& record) try {
  for (const CSVDataBase::Column& column : record.Columns()) {
    const auto name = std::find(header.begin(), header.end(), column.name);
    if (name == header.end()) continue;
    // `at` throws `std::out_of_range` on a line that is too short. Like `std::invalid_argument`
    // that is a `std::logic_error`, so the handler below catches both.
    const std::string& cell = cells.at(name - header.begin());
    std::visit(Overloads{[&](int* value) { *value = GetInt(cell); }, [&](float* value) { *value = GetFloat(cell); },
                         [&](bool* value) { *value = GetBool(cell); }, [&](std::string* value) { *value = cell; },
                         [&](Vec3* value) { *value = GetVecter3(cell); },
                         [&](std::vector<int>* value) { *value = GetIntArray(cell); },
                         [&](std::vector<float>* value) { *value = GetFloatArray(cell); },
                         [&](std::vector<std::string>* value) { *value = GetStringArray(cell); },
                         [&](std::vector<Vec3>* value) { *value = GetVecter3Array(cell); }},
               column.value);
  }
  return engine::ParseInt(cells.front());
} catch (const std::logic_error&) {
  return std::nullopt;
}

// Puts a comma after the last name too, as Line does after its last cell. GetCSVContent takes off
// only the very last character of the whole text.
std::string CSVHelper::Heading(CSVDataBase& record) {
  std::string names, descriptions;
  for (const CSVDataBase::Column& column : record.Columns()) {
    names += std::string(column.name) + ",";
    descriptions += column.info.Description + ",";
  }
  return names + "\n" + descriptions;
}

std::string CSVHelper::Line(CSVDataBase& record) {
  const Overloads write{
      [](auto* value) { return engine::ToText(*value); },
      [](std::string* value) { return value->substr(std::min(value->find_first_not_of(" \t"), value->size())); },
      [](Vec3* value) { return SetVecter3(*value); },
      [](std::vector<int>* value) { return SetArrayToInt(*value); },
      [](std::vector<float>* value) { return SetArrayToFloat(*value); },
      [](std::vector<std::string>* value) { return SetArrayToString(*value); },
      [](std::vector<Vec3>* value) { return SetArrayToVecter3(*value); }};
  std::string line;
  for (const CSVDataBase::Column& column : record.Columns()) line += std::visit(write, column.value) + ",";
  return line;
}

// An empty cell is 0, but other text that is not a number throws.
int CSVHelper::GetInt(std::string_view cell) { return cell.empty() ? 0 : Parsed(engine::ParseInt(cell), cell); }

float CSVHelper::GetFloat(std::string_view cell) { return cell.empty() ? 0 : Parsed(engine::ParseFloat(cell), cell); }

bool CSVHelper::GetBool(std::string_view cell) {
  if (engine::EqualsIgnoringCase(cell, "True")) return true;
  if (cell.empty() || engine::EqualsIgnoringCase(cell, "False")) return false;
  throw std::invalid_argument(std::string(cell));
}

// Skips the "|" that SetArrayToVecter3 writes in front, without checking that it is one:
// "|1.00&2.00&3.00" gives (1, 2, 3).
Vec3 CSVHelper::GetVecter3(std::string_view cell) { return cell.empty() ? Vec3() : ReadComponents(cell.substr(1)); }

// Only the first "|" is skipped, as the later ones part the vectors. A lone "|" is thus an empty
// list, which is how SetArrayToVecter3 writes one.
std::vector<Vec3> CSVHelper::GetVecter3Array(std::string_view cell) {
  return ReadList(cell.empty() ? cell : cell.substr(1), &ReadComponents);
}

std::vector<int> CSVHelper::GetIntArray(std::string_view cell) { return ReadList(cell, &GetInt); }

std::vector<float> CSVHelper::GetFloatArray(std::string_view cell) { return ReadList(cell, &GetFloat); }

std::vector<std::string> CSVHelper::GetStringArray(std::string_view cell) { return ReadList(cell, &GetString); }

// Keeps two decimals, so a component of 1.234 is read back as 1.23.
std::string CSVHelper::SetArrayToVecter3(const std::vector<Vec3>& values) {
  return std::string(mSeparate) +
         WriteList(values, [](Vec3 v) { return engine::Format("{0:F2}&{1:F2}&{2:F2}", v.x, v.y, v.z); });
}

std::string CSVHelper::SetArrayToInt(const std::vector<int>& values) {
  return WriteList(values, [](int value) { return engine::ToText(value); });
}

std::string CSVHelper::SetArrayToFloat(const std::vector<float>& values) {
  return WriteList(values, [](float value) { return engine::ToText(value, "F2"); });
}

// Works on its own copy, so the caller's list keeps its empty texts. Leaving them out shifts the
// rest: "a", "" and "b" become "a|b", which reads back as two elements.
std::string CSVHelper::SetArrayToString(std::vector<std::string> values) {
  std::erase(values, "");
  return engine::Join(values, mSeparate);
}

}  // namespace ludra
