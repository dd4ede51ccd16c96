/*
 * Writes the table file: a header with the digest of the body, then one tagged block per row. The
 * ordered maps of `TableSet` fix the order of tables, rows and columns.
 */
#include <bit>

#include "engine/platform/crypto.h"
#include "game/data/tables/table_data.h"
#include "tools/pack/tables/table_set.h"

namespace tablepack {
namespace {

// Copies the value as it lies in memory, so the byte order is that of the machine that packs.
void Append(std::string& bytes, int value) { bytes.append(reinterpret_cast<const char*>(&value), sizeof value); }

void Append(std::string& bytes, float value) { Append(bytes, std::bit_cast<int>(value)); }

// The size goes first, so a text of 3 bytes takes 7.
void Append(std::string& bytes, std::string_view block) {
  Append(bytes, static_cast<int>(block.size()));
  bytes += block;
}

std::string EncodeRow(const TableSet::Row& row) {
  std::string bytes;
  for (const auto& [column, values] : row) {
    const auto appendField = [&bytes, number = column]<class Value>(const Value& value) {
      // The tag is repeated for each value of a list, and a column with no values writes nothing.
      Append(bytes, gridloom::FieldTag(gridloom::ColumnTraits<Value>::kKind, number));
      Append(bytes, value);
    };
    for (const TableSet::Value& value : values) std::visit(appendField, value);
  }
  return bytes;
}

}  // namespace

std::string EncodeTableFile(const TableSet& tables) {
  std::string body;
  for (const auto& [table, rows] : tables.rows) {
    for (const auto& [id, row] : rows) {
      Append(body, gridloom::TableTag(table));
      Append(body, EncodeRow(row));
    }
  }

  std::string file;
  Append(file, gridloom::kFormatTag);
  Append(file, gridloom::kFormatVersion);
  Append(file, corvane::TableData::GetBuildID());
  Append(file, engine::Md5Hex(body));
  return file + body;
}

}  // namespace tablepack
