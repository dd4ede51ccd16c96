#include "game/ui/kit/language_label.h"

#include <algorithm>
#include <cctype>
#include <ranges>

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

/// A copy of a live object brings its text in the player's language already.
bool IsATranslation(std::string_view text) {
  return std::ranges::any_of(
      Tables().Language, [&](const corvane::LanguageDefine& row) { return Global::GetLanguage(row.id, "") == text; });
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
  return std::nullopt;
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
