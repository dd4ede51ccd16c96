#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A mistake in content. Its text starts with the file and line, where they are known.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A piece of a content document: nothing, a scalar, a list or an ordered map, with the place where it was written.
/// Every accessor that meets the wrong shape throws a `ContentError` naming that place. See fields.h for typed reading.
class Data {
 public:
  enum class Shape { Null, Scalar, List, Map };

  bool IsNull() const { return shape == Shape::Null; }
  bool IsScalar() const { return shape == Shape::Scalar; }
  bool IsList() const { return shape == Shape::List; }
  bool IsMap() const { return shape == Shape::Map; }
  bool IsNumber() const;
  explicit operator bool() const { return !IsNull(); }

  const std::string& Text() const;
  float Float() const;
  int Int() const;
  bool Bool() const;

  /// The elements of a list; none for nothing.
  const std::vector<Data>& Items() const;
  /// The values of a map in written order, each with its `key`; none for nothing.
  const std::vector<Data>& Entries() const;
  /// A map's value, or nothing.
  const Data& operator[](std::string_view name) const;
  const Data& Required(std::string_view name) const;
  /// Fails on any other key, so that a misspelt one is never silently ignored.
  void AllowKeys(std::initializer_list<std::string_view> names) const;

  /// "content/file.yaml:12".
  std::string Where() const;
  [[noreturn]] void Fail(std::string_view problem) const;

  /// Parses one YAML document; for tests and tools. The game itself loads packed documents.
  static Data Parse(std::string_view yaml, std::string_view fileName = "text");
  static std::vector<Data> ParseAll(std::string_view yaml, std::string_view fileName);

  Shape shape = Shape::Null;
  std::string key;
  std::string scalar;
  std::vector<Data> children;
  std::shared_ptr<const std::string> file;
  int line = 0;
};

}  // namespace engine
