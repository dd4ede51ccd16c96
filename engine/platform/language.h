#pragma once

#include <string_view>

namespace engine {

enum class Language {
  English,
  Arabic,
  Bulgarian,
  Catalan,
  Chinese,
  ChineseSimplified,
  ChineseTraditional,
  Czech,
  Danish,
  Dutch,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hindi,
  Hungarian,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  Slovak,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  Unknown
};

/// The language of a locale name such as "pt_BR.UTF-8".
Language LanguageOfLocale(std::string_view locale);
/// The enumerator's name.
std::string_view LanguageName(Language language);

}  // namespace engine
