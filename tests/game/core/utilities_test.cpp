/*
 * Pins down the results of small helpers for clocks, text, random numbers, geometry, comparison,
 * collections, countdowns and input. Most tests call a helper directly with fixed values, edge
 * cases included, and compare the result. The clock test first sets the wall clock, and the input
 * test feeds finger events frame by frame, because those helpers depend on state outside their
 * arguments.
 */
#include <gmock/gmock.h>

#include "engine/asset/fields.h"
#include "engine/input/input.h"
#include "engine/platform/wall_clock.h"
#include "game/core/common_defines.h"
#include "game/core/components/call_back_count_down.h"
#include "game/core/global.h"
#include "game/core/input/input_manager.h"
#include "game/core/random/net_random.h"
#include "game/core/random/random_generator.h"
#include "game/core/utils/corvane_utils.h"
#include "game/core/utils/deep_compare.h"
#include "game/core/utils/geometry.h"
#include "game/core/utils/orrin_utils.h"
#include "game/core/utils/qel_utils.h"
#include "tests/support/frames.h"

namespace {

using engine::Vec3;
using testing::ElementsAre;

TEST(Clocks, TheDeviceClockIsOffsetByTheZoneAndDaysChangeAtMidnightUtc) {
  constexpr int kDay = 86'400, kZone = 8 * 3600;
  engine::WallClock::SetZoneOffset(kZone);
  // Thirty seconds before midnight UTC, which is 07:59:30 in a zone eight hours ahead. The day
  // number still follows UTC, while the remaining time runs to local midnight: 86,400 - 28,800 +
  // 30 = 57,630 seconds.
  engine::WallClock::Set(20'000 * kDay - 30);
  EXPECT_EQ(corvane::Utils::timestampDay(), 19'999);
  EXPECT_EQ(corvane::Utils::timestamp() - Qel::Util::Utils::GetCurrentTimeUnix(), kZone);
  EXPECT_EQ(Qel::Util::Utils::GetRemainingTimeOfTheDay(), kDay - kZone + 30);
  engine::WallClock::Advance(30);
  EXPECT_EQ(corvane::Utils::timestampDay(), 20'000);
}

TEST(Texts, AreWrittenAndParsed) {
  using corvane::Utils;
  // With the flag false, a time of an hour or more loses its seconds, while a shorter one keeps
  // all three fields; a negative time counts as zero. Amounts are shortened from one million on,
  // in thousands, so 999,999 stays as it is. In the asset name each ".ab" is removed, not just the
  // last, which turns "my.abc.ab" into "myc".
  const std::pair<std::string, std::string> cases[] = {
      {Utils::ParseTimeSeconds(3661, true), "01:01:01"},
      {Utils::ParseTimeSeconds(3661, false), "01:01"},
      {Utils::ParseTimeSeconds(600, false), "00:10:00"},
      {Utils::ParseTimeSeconds(-1, false), "00:00:00"},
      {Utils::ParseTimeMinuteAndSeconds(3725), "62:05"},
      {Global::CurrencyScaleConversion(999'999), "999999"},
      {Global::CurrencyScaleConversion(1'000'000), "1000K"},
      {Global::CurrencyScaleConversion(2'345'678), "2345.678K"},
      {OrrinUtils::getAssetName("x/my.abc.ab"), "myc"},
      {OrrinUtils::findAssetName("a|b|c", '|').value_or("none"), "none"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
  // The two parsers differ on a missing part: this one fills it with zero, the next gives up and
  // returns the zero vector.
  EXPECT_EQ(OrrinUtils::toVec3("1,2"), Vec3(1, 2, 0));
  EXPECT_EQ(Qel::Util::Utils::ToVector3("1,2"), Vec3());
  // The separators here are full-width commas, which are accepted like plain ones.
  EXPECT_EQ(Qel::Util::Utils::ToVector3("1\uFF0C2\uFF0C3"), Vec3(1, 2, 3));
  EXPECT_EQ(Qel::Data::CommonDefines::getMaterial("wood"), EnvMaterials::wood);
  EXPECT_EQ(Qel::Data::CommonDefines::getMaterial("Max"), EnvMaterials::None);
}

TEST(NetRandom, FollowsTheXorshiftSequence) {
  // The first output depends on the seed and on the last state word alone. For seed 1 the shifted
  // term is 1 ^ 2048 = 2049.
  constexpr uint32_t kW = 273326509, kT = 1 ^ (1 << 11);
  EXPECT_EQ(NetRandom(1).NextUInt(), kW ^ (kW >> 19) ^ kT ^ (kT >> 8));
  EXPECT_THROW(NetRandom(1).Next(-1), std::out_of_range);
}

TEST(RandomGenerator, ReadsInARingAndStaysBelowTheTopWhenRoundingReachesIt) {
  RandomGenerator generator;
  generator.Init(50);
  const float first = generator.GetValue();
  // Floats this large are whole numbers, so half of the sums round up to the top.
  constexpr int kLarge = 1 << 23;
  // One value was read above and 49 are read here, so the next read wraps round to the first of
  // the 50. The upper bound is exclusive, which leaves kLarge as the sole allowed result.
  for (int i = 1; i < 50; ++i) EXPECT_EQ(generator.GetRange(kLarge, kLarge + 1), kLarge);
  EXPECT_EQ(generator.GetValue(), first);
}

TEST(Polygon2D, CountsItsRightAndUpperEdgesAsInside) {
  const Qel::Util::Polygon2D square{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
  // A point on the right or upper edge is inside, and one on the left or lower edge is outside.
  const std::pair<engine::Vec2, bool> cases[] = {{{0.5f, 0.5f}, true}, {{1.5f, 0.5f}, false}, {{0.5f, 1}, true},
                                                 {{0.5f, 0}, false},   {{1, 0.5f}, true},     {{0, 0.5f}, false}};
  for (const auto& [point, inside] : cases) EXPECT_EQ(square.PointInPolygon(point), inside) << point.x << point.y;
}

struct Price {
  ENGINE_RECORD(amount, name)
  int amount;
  std::string name;
};
struct Offer {
  ENGINE_RECORD(id, price)
  int id;
  Price price;
};

TEST(DeepCompare, ComparesListedMembers) {
  Offer a{1, {5, "gold"}}, b{1, {5, "gems"}}, c = a;
  // The named member is left out of the comparison: the amounts match, so the differing names do
  // not matter.
  EXPECT_TRUE(DeepCompare::Compare(&a.price, &b.price, "name"));
  // The ids are equal, so the difference is found only by descending into the nested price.
  EXPECT_FALSE(DeepCompare::CompareEx(&a, &b));
  EXPECT_TRUE(DeepCompare::CompareEx(&a, &c));
}

struct Counter {
  int value = 0;
  int clones = 0;
  // Counts up in the copy, so a test can tell a value that went through Clone from one copied
  // plainly.
  Counter Clone() const { return {value, clones + 1}; }
};

TEST(Collections, AreCopiedJoinedAndEmptiedOnlyWhenThere) {
  using Qel::Util::Utils;
  const std::vector<int> numbers{3, 1, 2};
  EXPECT_EQ(Utils::CloneArray(&numbers), numbers);
  EXPECT_FALSE(Utils::CloneArray<int>(nullptr));

  // The reversed comparator makes "b" come first, which shows whether the copy keeps the
  // comparator as well as the entries.
  const std::map<std::string, Counter, std::greater<>> counters{{"a", {1}}, {"b", {2}}};
  const auto copy = Utils::DictionaryDeepCopy(counters);
  EXPECT_EQ(copy.begin()->first, "b") << "the copy keeps the map's order";
  EXPECT_EQ(copy.at("a").value, 1);
  EXPECT_EQ(copy.at("a").clones, 1) << "each value is cloned";

  std::vector<int> joined{9};
  // Appends to what the list already holds, so the 9 stays in front. A null source or a null
  // target changes nothing.
  Utils::IEnumrableToList(&numbers, &joined);
  Utils::IEnumrableToList<std::vector<int>, int>(nullptr, &joined);
  Utils::IEnumrableToList<std::vector<int>, int>(&numbers, nullptr);
  EXPECT_THAT(joined, ElementsAre(9, 3, 1, 2));

  std::array<int, 3> fixed{4, 5, 6};
  std::map<int, int> map{{1, 2}};
  Utils::safeFree(&joined);
  // A fixed array cannot shrink, so its elements are set to zero, whereas the vector and the map
  // become empty.
  Utils::safeClear(&fixed);
  Utils::saftyFree(&map);
  Utils::safeClear<std::vector<int>>(nullptr);
  EXPECT_TRUE(joined.empty() && map.empty());
  EXPECT_THAT(fixed, ElementsAre(0, 0, 0));
}

TEST(CallBackCountDown, ReportsEachTickThenItsEnd) {
  std::vector<std::string> reports;
  const engine::Action<std::string> tick{nullptr, [&](const std::string& text) { reports.push_back(text); }};
  // Quarter seconds are exact in binary, so ten steps make exactly 2.5 seconds without rounding
  // drift. The end action comes once, after the last tick.
  CallBackCountDown timer(2.5f, 1, tick, {nullptr, [&] { reports.push_back("over"); }});
  while (timer.IsNormalWork()) timer.Advance(0.25f);
  EXPECT_THAT(reports, ElementsAre("00:00:02", "00:00:01", "00:00:00", "over"));
}

TEST(InputManager, ReportsOneDragUntilItIsCleared) {
  std::string events;
  Vec3 end;
  const auto input = engine::SceneObject::Create("Input")->Add<Qel::Util::InputManager>();
  input->SetEvent(
      nullptr, [&](Vec3) { events += 's'; }, [&](Vec3) { events += 'd'; },
      [&](Vec3 at) {
        events += 'e';
        end = at;
      });
  const auto drag = [] {
    engine::InputFeed::FingerDown(0, {10, 10});
    // Frames run between the finger events so that press, move and release are not merged into one
    // frame.
    RunFrames();
    engine::InputFeed::FingerMove(0, {30, 40});
    RunFrames();
    engine::InputFeed::FingerUp(0, {30, 40});
    RunFrames(3);
  };
  drag();
  Qel::Util::DragProcessor::ClearAll();
  // Switched on again after clearing, so the silence of the second drag comes from the removed
  // handlers and not from this flag.
  Qel::Util::DragProcessor::IsActivated = true;
  drag();
  EXPECT_EQ(events, "sdde");
  EXPECT_EQ(end, Vec3(30, 40, 0));
}

}  // namespace
