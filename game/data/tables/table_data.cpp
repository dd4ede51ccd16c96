#include "game/data/tables/table_data.h"

#include <stdexcept>
#include <variant>

#include "game/data/tables/data_reader.h"

namespace corvane {
namespace {

using gridloom::DataReader;
using gridloom::FieldType;
using Index = std::unordered_map<int, std::size_t>;

/// A column of one row. Row readers list these and share the rest, which keeps 44 of them quick to compile.
using Cell =
    std::variant<int*, float*, std::string*, std::vector<int>*, std::vector<float>*, std::vector<std::string>*>;

void ReadValue(DataReader& reader, int& value) { value = reader.ReadInt32(); }
void ReadValue(DataReader& reader, float& value) { value = reader.ReadFloat(); }
void ReadValue(DataReader& reader, std::string& value) { value = reader.ReadString(); }

template <class Element>
void ReadValue(DataReader& reader, std::vector<Element>& list) {
  ReadValue(reader, list.emplace_back());
}

void ReadCells(DataReader& reader, const std::vector<Cell>& cells) {
  for (int tag; (tag = reader.ReadTag()) != DataReader::kEndTag;) {
    const int column = gridloom::ColumnOfTag(tag);
    if (column >= std::ssize(cells)) continue;
    const auto read = [&]<class Value>(Value* value) {
      if (gridloom::KindOfTag(tag) == gridloom::ColumnTraits<Value>::kKind) ReadValue(reader, *value);
    };
    std::visit(read, cells[column]);
  }
}

template <class Row>
void ReadRow(Row& row, DataReader& reader) {
  std::vector<Cell> cells;
  Row::VisitColumns([&](const char*, auto member) { cells.emplace_back(&(row.*member)); });
  ReadCells(reader, cells);
}

void DropRow(std::monostate&, DataReader& reader) {
  for (int tag; (tag = reader.ReadTag()) != DataReader::kEndTag;) {
    switch (gridloom::KindOfTag(tag)) {
      case FieldType::Int32: reader.ReadInt32(); break;
      case FieldType::Float: reader.ReadFloat(); break;
      case FieldType::String: reader.ReadBytes(); break;
      default: break;
    }
  }
}

template <class Row>
constexpr const char* kKeyName = requires(Row row) { row.ID; } ? "ID" : "id";

template <class Row>
int KeyOf(const Row& row) {
  if constexpr (requires { row.ID; }) {
    return row.ID;
  } else {
    return row.id;
  }
}

void AddKey(Index& index, const char* table, int key) {
  if (!index.emplace(key, index.size()).second) {
    throw std::runtime_error(fmt::format("Duplicate key {} in table {}", key, table));
  }
}

}  // namespace

TableData::TableData() = default;
TableData::~TableData() = default;

void TableData::Deserialize(TableData& tables, DataReader& reader) {
  for (int tag; (tag = reader.ReadTag()) != DataReader::kEndTag;) {
    switch (tag) {
#define READ_ROW(number, Name, Row, Lookup) \
  case gridloom::TableTag(number): tables.Name.push_back(reader.ReadStruct<Row>(ReadRow<Row>)); break;
      CORVANE_TABLES(READ_ROW)
#undef READ_ROW
      case gridloom::TableTag(kReservedTable): reader.ReadStruct<std::monostate>(DropRow); break;
      default: break;
    }
  }
  tables.BuildIndexes();
}

void TableData::BuildIndexes() {
  indexes = {};
#define INDEX_TABLE(number, Name, Row, Lookup) \
  for (const Row& row : Name) AddKey(indexes[number], #Name, KeyOf(row));
  CORVANE_TABLES(INDEX_TABLE)
#undef INDEX_TABLE
}

void TableData::Clear() {
  indexes = {};
#define CLEAR_TABLE(number, Name, Row, Lookup) Name.clear();
  CORVANE_TABLES(CLEAR_TABLE)
#undef CLEAR_TABLE
}

void TableData::SetWeaponClipCapacity(int weaponId, int capacity) {
  if (const WeaponDefine* row = GetWeaponByid(weaponId)) Weapon[row - Weapon.data()].clipCapcity = capacity;
}

#define DEFINE_LOOKUP(number, Name, Row, Lookup)                                                                   \
  const Row* TableData::Lookup(int key, const Row* fallback) const {                                               \
    if (const auto found = indexes[number].find(key); found != indexes[number].end()) return &Name[found->second]; \
    if (!fallback) TableLogger.ErrorLine("{0} failed, {1}: {2}", #Lookup, kKeyName<Row>, key);                     \
    return fallback;                                                                                               \
  }
CORVANE_TABLES(DEFINE_LOOKUP)
#undef DEFINE_LOOKUP

}  // namespace corvane
