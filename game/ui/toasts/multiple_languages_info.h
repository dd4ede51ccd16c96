#pragma once

#include <map>
#include <string_view>

#include "engine/platform/language.h"

/// The texts of the rating prompt.
struct LanguageInfoNewVersion {
  std::string_view inviteLanguage, toEvaluate, laterHints, giveHints, rateOnStore, goStore, acknowledgments,
      congratulation, equip, watchingVideo, adsPreparing, watchVideoGetAdvancedWeapons, watchingVideoRewards;
};

/// The texts of the question whether the player likes the game.
struct LanguageInfo {
  std::string_view inviteLanguage, toEvaluate, laterHints, giveHints;
};

/// Prompts in the device's language, which need no tables. A language without a translation has no entry.
struct MultipleLanguagesInfo {
  static const std::map<engine::Language, LanguageInfoNewVersion> languageDic;
  static const std::map<engine::Language, LanguageInfo> languageDicNewVersion;
};
