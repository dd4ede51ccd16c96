/*
 * Wraps YAML nodes together with the file and line they came from, so that a wrong shape or value
 * is reported at its place. `Load` makes the root, and `Items` and `Entries` hand the file name
 * down to each child with the child's own line.
 */
#include "tools/pack/tables/source.h"

#include <fmt/format.h>

#include <set>

#include "engine/base/format.h"

namespace tablepack {

SourceError::SourceError(std::string_view where, std::string_view message)
    : std::runtime_error(fmt::format("{}: {}", where, message)) {}

// `line` counts from zero, so 0 is shown as `file:1`. The text uses `this->file` because the
// parameter has been moved from by then.
Source::Source(const YAML::Node& node, std::string file, int line)
    : node(node), file(std::move(file)), line(line), where(fmt::format("{}:{}", this->file, line + 1)) {}

Source Source::Load(const std::string& file) {
  try {
    return {YAML::LoadFile(file), file, 0};
  } catch (const YAML::Exception& error) {
    throw SourceError(fmt::format("{}:{}", file, error.mark.line + 1), error.msg);
  }
}

void Source::Fail(std::string_view message) const { throw SourceError(where, message); }

std::string Source::Text() const {
  if (IsMap() || IsList()) Fail("expected a single value");
  return node.Scalar();
}

int Source::Int() const {
  const auto value = engine::ParseInt(Text());
  if (!value) Fail(fmt::format("'{}' is not a whole number", Text()));
  return *value;
}

std::vector<Source> Source::Items() const {
  if (node.IsNull()) return {};
  if (!IsList()) return {*this};
  std::vector<Source> items;
  for (const YAML::Node& item : node) items.push_back({item, file, item.Mark().line});
  return items;
}

std::vector<std::pair<std::string, Source>> Source::Entries() const {
  if (node.IsNull()) return {};
  if (!IsMap()) Fail("expected names with values");
  std::vector<std::pair<std::string, Source>> entries;
  std::set<std::string> names;
  for (const auto& entry : node) {
    const std::string& name = entry.first.Scalar();
    // Takes the line of the key, since a nested value may begin further down.
    const Source value(entry.second, file, entry.first.Mark().line);
    // A repeated name is refused, so callers never have to choose between two values.
    if (!names.insert(name).second) value.Fail(fmt::format("'{}' is written twice", name));
    entries.emplace_back(name, value);
  }
  return entries;
}

Source Source::WithText(const std::string& text) const { return {YAML::Node(text), file, line}; }

}  // namespace tablepack
