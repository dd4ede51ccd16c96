/*
 * Splits text at semicolons and hands the pieces to the composer registered for the table, which
 * makes the typed rows; registration has to come first.
 */
#include "game/devtools/archives/stream_composer.h"

#include <iterator>

namespace Qel::Test {

// A local static exists from its first use, so other static initialisers may register row types
// through it.
std::map<std::string, StreamComposer::Composer, std::less<>>& StreamComposer::RowTypes() {
  static std::map<std::string, Composer, std::less<>> types;
  return types;
}

std::optional<std::any> StreamComposer::Compose(std::string_view tableName, std::istream& stream) {
  const std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
  return Compose(tableName, text);
}

std::optional<std::any> StreamComposer::Compose(std::string_view tableName, std::string_view text) {
  const auto found = RowTypes().find(std::string(kRowTypePrefix) + std::string(tableName));
  if (found == RowTypes().end()) return std::nullopt;
  std::vector<std::string> values;
  // An empty piece counts as a value: "1;a;" gives "1", "a" and "".
  for (size_t start = 0;;) {
    const size_t end = text.find(';', start);
    values.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return found->second(values);
}

}  // namespace Qel::Test
