/*
 * Gives checked access to a parsed document. Typed readers go through `Text`, and lookups go
 * through `Entries`, so a wrong shape is caught there before the value is used. Errors pass
 * through `Fail`, which puts the place in front.
 */
#include "engine/asset/data.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/format.h"

namespace engine {

bool Data::IsNumber() const { return IsScalar() && ParseFloat(scalar); }

const std::string& Data::Text() const {
  if (!IsScalar()) Fail("expected a single value");
  return scalar;
}

float Data::Float() const {
  const auto value = ParseFloat(Text());
  if (!value) Fail(fmt::format("expected a number, not '{}'", scalar));
  return *value;
}

int Data::Int() const {
  const auto value = ParseInt(Text());
  if (!value) Fail(fmt::format("expected a whole number, not '{}'", scalar));
  return *value;
}

bool Data::Bool() const {
  if (Text() == "true" || scalar == "1") return true;
  if (scalar != "false" && scalar != "0") Fail(fmt::format("expected true or false, not '{}'", scalar));
  return false;
}

// Nothing counts as an empty list, so callers can loop over an optional part without testing for
// it.
const std::vector<Data>& Data::Items() const {
  if (!IsList() && !IsNull()) Fail("expected a list");
  return children;
}

const std::vector<Data>& Data::Entries() const {
  if (!IsMap() && !IsNull()) Fail("expected a map");
  return children;
}

// Absent names yield a shared null whose own lookups yield null again, so lookups can be chained.
// The first of several equal keys wins.
const Data& Data::operator[](std::string_view name) const {
  static const Data kNothing;
  for (const Data& entry : Entries()) {
    if (entry.key == name) return entry;
  }
  return kNothing;
}

// A key that is written without a value counts as missing too.
const Data& Data::Required(std::string_view name) const {
  const Data& value = (*this)[name];
  if (!value) Fail(fmt::format("'{}' is missing", name));
  return value;
}

void Data::AllowKeys(std::initializer_list<std::string_view> names) const {
  for (const Data& entry : Entries()) {
    if (std::find(names.begin(), names.end(), entry.key) != names.end()) continue;
    entry.Fail(fmt::format("unknown key '{}'; there are: {}", entry.key, fmt::join(names, ", ")));
  }
}

std::string Data::Where() const { return file ? fmt::format("{}:{}", *file, line) : "content"; }

void Data::Fail(std::string_view problem) const { throw ContentError(fmt::format("{}: {}", Where(), problem)); }

}  // namespace engine
