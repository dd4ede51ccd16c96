/*
 * Checks the few words that are available before the translation tables are loaded, first directly
 * and then through the general translation functions.
 */
#include "game/core/splash/boot_wording.h"

#include <gtest/gtest.h>

#include "engine/platform/device.h"
#include "game/data/tables/data_manager.h"
#include "game/ui/kit/language_label.h"

namespace {

using engine::Language;

TEST(BootWording, SpeaksTheShippedLanguagesOnly) {
  // Both Chinese settings find a wording. English, French and a spelling in other letter case give
  // no value, which leaves the choice of a substitute to the caller.
  const struct {
    std::string_view english;
    Language language;
    std::optional<std::string_view> wording;
  } cases[] = {
      {"PLAY", Language::German, "SPIELEN"},
      {"LOADING...", Language::Spanish, "CARGANDO..."},
      {"TARGET SHOOTING", Language::ChineseSimplified, "靶场射击"},
      {"QUIT", Language::Chinese, "退出"},
      {"PLAY", Language::English, std::nullopt},
      {"PLAY", Language::French, std::nullopt},
      {"play", Language::German, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(BootWording(c.english, c.language), c.wording) << c.english;
}

TEST(BootWording, StandsInForTheTablesUntilTheyAreLoaded) {
  // Takes the shared tables away to recreate the moment before loading. The tables and the device
  // language are put back at the end, as later tests in the same process may use them.
  auto tables = std::exchange(DataManager::Instance().csvData, nullptr);
  const Language before = std::exchange(engine::Device::Facts().language, Language::German);
  EXPECT_EQ(Translated("LOADING..."), "LÄDT...");
  // A word without a boot wording gives no value and must not reach for the absent tables.
  EXPECT_EQ(FindTranslation("Kestrel"), std::nullopt);
  engine::Device::Facts().language = before;
  DataManager::Instance().csvData = std::move(tables);
}

}  // namespace
