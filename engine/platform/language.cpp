/*
 * Maps the system's locale names to the Language enumeration, and enumerators to their names, both
 * by a linear search of one constant table. Chinese is settled by rules before the search, since
 * its script hangs on the region.
 */
#include "engine/platform/language.h"

#include "engine/base/format.h"

namespace engine {
namespace {

// An enumerator without a row here is named "Unknown" and cannot be found by its code.
constexpr struct {
  Language language;
  std::string_view name;
  std::string_view code;
} kLanguages[] = {
    {Language::English, "English", "en"},
    {Language::Arabic, "Arabic", "ar"},
    {Language::Bulgarian, "Bulgarian", "bg"},
    {Language::Catalan, "Catalan", "ca"},
    {Language::Chinese, "Chinese", "zh"},
    {Language::ChineseSimplified, "ChineseSimplified", "zh_CN"},
    {Language::ChineseTraditional, "ChineseTraditional", "zh_TW"},
    {Language::Czech, "Czech", "cs"},
    {Language::Danish, "Danish", "da"},
    {Language::Dutch, "Dutch", "nl"},
    {Language::Finnish, "Finnish", "fi"},
    {Language::French, "French", "fr"},
    {Language::German, "German", "de"},
    {Language::Greek, "Greek", "el"},
    {Language::Hebrew, "Hebrew", "he"},
    {Language::Hindi, "Hindi", "hi"},
    {Language::Hungarian, "Hungarian", "hu"},
    {Language::Indonesian, "Indonesian", "id"},
    {Language::Italian, "Italian", "it"},
    {Language::Japanese, "Japanese", "ja"},
    {Language::Korean, "Korean", "ko"},
    {Language::Norwegian, "Norwegian", "nb"},
    {Language::Polish, "Polish", "pl"},
    {Language::Portuguese, "Portuguese", "pt"},
    {Language::Romanian, "Romanian", "ro"},
    {Language::Russian, "Russian", "ru"},
    {Language::Slovak, "Slovak", "sk"},
    {Language::Spanish, "Spanish", "es"},
    {Language::Swedish, "Swedish", "sv"},
    {Language::Thai, "Thai", "th"},
    {Language::Turkish, "Turkish", "tr"},
    {Language::Ukrainian, "Ukrainian", "uk"},
    {Language::Vietnamese, "Vietnamese", "vi"},
};

}  // namespace

Language LanguageOfLocale(std::string_view locale) {
  // Keeps what precedes the first separator: "pt_BR.UTF-8" gives "pt", and "C.UTF-8" gives "C",
  // which counts as English like an empty locale.
  const std::string_view code = locale.substr(0, locale.find_first_of("_-.@:"));
  if (code.empty() || code == "C" || code == "POSIX") return Language::English;
  if (code == "zh") {
    for (const std::string_view region : {"TW", "HK", "MO", "Hant"}) {
      // Only the first entry of a list counts: "zh_CN:zh_TW" is cut to "zh_CN" and gives
      // Simplified, while "zh_HK.UTF-8" gives Traditional.
      if (Contains(locale.substr(0, locale.find(':')), region)) return Language::ChineseTraditional;
    }
    return Language::ChineseSimplified;
  }
  for (const auto& entry : kLanguages) {
    if (entry.code == code) return entry.language;
  }
  return Language::Unknown;
}

std::string_view LanguageName(Language language) {
  for (const auto& entry : kLanguages) {
    if (entry.language == language) return entry.name;
  }
  // Reached for Language::Unknown, which has no row.
  return "Unknown";
}

}  // namespace engine
