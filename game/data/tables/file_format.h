#pragma once

#include <bit>
#include <string>
#include <string_view>
#include <vector>

/// The table file is a header (format tag, version, build id, MD5 of the rest) and then, for each row, its table's tag,
/// its size and its fields. A field is a tag and a value; a list repeats its tag before every element.
namespace gridloom {

static_assert(std::endian::native == std::endian::little, "Numbers are copied to and from the file as they are.");

/// Where the file lies, both in the install archive and in the data folder.
inline constexpr std::string_view kFolder = "ReadWritePath/Config/";
inline constexpr std::string_view kFileName = "TableData.bin";

inline constexpr std::string_view kFormatTag = "TT";
inline constexpr int kFormatVersion = 4;

enum class FieldType { None, Int32, Int64, UInt32, UInt64, Float, String, Bool, Enum, Struct };

constexpr int TableTag(int table) { return 0xA0000 + table; }
constexpr int FieldTag(FieldType kind, int column) { return static_cast<int>(kind) << 16 | column; }
constexpr FieldType KindOfTag(int tag) { return static_cast<FieldType>(tag >> 16); }
constexpr int ColumnOfTag(int tag) { return tag & 0xFFFF; }

template <FieldType kind, bool isList = false>
struct ColumnShape {
  static constexpr FieldType kKind = kind;
  static constexpr bool kIsList = isList;
};

/// How a column of type `Value` is stored.
template <class Value>
struct ColumnTraits;
template <>
struct ColumnTraits<int> : ColumnShape<FieldType::Int32> {};
template <>
struct ColumnTraits<float> : ColumnShape<FieldType::Float> {};
template <>
struct ColumnTraits<std::string> : ColumnShape<FieldType::String> {};
template <class Element>
struct ColumnTraits<std::vector<Element>> : ColumnShape<ColumnTraits<Element>::kKind, true> {};

}  // namespace gridloom
