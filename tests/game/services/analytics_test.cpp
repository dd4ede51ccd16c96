/*
 * Calls each analytics helper and compares the SDK calls it makes with the exact list expected,
 * including their order and arguments. The test group and current level are set first because
 * several events carry them.
 */
#include <gmock/gmock.h>

#include "engine/platform/preferences.h"
#include "game/core/global.h"
#include "game/data/features/contrast_test.h"
#include "game/services/analytics/kpt_ext.h"
#include "tests/support/sdk_calls.h"
#include "tests/support/temporary_data_folder.h"

namespace corvane {
namespace {

TEST(Analytics, EachMomentSendsItsEventsInOrder) {
  const TemporaryDataFolder folder;
  engine::Preferences::SetInt(ContrastTest::CONTRAST_TEST_KEY(), 4);
  Global::SetCurrLevel(12);
  // Level numbers are padded to five digits in most events, so 12 becomes 00012 and 12345 stays as
  // it is, but LEVEL in the advert event is plain. Days above 7 share one event, so day 7 keeps
  // its number and day 8 becomes >7. The lambdas capture nothing, which lets them convert to plain
  // function pointers.
  const struct {
    void (*report)();
    std::vector<std::string> expected;
  } cases[] = {
      {[] { KPTExt::LogRewardedAd(KPTExt::REWARDEDAD_TAG_HP, RewardedAdType::IN_BATTLE); },
       {"logEvent(EVT_REWARDEDAD_SUCCESS, {LEVEL=12, groupID=4, TYPE=IN_BATTLE})",
        "logEvent(EVT_RWD_IN_BATTLE, {LEVEL=12, groupID=4})"}},
      {[] { KPTExt::LogLevelStart(12); },
       {"logMissionBegin(00012)", "logEvent(EventLevelStart, {Level=00012})",
        "logEvent(lvl_00012_enter, {groupID=4})"}},
      {[] { KPTExt::LogLevelEnd(12345, true); },
       {"logMissionCompleted(12345)", "logEvent(EventLevelEnd, {Success=True, Level=12345})"}},
      {[] { KPTExt::LogLevelEnd(7, false); },
       {"logMissionFailed(00007, fail)", "logEvent(lvl_00007_failed, {maxLevelID=0, groupID=4})",
        "logEvent(EventLevelEnd, {Success=False, Level=00007})"}},
      {[] { KPTExt::PassLevelEvent(10030, "Gold", 2, "5_0"); },
       {"logEvent(PassLevel_10030, {evaluate=Gold, weaponID=2, hitSequence=5_0})"}},
      {[] { KPTExt::PassLevelFailEvent(10031, 2, "0"); },
       {"logEvent(PassLevelFail_NoClassification, {weaponID=2, hitSequence=0, levelID=10031})"}},
      {[] { KPTExt::SendDayCounterEvent("GetCrown", "3", 7); }, {"logEvent(dayCounter_GetCrown_7, count, 3)"}},
      {[] { KPTExt::SendDayCounterEvent("GetCrown", "3", 8); }, {"logEvent(dayCounter_GetCrown_>7, count, 3)"}},
  };
  // Created after the setup above, and emptied by Take after each case, so a list holds the calls
  // of one report and an extra call fails the comparison.
  SdkCalls sdk;
  for (const auto& c : cases) {
    c.report();
    EXPECT_EQ(sdk.Take(), c.expected);
  }
}

}  // namespace
}  // namespace corvane
