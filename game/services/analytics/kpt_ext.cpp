/*
 * Turns moments of play, such as adverts shown, levels started and ended, weapons gained and days
 * counted, into named analytics events with text parameters. Event names are built from patterns,
 * and the parameters travel as a `TextMap` through `Send` to `TessroProxy`; level starts and ends
 * are also reported to it as missions. `SendAdvert` sends each advert twice, while
 * `SendLevelResult` chooses between a level's own event name and a shared one. Nothing is stored
 * here: the current level, the highest level and the test group are read when an event needs them.
 */
#include "game/services/analytics/kpt_ext.h"

#include "engine/base/enum_names.h"
#include "engine/base/format.h"
#include "engine/platform/preferences.h"
#include "game/core/global.h"
#include "game/core/local_data/player_proxy.h"
#include "game/data/features/contrast_test.h"
#include "game/services/bridge/tessro_proxy.h"

namespace corvane {
namespace {

using com::tessro::TessroProxy;
using com::tessro::TextMap;
using engine::Format;
using engine::ToText;

/// Later levels and days share one event name each.
constexpr int kLastClassifiedLevel = 10030;
constexpr int kLastCountedDay = 7;

void Send(const std::string& name, const TextMap& parameters) { TessroProxy::LogEvent(name, parameters); }

// Reads the stored group at every call, so a change shows in the next event.
std::string GroupId() { return ToText(engine::Preferences::GetInt(ContrastTest::CONTRAST_TEST_KEY())); }

/// Once under the name that all adverts of the format share, and once under the placement's own.
void SendAdvert(const std::string& sharedName, std::string_view ownPattern, const std::string& type,
                TextMap parameters) {
  parameters["groupID"] = GroupId();
  parameters["TYPE"] = type;
  Send(sharedName, parameters);
  // The second event's name already holds the type, so the parameter is taken out first; the group
  // and the caller's parameters go with both.
  parameters.erase("TYPE");
  Send(Format(ownPattern, type), parameters);
}

void SendLevelResult(std::string_view pattern, const std::string& unclassifiedName, int level, TextMap parameters) {
  // Level 10030 still gives `PassLevel_10030`. Level 10031 gives `PassLevel_NoClassification` and
  // has to carry its number as `levelID`, since the name no longer tells it.
  if (level <= kLastClassifiedLevel) return Send(Format(pattern, level), parameters);
  parameters["levelID"] = ToText(level);
  Send(unclassifiedName, parameters);
}

}  // namespace

void KPTExt::LogRewardedAd(std::string_view tag, RewardedAdType rType) {
  SendAdvert("EVT_REWARDEDAD_SUCCESS", "EVT_RWD_{0}", engine::EnumName(rType),
             {{"LEVEL", ToText(Global::currLevel())}});
}

void KPTExt::LogInterstitialAd(InterstitialAdType rType) {
  SendAdvert("EVT_INT_AD", "EVT_INT_{0}", engine::EnumName(rType), {});
}

void KPTExt::LogLevel(int levelIndex) { TessroProxy::LogLevel(levelIndex); }

void KPTExt::LogLevelStart(int levelId) {
  // Level 12 becomes `00012` in the mission report, in the event's parameter and in
  // `lvl_00012_enter`, so the three can be matched.
  const std::string level = FormatLevel(levelId);
  TessroProxy::LogMissionBegin(level);
  Send("EventLevelStart", {{"Level", level}});
  Send(Format("lvl_{0}_enter", level), {{"groupID", GroupId()}});
}

void KPTExt::LogLevelEnd(int levelId, bool success) {
  const std::string level = FormatLevel(levelId);
  if (success) {
    TessroProxy::LogMissionCompleted(level);
  } else {
    TessroProxy::LogMissionFailed(level, "fail");
    // Only a failure gets an event named after its level; a completed level is told by the mission
    // report and by `Success` below.
    const int maxLevel = Qel::Data::PlayerProxy::Instance().maxlevel();
    Send(Format("lvl_{0}_failed", level), {{"maxLevelID", ToText(maxLevel)}, {"groupID", GroupId()}});
  }
  Send("EventLevelEnd", {{"Success", ToText(success)}, {"Level", level}});
}

void KPTExt::LogLevelReplay(int levelID) { Send("lvl_Replay", {{"LEVEL", FormatLevel(levelID)}}); }

void KPTExt::PassLevelEvent(int levelID, const std::string& evaluate, int weaponID, const std::string& hitSequence) {
  SendLevelResult("PassLevel_{0}", "PassLevel_NoClassification", levelID,
                  {{"evaluate", evaluate}, {"weaponID", ToText(weaponID)}, {"hitSequence", hitSequence}});
}

void KPTExt::PassLevelFailEvent(int levelID, int weaponID, const std::string& hitSequence) {
  SendLevelResult("PassLevelFail_{0}", "PassLevelFail_NoClassification", levelID,
                  {{"weaponID", ToText(weaponID)}, {"hitSequence", hitSequence}});
}

void KPTExt::GetWeaponEvent(int weaponID, int levelID, const std::string& getChannel) {
  Send(Format("GetWeapon_{0}", weaponID), {{"levelID", ToText(levelID)}, {"getChannel", getChannel}});
}

void KPTExt::SendDayCounterEvent(const std::string& title, const std::string& count, int dayCount) {
  // Day 7 ends the name in `_7`, and day 8 or day 20 in `_>7`: the pattern adds the sign and
  // `std::min` holds the number at 7.
  const std::string_view pattern = dayCount <= kLastCountedDay ? "dayCounter_{0}_{1}" : "dayCounter_{0}_>{1}";
  TessroProxy::LogEvent(Format(pattern, title, std::min(dayCount, kLastCountedDay)), "count", count);
}

// Level 42 gives `00042`. A negative level takes a fixed prefix instead of padding, so -1 gives
// `0000-1`.
std::string KPTExt::FormatLevel(int lv) { return Format(lv < 0 ? "0000{0}" : "{0:D5}", lv); }

}  // namespace corvane
