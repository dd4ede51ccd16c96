/*
 * Keeps waits and buffs going across runs of the game by storing when they began, not how much is
 * left. On creation, the time since that point is taken from the full length, and `Restart` runs a
 * countdown for the remainder. Ticks and endings go out as UI messages, and for buffs on the bus
 * as well. A buff's end also removes its saved start, so it is not resumed later.
 */
#include "engine/message/bus.h"
#include "game/core/components/call_back_count_down.h"
#include "game/core/utils/corvane_utils.h"
#include "game/core/utils/qel_utils.h"
#include "game/data/save/player.h"
#include "game/data/state/global_data_source.h"
#include "game/data/tables/data_manager.h"
#include "game/ui/framework/ui_base_controller.h"
#include "game/ui/timers/timer_system_manager.h"

namespace {

using corvane::Player;
using Ludra::SendUIMessage;
using Ludra::UIMessageContent;

/// The `UseType` of a level item that is a timed buff.
constexpr int kTimedBuff = 4;

int SecondsSince(int deviceTime) { return Qel::Util::Utils::GetCurrentTimeUnix() - deviceTime; }

/// Replaces `countDown` by one that runs in real time and ticks with the whole seconds left.
void Restart(std::shared_ptr<CallBackCountDown>& countDown, int seconds, std::function<void(int)> onTick,
             std::function<void()> onOver) {
  constexpr float kTickSeconds = 0.2f;
  auto& timers = Ludra::TimerSystemManager::Instance();
  // The old countdown has to leave the group first, or it would keep ticking beside the new one
  // and fire its own ending.
  timers.RemoveTimer(Ludra::TimerGroup::NoScale, countDown);
  countDown = std::make_shared<CallBackCountDown>(
      static_cast<float>(seconds), kTickSeconds,
      engine::Action<float>(nullptr, [onTick](float left) { onTick(static_cast<int>(left)); }),
      engine::Action<>(nullptr, std::move(onOver)));
  timers.AddTimer(Ludra::TimerGroup::NoScale, countDown);
}

}  // namespace

void GlobalDataSource::CreatFreeAndADTimer() {
  constexpr auto kOffer = Tool::DayKey::GetMoney;
  const int uses = Player::Instance().GetDayUse(kOffer);
  if (uses <= 0) {
    freeAndADIsTimer = false;
    return;
  }
  // With a required gap of 300 seconds and the last advert 120 seconds ago, 180 remain. The gap
  // depends on how many adverts were used today.
  const int wait =
      Tool::DayTool::GetSpaceTimeByDayKey(kOffer, uses) - SecondsSince(Player::Instance().GetAdsDayTime(kOffer));
  if (wait <= 0) return;

  const auto onTick = [](int left) {
    SendUIMessage(UIMessageContent::UpdateFreeAndADText, corvane::Utils::ParseTimeSeconds(left, true));
  };
  Restart(freeMoneyCountDown, wait, onTick, [this] {
    freeAndADIsTimer = false;
    SendUIMessage(UIMessageContent::FreeAndADTimerOver);
  });
  freeAndADIsTimer = true;
}

int GlobalDataSource::FreeAndADRemainingTime() const {
  return freeMoneyCountDown ? static_cast<int>(freeMoneyCountDown->timeLength - freeMoneyCountDown->passTime) : 0;
}

void GlobalDataSource::ApplyLevelItemBuff(int levelItemBuffID) {
  const int now = Qel::Util::Utils::GetCurrentTimeUnix();
  // The saved start and the new countdown share one reading of the clock, so a later resume counts
  // from the same moment.
  Player::Instance().Add_BuffOpenDictionaries(levelItemBuffID, now);
  CreatLevelItemBuffTimer(levelItemBuffID, now);
}

void GlobalDataSource::CreatbuffTimer() {
  for (const auto& [buffID, start] : Player::Instance().BuffOpenDictionaries()) CreatLevelItemBuffTimer(buffID, start);
}

void GlobalDataSource::CreatLevelItemBuffTimer(int levelItemBuffID, int recordPoint) {
  const corvane::LevelItemDefine* buff = Tables().GetLevelItemByID(levelItemBuffID);
  if (!buff || buff->UseType != kTimedBuff) return;
  // `itemParam1` is the buff's length in seconds: 1800 with a start 600 seconds ago leaves 1200. A
  // buff that ran out while the game was closed gets no countdown.
  const int secondsLeft = buff->itemParam1 - SecondsSince(recordPoint);
  if (secondsLeft <= 0) return;

  const int buffedItem = buff->itemType;
  buffedItems.insert(buffedItem);
  const auto onTick = [=](int left) {
    const std::string text = corvane::Utils::ParseTimeMinuteAndSeconds(left);
    SendUIMessage(UIMessageContent::BuffTimer, levelItemBuffID, text);
    engine::Bus::Broadcast("UpdateinfiniteBuffBgTimer", buffedItem, text);
  };
  // Countdowns are kept by buff id, so applying the same buff again replaces its countdown instead
  // of adding a second.
  Restart(buffCountDowns[levelItemBuffID], secondsLeft, onTick,
          [=, this] { EndLevelItemBuff(levelItemBuffID, buffedItem); });
}

void GlobalDataSource::EndLevelItemBuff(int levelItemBuffID, int buffedItem) {
  // Both messages go out before the buff is forgotten, so a listener that asks at once still finds
  // `HasLevelItemBuff` true.
  SendUIMessage(UIMessageContent::BuffTimerOver, levelItemBuffID);
  engine::Bus::Broadcast("InfiniteBuffBgTimerEnd)", buffedItem);
  buffCountDowns.erase(levelItemBuffID);
  Player::Instance().Remove_BuffOpenDictionaries(levelItemBuffID);
  buffedItems.erase(buffedItem);
}
