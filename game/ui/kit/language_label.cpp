#include "game/ui/kit/language_label.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <ranges>
#include <vector>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "engine/scene/registration.h"
#include "engine/widget/text.h"
#include "game/core/global.h"
#include "game/core/splash/boot_wording.h"
#include "game/data/tables/data_manager.h"

ENGINE_REGISTER(LanguageLabel);

namespace {

/// Numbers, signs, multipliers ("x3") and placeholders read the same in every language.
bool HasWords(std::string_view text) {
  return std::ranges::adjacent_find(
             text, [](unsigned char a, unsigned char b) { return std::isalpha(a) && std::isalpha(b); }) != text.end();
}

/// What a number, a count or a clock is written with in every language.
bool IsNumber(std::string_view value) {
  return std::ranges::any_of(value, [](unsigned char c) { return std::isdigit(c); }) &&
         std::ranges::all_of(value, [](unsigned char c) { return std::isdigit(c) || std::strchr(" +-.,:%/x", c); });
}

/// A row's text split at its placeholders ("{0}", "{1:D2}"): the fixed words around them, and their numbers.
struct Pattern {
  std::vector<std::string_view> words;  // One more than there are placeholders.
  std::vector<int> numbers;
};

Pattern PatternOf(std::string_view row) {
  Pattern pattern;
  for (size_t brace; (brace = row.find('{')) != std::string_view::npos;) {
    const size_t close = row.find('}', brace);
    const std::string_view inside = row.substr(brace + 1, close - brace - 1);
    const auto number =
        close == std::string_view::npos ? std::nullopt : engine::ParseInt(inside.substr(0, inside.find(':')));
    if (!number) break;
    pattern.words.push_back(row.substr(0, brace));
    pattern.numbers.push_back(*number);
    row.remove_prefix(close + 1);
  }
  pattern.words.push_back(row);
  return pattern;
}

/// The texts that fill a row's placeholders to give `text`, by the placeholders' numbers; nothing when the row does
/// not read so. Each filling is the shortest that lets the rest of the row follow.
std::optional<std::map<int, std::string>> Fillings(std::string_view row, std::string_view text) {
  const Pattern pattern = PatternOf(row);
  const size_t count = pattern.numbers.size();
  if (count == 0 || !text.starts_with(pattern.words.front())) return std::nullopt;
  std::map<int, std::string> fillings;
  size_t at = pattern.words.front().size();
  for (size_t i = 1; i <= count; ++i) {
    const std::string_view words = pattern.words[i];
    size_t end = std::string_view::npos;
    if (i == count) {
      if (text.ends_with(words) && text.size() - words.size() > at) end = text.size() - words.size();
    } else if (!words.empty()) {  // Two placeholders side by side cannot be told apart.
      end = text.find(words, at + 1);
    }
    if (end == std::string_view::npos) return std::nullopt;
    fillings[pattern.numbers[i - 1]] = std::string(text.substr(at, end - at));
    at = end + words.size();
  }
  return fillings;
}

/// The row with its placeholders replaced by these fillings.
std::string Filled(std::string_view row, const std::map<int, std::string>& fillings) {
  const Pattern pattern = PatternOf(row);
  std::string text(pattern.words.front());
  for (size_t i = 0; i < pattern.numbers.size(); ++i) {
    const auto filling = fillings.find(pattern.numbers[i]);
    text += filling != fillings.end() ? filling->second : std::string();
    text += pattern.words[i + 1];
  }
  return text;
}

/// A text that code put together from a row with placeholders, in the player's words. Each filling is a number or a
/// clock, which stays as it is, or a shorter text that has a translation of its own ("Task complete: Win level 5").
std::optional<std::string> FindComposedTranslation(std::string_view english) {
  for (const corvane::LanguageDefine& row : Tables().Language | std::views::reverse) {
    const size_t brace = row.en.find('{');
    if (brace == std::string::npos || !english.starts_with(std::string_view(row.en).substr(0, brace))) continue;
    auto fillings = Fillings(row.en, english);
    const auto translate = [&](auto& filling) {
      if (IsNumber(filling.second)) return true;
      auto wording = filling.second.size() < english.size() ? FindTranslation(filling.second) : std::nullopt;
      if (!wording) return false;
      filling.second = *std::move(wording);
      return true;
    };
    if (fillings && std::ranges::all_of(*fillings, translate))
      return Filled(Global::GetLanguage(row.id, row.en), *fillings);
  }
  return std::nullopt;
}

/// A copy of a live object brings its text in the player's language already, perhaps filled in by code.
bool IsATranslation(std::string_view text) {
  return std::ranges::any_of(Tables().Language, [&](const corvane::LanguageDefine& row) {
    const std::string translation = Global::GetLanguage(row.id, "");
    return translation == text || (engine::Contains(translation, "{") && Fillings(translation, text));
  });
}

}  // namespace

std::optional<std::string> FindTranslation(std::string_view english) {
  if (english.empty()) return std::nullopt;
  if (!DataManager::Instance().csvData) {
    // The splash screen comes before the tables, with its own few words.
    const auto early = BootWording(english, engine::Device::SystemLanguage());
    return early ? std::optional<std::string>(*early) : std::nullopt;
  }
  for (const corvane::LanguageDefine& row : Tables().Language | std::views::reverse) {
    if (row.en == english) return Global::GetLanguage(row.id, english);
  }
  return FindComposedTranslation(english);
}

bool ReadsAs(std::string_view text, std::string_view row) { return Fillings(row, text).has_value(); }

std::vector<std::string> FindTranslations(std::string_view english) {
  std::vector<std::string> wordings;
  if (DataManager::Instance().csvData) {
    for (const corvane::LanguageDefine& row : Tables().Language | std::views::reverse) {
      std::string wording = row.en == english ? Global::GetLanguage(row.id, english) : std::string();
      if (!wording.empty() && std::ranges::find(wordings, wording) == wordings.end())
        wordings.push_back(std::move(wording));
    }
  }
  if (wordings.empty()) {
    if (auto found = FindTranslation(english)) wordings.push_back(*std::move(found));
  }
  return wordings;
}

namespace {

bool IsUntranslated(std::string_view english) {
  return DataManager::Instance().csvData && engine::Device::SystemLanguage() != engine::Language::English &&
         HasWords(english) && !IsATranslation(english);
}

}  // namespace

std::string Translated(std::string_view english) {
  if (auto found = FindTranslation(english)) return *std::move(found);
  // A missing row shows English to everybody else: say so, so that no screen ships half translated.
  if (IsUntranslated(english)) engine::LogError("The label \"{}\" has no row in the language table", english);
  return std::string(english);
}

void LanguageLabel::OnCreate() {
  std::string& text = Get<engine::Text>()->text;
  if (id != 0) {
    text = Global::GetLanguage(id, text);
  } else if (auto found = FindTranslation(text)) {
    text = *std::move(found);
  } else if (IsUntranslated(text)) {
    // Only a warning: a copy of a live label brings the text that code gave it, a name or a count.
    engine::LogWarning("The label \"{}\" of {} has no row in the language table", text, Describe());
  }
}
