#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

/// The player's wording of the language table's row with exactly this English text, or that text when there is none.
/// Of several such rows the last counts, so that the general labels win over a topic's own.
/// A missing row is logged as an error in any other language than English.
std::string Translated(std::string_view english);
/// The same, but nothing when there is no such row. A text that fills a row's placeholders with numbers or clocks
/// ("LEVEL 7" of "LEVEL {0}") is worded as that row, with the same numbers.
std::optional<std::string> FindTranslation(std::string_view english);
/// Whether the text is the row's text with each of its placeholders ("{0}", "{1:D2}") filled in.
bool ReadsAs(std::string_view text, std::string_view row);
/// Every wording of the rows with exactly this English text, the last row's first, since several screens may word
/// it each their own way; or else the one of `FindTranslation`. Empty when there is none.
std::vector<std::string> FindTranslations(std::string_view english);

/// Translates its object's text with a row of the language table: row `id`, or without one the row whose English is the
/// authored text. The authored text stays when there is no such row.
class LanguageLabel : public engine::Component {
 private:
  ENGINE_COMPONENT(LanguageLabel, id);

  void OnCreate() override;

  int id = 0;
};
