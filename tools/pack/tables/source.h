#pragma once

#include <yaml-cpp/yaml.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tablepack {

/// A mistake in the table sources. Its message starts with the file and line.
class SourceError : public std::runtime_error {
 public:
  SourceError(std::string_view where, std::string_view message);
};

/// A piece of YAML that knows where it was written. Asking it for the wrong shape throws `SourceError`.
class Source {
 public:
  static Source Load(const std::string& file);

  /// "file:line".
  const std::string& Where() const { return where; }
  [[noreturn]] void Fail(std::string_view message) const;

  bool IsMap() const { return node.IsMap(); }
  bool IsList() const { return node.IsSequence(); }

  /// The text of a single value; empty when nothing was written.
  std::string Text() const;
  int Int() const;
  /// The elements of a list. Anything else counts as a list of one.
  std::vector<Source> Items() const;
  /// The entries of a map, in written order.
  std::vector<std::pair<std::string, Source>> Entries() const;
  /// A single value that counts as written in the same place.
  Source WithText(const std::string& text) const;

 private:
  Source(const YAML::Node& node, std::string file, int line);

  // Assigning a YAML::Node overwrites the node that it refers to, so sources are copied but never assigned.
  const YAML::Node node;
  std::string file;
  int line;
  std::string where;
};

}  // namespace tablepack
