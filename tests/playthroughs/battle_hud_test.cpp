/*
 * Plays battles through the real game and checks what the battle screen shows and what its clocks
 * do. A test enters a level, waits for something on screen or in the battle's state, acts through
 * taps, the back key, the bot or a direct call, and then compares readings taken before and after.
 * Scene names, the shared battle data source and the battle view are the three places the readings
 * come from. Entering the level comes before any reading, and where the bot shoots or aims in a
 * level, most tests first wait for it to be ready. The parameterised suites run one body over
 * several clocks, gauges or orders of pausing.
 */
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/widget/canvas.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/battle/records/player_info.h"
#include "game/battle/view/shoot_view.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/save/player.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/tables/data_manager.h"
#include "game/hud/pause/pause_ctrl.h"
#include "game/hud/waves/target_state_contrl_ui.h"
#include "game/progression/weapons/weapon_sys_battle.h"
#include "game/targets/conditions/condition_manager.h"
#include "game/targets/model/target_manager.h"
#include "game/targets/model/target_object.h"
#include "game/ui/steps/step_working_class.h"
#include "game/ui/system/quit_view.h"
#include "tests/support/playthrough.h"
#include "tools/playtest/battle.h"
#include "tools/playtest/bot/bot.h"

namespace {

using namespace playtest;
using engine::Scenes;

constexpr int kWaveLevel = 4, kTimedLevel = 5;

class BattleHud : public Playthrough {
 protected:
  static float SecondsLeft() { return BattleDataSource::Instance().CurrentBattleTime(); }
  static bool Shows(std::string_view name) { return static_cast<bool>(Scenes::Find(name)); }
  // Returns once the view no longer reports a pause, so a reading taken right after it belongs to
  // a running battle and may already have moved by a little.
  void PauseFor(float seconds) {
    game.Tap("MenuBtn");
    game.RunSeconds(seconds);
    game.Tap("RESUME");
    game.WaitUntil("the battle to go on", [] { return !BattleView().IsPaused(); });
  }

  // Built from the base class's game, which exists by then because bases are constructed before
  // members.
  Bot bot{game};
};

TEST_F(BattleHud, ATimedLevelCountsInFreezesOnPauseWarnsAndEndsOnce) {
  EnterLevel(game, kTimedLevel);
  const int limit = BattlePlayer().initedSecord;
  game.WaitUntil("the count-in", [] { return Shows("CountDownBegan/BG"); }, 20);
  game.RunSeconds(0.5f);
  game.Shot("timed-count-in");
  // Pauses while the count-in is still up. Neither clock may have started by the end, hence the
  // exact comparisons below.
  PauseFor(6);
  EXPECT_EQ(SecondsLeft(), limit);
  EXPECT_EQ(BattleView().elapsedTime, 0);

  // Waits until more than a second has gone, so the shot and the long pause fall while the clock
  // is running.
  game.WaitUntil("the clock to run", [&] { return SecondsLeft() < limit - 1; });
  ASSERT_TRUE(bot.ShootOnce());
  game.WaitUntil("the gold of the hit", [] { return Shows("GoldUIItem(Clone)"); }, 3);
  game.RunSeconds(0.25f);
  game.Shot("timed-gold");
  const float before = SecondsLeft();
  // The pause lasts as long as the whole level, so a clock that ran on behind the menu would have
  // run out by the end of it.
  PauseFor(limit);
  EXPECT_NEAR(SecondsLeft(), before, 1);
  // The time left and the time elapsed are read from different objects and must add up to the
  // limit: with a limit of 60 and 12.5 elapsed, the time left must be within 0.1 of 47.5.
  EXPECT_NEAR(SecondsLeft(), limit - BattleView().elapsedTime, 0.1f);

  game.WaitUntil("the warning", [] { return Qel::Sound::SoundManager::Instance().IsPlaying("SE_WARNING"); }, limit);
  EXPECT_NEAR(SecondsLeft(), 5, 0.2f);
  game.RunSeconds(0.25f);
  game.Shot("timed-warning");
  game.WaitUntil("time to be up", [] { return Shows("CountDownBegan/TimeOut"); });
  game.RunSeconds(0.4f);
  game.Shot("timed-out");
  WaitForResult(game);
  // Read once the result is up but before the button is tapped, so that the difference at the end
  // is what the button paid.
  const int dollars = corvane::Player::Instance().Dollars();
  const int earned = BattleDataSource::Instance().rewardList.at(0).value;
  game.RunSeconds(5);
  game.Shot("timed-result");
  // Two taps must pay once: with 100 dollars and a reward of 30 the test expects 130, and a second
  // payment would make it 160.
  game.TapTwice("PlayAD");
  game.WaitForScene("Game");
  game.RunSeconds(5);
  EXPECT_EQ(corvane::Player::Instance().Dollars(), dollars + earned);
}

// The numbers of the count-in, as they pop in and out, stay clear of the endless bullets' count beside them.
TEST_F(BattleHud, TheCountInStaysClearOfTheBulletCount) {
  // Finds the screen x of a text's left edge (side -1) or right edge (side 1), or nothing if the
  // object or its text is missing or fully transparent. Half the preferred width is scaled by the
  // object's own scale and the canvas's factor: a width of 80 at scale 1.5 and factor 2 gives a
  // half of 120, so a centre at 500 has its right edge at 620.
  const auto edge = [](std::string_view path, float side) {
    const auto object = Scenes::Find(path);
    const auto text = object ? object->Get<engine::Text>() : nullptr;
    if (!text || text->colour.a <= 0) return std::optional<float>();
    const float half = text->PreferredWidth() / 2 * object->LocalScale().x * engine::Canvas::Of(*object)->ScaleFactor();
    return std::optional(engine::ScreenCenter(*object).x + side * half);
  };
  EnterLevel(game, kTimedLevel);
  game.WaitUntil("the count-in", [] { return Shows("CountDownBegan/BG"); }, 20);
  int seen = 0;
  // Samples about 80 times over four seconds, since the numbers change size as they pop and one
  // look could miss the widest moment.
  for (float waited = 0; waited < 4; waited += 0.05f) {
    const std::optional count = edge("BulletPoint/BulletNumberText", -1);
    ASSERT_TRUE(count);
    for (const char* number : {"BG/N3", "BG/N2", "BG/N1", "BG/Go"}) {
      if (const std::optional right = edge(fmt::format("CountDownBegan/{}", number), 1)) {
        EXPECT_LT(*right, *count) << number << " after " << waited << " s";
        // Takes a picture at each sixteenth sighting: the 16th gives count-in-1, the 32nd
        // count-in-2.
        if (++seen % 16 == 0) game.Shot(fmt::format("count-in-{}", seen / 16));
      }
    }
    game.RunSeconds(0.05f);
  }
  // Without this the test would pass if no number were ever found, as nothing would have been
  // compared.
  EXPECT_GT(seen, 40);
}

/// A hunt's clock, and how far it may move over the taps around a pause.
struct HuntClock {
  int hunt;
  // A pointer to member, so that the same test body can read either timer.
  TimerStruct (BattleDataSource::*clock)() const;
  float slack;
};

class AHuntsClock : public BattleHud, public testing::WithParamInterface<HuntClock> {};

TEST_P(AHuntsClock, HoldsBehindThePauseMenu) {
  const auto left = [] { return (BattleDataSource::Instance().*GetParam().clock)(); };
  EnterLevel(game, GetParam().hunt);
  game.Tap("Btn_Enter", 20);
  ASSERT_TRUE(bot.WaitUntilReady());
  // A hunt without this timer would make the comparisons below meaningless.
  ASSERT_TRUE(left().hasTimer);
  game.RunSeconds(1);
  const float before = left().timer;
  // Eight seconds is far beyond either slack, so a clock that runs on behind the menu can't pass.
  PauseFor(8);
  EXPECT_NEAR(left().timer, before, GetParam().slack);
  // A clock that had stopped for good would pass the check above; this one shows that it counts
  // down again.
  game.RunSeconds(2);
  EXPECT_LT(left().timer, before);
}

// The hunt's number becomes the end of the test's name, so the numbers must differ between the
// entries.
INSTANTIATE_TEST_SUITE_P(Hunt, AHuntsClock,
                         testing::Values(HuntClock{10004, &BattleDataSource::LevelTimer, 1},
                                         HuntClock{10008, &BattleDataSource::AlertTimer, 0.02f}),
                         [](const auto& info) { return std::to_string(info.param.hunt); });

/// A gauge of the battle that runs down on the game's clock, the battle that has it, and what the player does to keep
/// it running.
struct BattleGauge {
  std::string_view name;
  float (BattleDataSource::*left)() const;
  void (*enter)(Session& game, Bot& bot);
  // Called again after the pause, so it must work a second time in the same battle.
  void (*use)(Session& game, Bot& bot);
};

// Found by googletest through the namespace of BattleGauge; it prints the name in place of the
// struct's raw bytes.
void PrintTo(const BattleGauge& gauge, std::ostream* out) { *out << gauge.name; }

class ABattleGauge : public BattleHud, public testing::WithParamInterface<BattleGauge> {};

// The back key opens the pause menu even while a finger holds up the aim, and with it the scope and its thermal view.
TEST_P(ABattleGauge, HoldsBehindThePauseMenu) {
  const auto left = [] { return (BattleDataSource::Instance().*GetParam().left)(); };
  GetParam().enter(game, bot);
  GetParam().use(game, bot);
  // Both ends are left out, so the gauge has begun to fall and still has some way to go when the
  // pause comes.
  game.WaitUntil("the gauge to run down", [&] { return left() > 0 && left() < 1; }, 20);
  const float before = left();
  game.PressEscape();
  game.RunSeconds(8);
  ASSERT_TRUE(BattleView().IsPaused());
  EXPECT_NEAR(left(), before, 0.005f);

  // The finger that held the aim, if any, lets go before it taps the menu.
  bot.Fire();
  game.Tap("RESUME");
  game.WaitUntil("the battle to go on", [] { return !BattleView().IsPaused(); });
  // Firing let go of the aim, so the gauge has to be put to use again before it can run on.
  GetParam().use(game, bot);
  // The drop asked for is ten times the tolerance allowed during the pause: from 0.8 the gauge
  // must get below 0.75.
  game.WaitUntil("the gauge to run on", [&] { return left() < before - 0.05f; });
}

// The guide's flag is set after the boot and before the level is entered, so the battle begins
// with it already false. A failed ASSERT_TRUE leaves just this function, not the test that called
// it.
void EnterTheThermalHunt(Session& game, Bot& bot) {
  constexpr int kThermalHunt = 10007;
  game.Boot();
  corvane::Player::Instance().SetGuid(GlobalTypes::GuidType::ThermalGuide, false);
  EnterLevel(game, kThermalHunt);
  game.Tap("Btn_Enter", 20);
  ASSERT_TRUE(bot.WaitUntilReady());
  game.Tap("Infrared");
  // A hand takes a moment between the tap and the aim.
  game.RunSeconds(0.2f);
}

// Aims at the first living target whose type the hunt's conditions ask for, and leaves the aim
// held for the caller. The targets are looked through afresh on each call, so a second call
// doesn't depend on the first one's choice.
void AimAtTheHunted(Session&, Bot& bot) {
  for (const auto& target : TargetManager::Instance()->GetAllTargets()) {
    if (target->IsDead() || !ConditionManager::Instance().CheckIsNeedTarget(target->m_targetData->Type)) continue;
    ASSERT_TRUE(bot.AimAt(target->transCenter->Position()));
    return;
  }
  FAIL() << "no animal of the hunt is about";
}

void TakeASlowMotion(Session& game, Bot& bot) {
  constexpr int kSlowMotion = 4;
  EnterLevel(game, kWaveLevel, {kSlowMotion});
  ASSERT_TRUE(bot.WaitUntilReady());
}

// The slow motion comes in with the level's items and needs nothing from the player to keep
// running, so its use does nothing.
INSTANTIATE_TEST_SUITE_P(Battle, ABattleGauge,
                         testing::Values(BattleGauge{"ThermalBattery", &BattleDataSource::ThermalTime,
                                                     &EnterTheThermalHunt, &AimAtTheHunted},
                                         BattleGauge{"SlowMotion", &BattleDataSource::SlowTime, &TakeASlowMotion,
                                                     [](Session&, Bot&) {}}),
                         [](const auto& info) { return std::string(info.param.name); });

/// The weapon switcher and the pause menu over it, each holding the battle, in one order of taking and letting go.
struct HoldOrder {
  std::string_view name;
  bool menuHoldsFirst;
  bool menuLetsGoFirst;
};

void PrintTo(const HoldOrder& order, std::ostream* out) { *out << order.name; }

class TwoHolders : public BattleHud, public testing::WithParamInterface<HoldOrder> {
 protected:
  // Dereferences what it finds, so a QuitView has to be in the scene, also once it has faded out.
  static QuitView& Menu() { return *Scenes::FindFirst<QuitView>(); }

  /// Over a few seconds, whether the battle is held, and with it the hunt's clock.
  void ExpectHeld(bool held, std::string_view when) {
    const float before = BattleDataSource::Instance().LevelTimer().timer;
    game.RunSeconds(4);
    const float after = BattleDataSource::Instance().LevelTimer().timer;
    EXPECT_EQ(BattleView().IsPaused(), held) << when;
    // The two bounds leave a gap between them. Over four seconds from 50, a held clock must stay
    // between 49 and 51, and a running one must be below 48.
    if (held) EXPECT_NEAR(after, before, 1) << when;
    if (!held) EXPECT_LT(after, before - 2) << when;
  }

  // Waits for the end of the fade, so that the check after it doesn't look at a menu that is still
  // closing.
  void CloseTheMenu() {
    game.Tap("RESUME");
    game.WaitUntil("the menu to go", [] { return Menu().Status == QuitView::QuitStatus::FadeOut_End; });
  }

  // Calls the close handler directly, since the menu may be lying over the switcher, and waits
  // until the switcher can no longer be found.
  void CloseTheSwitcher() {
    Scenes::FindFirst<WeaponSysBattle>()->OnClose();
    game.WaitUntil("the switcher to go", [] { return !Scenes::FindFirst<WeaponSysBattle>(); });
  }
};

// Each popup holds the battle for as long as it shows; the first to go must not let the battle on under the other.
TEST_P(TwoHolders, HoldTheBattleUntilBothHaveGone) {
  constexpr int kHunt = 10004;
  EnterLevel(game, kHunt);
  game.Tap("Btn_Enter", 20);
  ASSERT_TRUE(bot.WaitUntilReady());
  ASSERT_TRUE(BattleDataSource::Instance().LevelTimer().hasTimer);
  // Makes sure the button is active before it is tapped.
  BattleView().btn_weapon->SetActive(true);
  game.Tap("SwitchWeapon");
  // The switcher holds the battle only once it has slid open, so a quick back key gets the menu's hold in first.
  if (!GetParam().menuHoldsFirst) game.WaitUntil("the switcher's hold", [] { return BattleView().pauseCtrl->Pause; });
  game.PressEscape();
  // Just after the back key, pauseCtrl must still be free if the menu is to hold first, and
  // already paused if the switcher came first. The two flags are therefore opposites in both
  // cases.
  EXPECT_NE(BattleView().pauseCtrl->Pause, GetParam().menuHoldsFirst);
  game.WaitUntil("both holds", [&] { return BattleView().pauseCtrl->Pause && game.CanTap("RESUME"); });
  ExpectHeld(true, "under both");

  // One popup closes here and the other two lines below, picked by the same flag, so both get
  // closed whatever the order.
  GetParam().menuLetsGoFirst ? CloseTheMenu() : CloseTheSwitcher();
  ExpectHeld(true, "under the one left");
  GetParam().menuLetsGoFirst ? CloseTheSwitcher() : CloseTheMenu();
  ExpectHeld(false, "once both have gone");
}

// The first two words of a name give the order of taking hold, the last two the order of letting
// go: MenuSwitcherSwitcherMenu has the menu take hold first and let go last.
INSTANTIATE_TEST_SUITE_P(Battle, TwoHolders,
                         testing::Values(HoldOrder{"SwitcherMenuMenuSwitcher", false, true},
                                         HoldOrder{"SwitcherMenuSwitcherMenu", false, false},
                                         HoldOrder{"MenuSwitcherMenuSwitcher", true, true},
                                         HoldOrder{"MenuSwitcherSwitcherMenu", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A shot stops the animals while it flies and lets them go where it lands, which may be behind the pause menu.
TEST_F(BattleHud, AShotThatLandsBehindThePauseMenuLeavesTheAnimalsHeld) {
  constexpr int kHunt = 10004;
  const auto stepsRun = [] { return Ludra::WorkControl::StepWorkingClass::instance->canWork; };
  EnterLevel(game, kHunt);
  game.Tap("Btn_Enter", 20);
  ASSERT_TRUE(bot.WaitUntilReady());
  ASSERT_TRUE(bot.ShootOnce());
  game.PressEscape();
  game.WaitUntil("the menu", [&] { return game.CanTap("RESUME"); });
  // Gives the shot time to land while the menu is up; the steps must still be stopped afterwards.
  game.RunSeconds(3);
  EXPECT_FALSE(stepsRun());

  game.Tap("RESUME");
  game.WaitUntil("the battle to go on", [] { return !BattleView().IsPaused(); });
  // The landing must not be lost either: once the menu has gone, the steps have to run again.
  EXPECT_TRUE(stepsRun());
}

TEST_F(BattleHud, WavesAreAnnouncedAndArrowsPointAtTargetsOutOfView) {
  EnterLevel(game, kWaveLevel);
  game.WaitUntil("the first wave's ribbon", [] { return Shows("GO/wave"); }, 20);
  game.WaitUntil("an arrow", [] { return Shows("EnterArrowFrisbee(Clone)"); });
  game.Shot("wave-arrow");
  // With the arrow gone the target is in view, and the bot can start shooting.
  game.WaitUntil("the target to come into view", [] { return !Shows("EnterArrowFrisbee(Clone)"); });
  while (BattlePlayer().curRound == 0 && !game.RunUntil([] { return Shows("GO/wave"); }, 1.5f)) bot.ShootOnce();
  // The loop above may end because the round has moved on, before its ribbon is up, so the ribbon
  // is waited for here as well.
  game.WaitUntil("the second wave's ribbon", [] { return Shows("GO/wave"); });
  game.RunSeconds(0.6f);
  game.Shot("wave-two");
  // Waves count from zero, so 1 is the second.
  EXPECT_EQ(BattleDataSource::Instance().Wave(), 1);
}

// Arrows stand at the edges of the UI's reference size, whatever the screen's shape.
TEST_F(BattleHud, ArrowsStandAtTheEdgesOfTheReferenceSize) {
  EnterLevel(game, kWaveLevel);
  // A square screen, set before the first arrow is waited for.
  engine::Screen::SetSize(960, 960);
  game.WaitUntil("an arrow", [] { return Shows("EnterArrowFrisbee(Clone)"); }, 20);
  // Measured in the arrow's local position, not in screen pixels. The sign is dropped because the
  // arrow may stand at either side, at -320 or 320.
  EXPECT_EQ(std::abs(Scenes::Find("EnterArrowFrisbee(Clone)")->LocalPosition().x), 320);
}

// An arrow at the right edge, where the bullets stand in a column, stays clear of them.
TEST_F(BattleHud, ArrowsStayClearOfTheBulletColumn) {
  // Strict comparisons, so areas that merely touch don't overlap: one from 0 to 10 and another
  // starting at 10 give false.
  const auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  };
  EnterLevel(game, kWaveLevel);
  game.WaitUntil("the first wave's ribbon", [] { return Shows("GO/wave"); }, 20);
  int rightArrows = 0;
  for (float waited = 0; waited < 12; waited += 0.1f) {
    const auto column = Scenes::Find("BulletPoint");
    std::vector<engine::Rect> bullets;
    if (column) {
      for (const auto& image : column->GetAllInChildren<engine::Image>())
        bullets.push_back(engine::ScreenArea(image->Object()));
      bullets.push_back(engine::ScreenArea(*column->Child("BulletNumberText")));
    }
    // The arrows are looked for among the children of this element's grandparent; while the
    // element is missing, the list is empty and the step checks nothing.
    const auto panel = Scenes::Find("Head/FrisbeeUI");
    for (const auto& arrow :
         panel ? panel->Parent()->Parent()->Children() : std::vector<engine::Ref<engine::SceneObject>>()) {
      if (arrow->Name() != "EnterArrowFrisbee(Clone)" || !arrow->IsActive()) continue;
      // Skips arrows in the left half of the screen.
      if (engine::ScreenCenter(*arrow).x < game.At(0.5f, 0).x) continue;
      if (++rightArrows == 1) game.Shot("arrow-below-bullets");
      for (const engine::Rect& bullet : bullets) EXPECT_FALSE(overlap(engine::ScreenArea(*arrow), bullet)) << waited;
    }
    game.RunSeconds(0.1f);
  }
  // Guards against a run in which no arrow came up on the right and nothing was compared.
  EXPECT_GT(rightArrows, 0);
}

TEST_F(BattleHud, ATargetKilledBeforeItSetsOffIsCountedOnce) {
  EnterLevel(game, kWaveLevel);
  game.WaitUntil("the wave", [] { return Shows("Head/FrisbeeUI"); }, 20);
  const auto targets = BattleView().targetMgr->foundRealTarget(0);
  const auto tracker = BattleView().targetStateContrlUI;
  const auto count = tracker->Object().Child("Head/Count")->Get<engine::Text>();
  // Reports the death directly, without a shot, while the target is still waiting. With five
  // targets the count must then read 4/5.
  tracker->OnTargetDie(targets.back());
  EXPECT_EQ(count->text, fmt::format("{}/{}", targets.size() - 1, targets.size()));
  game.WaitUntil(
      "the next wave",
      [&] {
        // Checked each time the condition is polled. If the dead target were counted again later,
        // the count would go one too low and end below zero, with a minus sign in front.
        EXPECT_NE(count->text.front(), '-');
        return BattlePlayer().curRound == 1;
      },
      30);
}

TEST_F(BattleHud, ItemsAnnounceThemselvesAndTakeEffectAsTheyLand) {
  constexpr int kSpareClip = 1, kDoubleGold = 3, kSlowMotion = 4;
  EnterLevel(game, 2, {kSpareClip, kDoubleGold, kSlowMotion});
  // Read before the spare clip lands. The number must be unchanged while the items are announced
  // and two higher afterwards: 6 bullets become 8/8.
  const int bullets = BattlePlayer().initedArrowCnt;
  game.WaitToSee("Spare Clip", 20);
  game.RunSeconds(0.5f);
  game.Shot("items-shown");
  EXPECT_TRUE(game.Sees("Slow Motion"));
  EXPECT_EQ(BattlePlayer().initedArrowCnt, bullets);
  game.WaitToSee(fmt::format("{0}/{0}", bullets + 2));
  game.RunSeconds(2);
  game.Shot("items-landed");
  EXPECT_TRUE(Shows("GoldItemIcon") && Shows("SlowMask") && !Shows("ItemUseRoot/Mask"));
  // The spare clip has been used up from the player's stock.
  EXPECT_EQ(corvane::Player::Instance().GetLevelItemCountByID(kSpareClip), 0);
  game.WaitUntil("the slow motion to end", [] { return !Shows("SlowMask"); }, 20);
}

TEST_F(BattleHud, AShieldedTargetsBarDrainsAndThenBursts) {
  // The tables are changed between the boot and the entry to the level, so that the level's
  // targets are made from the changed rows.
  game.Boot();
  for (const corvane::TargetDataDefine& row : Tables().TargetData) {
    // Picks the rows for plates whose first position value is 0, and turns each of them into a
    // shielded drum.
    if (!row.ResourceName.starts_with("Plate") || row.TargetPos.at(0) != 0) continue;
    auto& drum = const_cast<corvane::TargetDataDefine&>(row);
    drum.ResourceName = "ShieldedDrum";
    drum.Life = 3;
    drum.Attrib = static_cast<int>(TargetAttribs::DeadAutoDisappear);
  }
  EnterLevel(game, 1);
  ASSERT_TRUE(bot.WaitUntilReady());
  const auto drum = BattleView().targetMgr->foundRealTarget(0).front();
  const auto fill = [](std::string_view segment) { return Scenes::Find(segment)->Get<engine::Image>()->fillAmount; };
  EXPECT_FALSE(Shows("Bar/Segment1"));
  ASSERT_TRUE(bot.ShootAt(drum));
  // Shows is asked first because fill dereferences what it finds. The first hit empties the second
  // segment and must leave the first one full.
  game.WaitUntil("a segment to drain", [&] { return Shows("Bar/Segment2") && fill("Segment2/Fill") == 0; });
  game.Shot("shield");
  EXPECT_EQ(fill("Segment1/Fill"), 1);
  ASSERT_TRUE(bot.ShootAt(drum));
  game.WaitUntil("the shield to burst", [] { return Shows("ShieldBreak(Clone)"); });
  game.WaitUntil("the bar to go", [] { return !Shows("Bar/Segment1"); });
}

TEST_F(BattleHud, AKeyFliesToTheNextFreeSlot) {
  EnterLevel(game, 2);
  ASSERT_TRUE(bot.WaitUntilReady());
  // One key already held means that the first slot is taken and the new key belongs in the second.
  corvane::Player::Instance().SetKeys(1);
  const auto target = BattleView().targetMgr->foundRealTarget(0).front();
  // Drops the key by a direct call at the target's position, so no target has to be killed.
  BattleView().OnDropKey(target->ID(), target->getWorldPos());
  game.WaitUntil("the key", [] { return Shows("Key(Clone)"); });
  game.RunSeconds(0.6f);
  game.Shot("key");
  // After 0.6 seconds the key is still on its way, so its slot must not be filled yet.
  EXPECT_TRUE(Shows("Slot1/Key") && !Shows("Slot2/Key"));
  game.RunSeconds(1.2f);
  const auto slot = BattleView().Object().FindDeep("Slot2");
  // By now the flying key must be within one unit of the slot's centre on screen; the slot's own
  // key appears after that.
  EXPECT_LT(glm::distance(engine::ScreenCenter(*Scenes::Find("Key(Clone)")), engine::ScreenCenter(*slot)), 1);
  game.WaitUntil("the slot to fill", [] { return Shows("Slot2/Key"); });
}

}  // namespace
