#include "game/core/splash/boot_wording.h"

#include <gtest/gtest.h>

namespace {

using engine::Language;

TEST(BootWording, SpeaksTheShippedLanguagesOnly) {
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

}  // namespace
