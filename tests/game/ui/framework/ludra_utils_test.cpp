/*
 * Checks time and number formatting, the distance curve of MotionModel and the typing of
 * AnimationText. The typing tests spawn a small scroll view and step frames, counting how often
 * the finish callback runs.
 */
#include "game/ui/framework/ludra_utils.h"

#include <gtest/gtest.h>

#include "engine/scene/object_template.h"
#include "engine/widget/text.h"
#include "game/ui/framework/animation_text.h"
#include "game/ui/framework/motion_model.h"
#include "tests/support/frames.h"

namespace Ludra {
namespace {

TEST(FrameworkUtils, WritesTimesAndCarriesARoundedFraction) {
  EXPECT_EQ(Utils::TimeFormat(3661), "01:01:01");
  EXPECT_EQ(Utils::KeepTwoDecimalPlaces(2.995f, false), "3.00");
  // The flag cuts the third decimal off; without it the value is rounded, which here carries into
  // the whole number.
  EXPECT_EQ(Utils::KeepTwoDecimalPlaces(2.995f, true), "2.99");
  EXPECT_EQ(Utils::KeepTwoDecimalPlaces(1.07f, true), "1.07");
}

TEST(MotionModel, ArrivesJustInTimeAndStays) {
  MotionModel model(100, 2);
  model.CreatModel(40, 1);
  // The first second covers 40. The rest fits a start at speed 40 with an acceleration of 40:
  // after half a second 40 + 20 + 5 = 65, after a full one 40 + 40 + 20 = 100.
  for (const auto [time, distance] : {std::pair{1.0f, 40}, {1.5f, 65}, {2, 100}, {9, 100}}) {
    EXPECT_FLOAT_EQ(model.GetMoveDistance(time), distance);
  }
}

TEST(AnimationText, TypesWholeCharactersAndFinishesOnce) {
  const auto box =
      engine::SpawnFromText("{ScrollView: {content: Words}, AnimationText: {}, /Words: {rect: fill, Text: {}}}");
  int finishes = 0;
  box->Get<AnimationText>()->ShowText("狩猎!", 0.04f, {nullptr, [&] { ++finishes; }});
  // The Chinese characters take several bytes each, so typing must step by character, or a
  // half-written one would show.
  RunFrames(3);
  EXPECT_EQ(box->Child("Words")->Get<engine::Text>()->text, "狩猎");
  RunFrames(10);
  EXPECT_EQ(finishes, 1);
}

// An empty text finishes at once, and does not by itself end the typing of another.
TEST(AnimationText, AnEmptyTextFinishesAtOnce) {
  const auto box =
      engine::SpawnFromText("{ScrollView: {content: Words}, AnimationText: {}, /Words: {rect: fill, Text: {}}}");
  const auto typer = box->Get<AnimationText>();
  int finishes = 0;
  for (const bool typing : {false, true}) {
    // This text has no callback, so both finishes counted below come from the empty one.
    if (typing) typer->ShowText("狩猎!", 0.04f, {});
    typer->ShowText("", 0.04f, {nullptr, [&] { ++finishes; }});
    EXPECT_EQ(typer->Dialoging(), typing);
  }
  EXPECT_EQ(finishes, 2);
}

}  // namespace
}  // namespace Ludra
