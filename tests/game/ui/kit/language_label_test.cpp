/*
 * Checks how texts are translated with the shipped tables loaded and the device language switched
 * per case. FindTranslation gives one wording or none, FindTranslations gives all of them, and
 * ReadsAs tells whether a finished text fits a pattern with numbered gaps. LanguageLabel is judged
 * by the warnings it logs while it is being added to an object.
 */
#include "game/ui/kit/language_label.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "engine/scene/scene_object.h"
#include "engine/widget/text.h"
#include "tests/support/shipped_tables.h"

namespace {

using engine::Language;

class LanguageLabels : public testing::Test {
 protected:
  void SetUp() override { LoadShippedTables(); }
  // The device facts are shared by the whole program, so a language left behind would leak into
  // later tests.
  void TearDown() override { engine::Device::Facts().language = before; }

  void Speak(Language language) { engine::Device::Facts().language = language; }

  /// The warnings that a label with this text logs when it is made.
  std::vector<std::string> WarningsOfALabel(std::string_view text) {
    std::vector<std::string> warnings;
    const engine::LogListener listener([&](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
    });
    const auto label = engine::SceneObject::Create("Label");
    // The text is set before the LanguageLabel is added, since the label looks at it on being
    // made.
    label->Add<engine::Text>()->text = std::string(text);
    label->Add<LanguageLabel>();
    return warnings;
  }

 private:
  // Read when the fixture is constructed, before a test can call Speak.
  Language before = engine::Device::Facts().language;
};

TEST_F(LanguageLabels, ComposedTextsAreWordedAsTheRowTheyFillWithNumbers) {
  const struct {
    Language language;
    std::string_view english;
    std::optional<std::string_view> wording;
  } cases[] = {
      {Language::German, "WEAPONS", "WAFFEN"},
      {Language::German, "HUNT 07", "JAGD 07"},
      {Language::Spanish, "HUNT 7", "CAZA 7"},
      {Language::ChineseSimplified, "LEVEL 12", "第12关"},
      {Language::German, "LEVEL 1 CLEARED", "LEVEL 1 GESCHAFFT"},
      {Language::German, "Pass level 4 first", "Schaffe zuerst Level 4"},
      {Language::German, "7min 10s", "7 Min. 10 Sek."},
      {Language::Spanish, "CLAIM x3", "COBRAR x3"},
      // Words are no number, and the fixed words must all be there.
      {Language::German, "Pass level four first", std::nullopt},
      {Language::German, "LEVEL x", std::nullopt},
      {Language::German, "LEVEL ", std::nullopt},
      {Language::German, "HUNT 7 NOW", std::nullopt},
  };
  for (const auto& c : cases) {
    Speak(c.language);
    EXPECT_EQ(FindTranslation(c.english), c.wording) << c.english;
  }
}

TEST_F(LanguageLabels, EveryScreensWordingOfTheSameWordsIsFound) {
  Speak(Language::German);
  const std::vector<std::string> wordings = FindTranslations("EQUIPPED");
  EXPECT_NE(std::ranges::find(wordings, "AUSGERÜSTET"), wordings.end());
  EXPECT_NE(std::ranges::find(wordings, "DABEI"), wordings.end());
  // The gap is filled with words that are translated in their turn, not with the English ones.
  EXPECT_EQ(FindTranslations("Task complete: Win level 5"),
            std::vector<std::string>{"Aufgabe erfüllt: Gewinne Level 5"});
  EXPECT_TRUE(FindTranslations("Nagelneue Wörter").empty());

  EXPECT_TRUE(ReadsAs("Aufgabe erfüllt: Gewinne Level 5", "Aufgabe erfüllt: {0}"));
  EXPECT_TRUE(ReadsAs("3 Std. 04 Min. 59 Sek.", "{0} Std. {1} Min. {2} Sek."));
  // A gap needs at least one character, so a text that ends where the gap begins does not fit.
  // Below, the minutes are missing, and every fixed part has to be present.
  EXPECT_FALSE(ReadsAs("Aufgabe erfüllt: ", "Aufgabe erfüllt: {0}"));
  EXPECT_FALSE(ReadsAs("3 Std. 59 Sek.", "{0} Std. {1} Min. {2} Sek."));
}

// No English row matches these German texts. They stay quiet because they read as wordings of the
// current language, filled in or not. The last one fits nothing and gives exactly one warning.
TEST_F(LanguageLabels, ACopiedLabelInThePlayersLanguageIsNoMissingRow) {
  Speak(Language::German);
  EXPECT_TRUE(WarningsOfALabel("6 Min. 54 Sek.").empty());
  EXPECT_TRUE(WarningsOfALabel("JAGD 03").empty());
  EXPECT_TRUE(WarningsOfALabel("Gelassenheit +0%\n[Nächste Stufe +3%]").empty());
  EXPECT_EQ(WarningsOfALabel("Nagelneue Wörter").size(), 1);
}

}  // namespace
