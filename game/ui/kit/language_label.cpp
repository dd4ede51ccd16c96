#include "game/ui/kit/language_label.h"

#include <ranges>

#include "engine/scene/registration.h"
#include "engine/widget/text.h"
#include "game/core/global.h"
#include "game/data/tables/data_manager.h"

ENGINE_REGISTER(LanguageLabel);

std::string Translated(std::string_view english) {
  if (!english.empty() && DataManager::Instance().csvData) {
    for (const corvane::LanguageDefine& row : Tables().Language | std::views::reverse) {
      if (row.en == english) return Global::GetLanguage(row.id, english);
    }
  }
  return std::string(english);
}

void LanguageLabel::OnCreate() {
  std::string& text = Get<engine::Text>()->text;
  text = id == 0 ? Translated(text) : Global::GetLanguage(id, text);
}
