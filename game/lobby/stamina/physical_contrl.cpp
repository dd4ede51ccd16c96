/*
 * Stamina lives in static fields that callers read and change through static functions, while one
 * component on the object tagged Global moves it on frame by frame. On creation it adds the points
 * earned since the stored stamp; after that a coroutine adds one per interval and writes save and
 * stamp together. OnFrame restarts that coroutine when needed and sends the current values to the
 * listening panels.
 */
#include "game/lobby/stamina/physical_contrl.h"

#include "engine/base/format.h"
#include "engine/platform/preferences.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scenes.h"
#include "game/core/global.h"
#include "game/core/utils/corvane_utils.h"
#include "game/core/utils/qel_utils.h"
#include "game/data/features/contrast_test.h"
#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"

using corvane::Player;
using engine::Preferences;

namespace {

constexpr int kFull = Global::physicalStandard;
constexpr int kSecondsPerPoint = 1800;
constexpr int kStaminaTalent = 4;
constexpr int s_recordFrameInterval = 3600;

int Now() { return Qel::Util::Utils::GetCurrentTimeUnix(); }

}  // namespace

PhysicalContrl& PhysicalContrl::Keeper() { return *engine::Scenes::FindTagged("Global")->GetOrAdd<PhysicalContrl>(); }

bool PhysicalContrl::AdmitsOrOffersRefill() {
  Keeper();
  // An open ranking lets the player in even at zero stamina, which is why SpendOne stops at zero.
  if (physicalVaule > 0 || corvane::ContrastTest::IsOpenRanking()) return true;
  engine::Spawn("UnPack/PhysicalVauleCountDownNew");
  return false;
}

void PhysicalContrl::SpendOne() {
  Keeper();
  const int caughtUp = std::max(physicalVaule - Player::Instance().Hp(), 0);
  // From full, the wait for the next point starts now. Below full, the stamp advances only by the
  // intervals now being written to the save, so a partly elapsed wait is kept: saved 3, counted 5,
  // interval 1800 gives a stamp 3600 seconds later and a save of 4.
  SetStamp(physicalVaule >= kFull ? Now() : preTimeStamp + caughtUp * intervals());
  physicalVaule = std::max(physicalVaule - 1, 0);
  Player::Instance().SetHp(physicalVaule);
}

void PhysicalContrl::Refill() {
  physicalVaule = kFull;
  Player::Instance().SetHp(kFull);
  SetStamp(Now());
}

int PhysicalContrl::intervals() {
  const corvane::TalentDefine* talent =
      corvane::ContrastTest::AddDungeonExpedition() ? Tables().GetTalentByID(kStaminaTalent) : nullptr;
  const int percentSaved = talent ? Player::Instance().GetTalentSkills(kStaminaTalent) * talent->increaseParam : 0;
  // A talent total of 50 percent gives 900 seconds. The minimum of 1 keeps the divisions by this
  // value valid.
  return std::max(engine::CeilToInt((1 + percentSaved * -0.01f) * kSecondsPerPoint), 1);
}

// A clock that was set back takes nothing away.
int PhysicalContrl::SecondsSinceStamp() { return std::max(Now() - preTimeStamp, 0); }

void PhysicalContrl::SetStamp(int unixSeconds) {
  preTimeStamp = unixSeconds;
  Preferences::SetInt(Global::timeStampChange, unixSeconds);
}

void PhysicalContrl::OnCreate() {
  SetStamp(Preferences::GetInt(Global::timeStampChange, Now()));
  // Whole intervals only; the remainder is not lost, because the stamp stays where it was.
  physicalVaule = Player::Instance().Hp() + SecondsSinceStamp() / intervals();
  if (physicalVaule >= kFull) Refill();
}

void PhysicalContrl::OnFrame() {
  SetPhysicalVaule();
  OnChange(physicalVaule, countDown_text, physicalVaule < kFull);
  // The counter starts at 0, so the first frame already reports the day.
  if (--s_counter > 0) return;
  s_counter = s_recordFrameInterval;
  Player::Instance().NewDayCounter(corvane::Utils::timestampDay());
}

void PhysicalContrl::SetPhysicalVaule() {
  // With 4000 seconds since the stamp and an interval of 1800, 400 have run and 1400 remain.
  if (!isCountDown && physicalVaule < kFull) Start(CountDown(intervals() - SecondsSinceStamp() % intervals()));
}

engine::Routine PhysicalContrl::CountDown(int seconds) {
  isCountDown = true;
  do {
    // A refill during the wait ends this loop early; the cap below then keeps the value at full.
    for (; seconds > 0 && physicalVaule < kFull; --seconds) {
      countDown_text = engine::Format("{0:D2}:{1:D2}", seconds / 60, seconds % 60);
      co_await engine::Seconds(1);
    }
    physicalVaule = std::min(physicalVaule + 1, kFull);
    SetStamp(Now());
    Player::Instance().SetHp(physicalVaule);
    seconds = intervals();
  } while (physicalVaule < kFull);
  // Lets OnFrame start a new countdown after the next point is spent.
  isCountDown = false;
}
