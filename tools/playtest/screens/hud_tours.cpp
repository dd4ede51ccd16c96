/*
 * Checks what the battle screen shows and allows in play: the bullet and score counts, buying
 * bullets after running out, and the aiming guide. The tours enter a level, drive it with a Bot or
 * direct touches, and compare the battle's own state with the text on screen.
 */
#include "engine/platform/device.h"
#include "engine/scene/scenes.h"
#include "game/battle/records/player_info.h"
#include "game/battle/view/shoot_view.h"
#include "game/core/input/input_manager.h"
#include "game/data/features/contrast_test.h"
#include "game/data/save/player.h"
#include "game/data/state/ui_manager.h"
#include "game/data/tables/game_predata.h"
#include "tools/playtest/battle.h"
#include "tools/playtest/bot/bot.h"
#include "tools/playtest/run.h"

namespace playtest {
namespace {

const Tour kTargetPractice("Hud.TargetPractice", [](Session& game) {
  EnterLevel(game, 1);
  Bot bot(game);
  bot.ShootOnce();
  game.WaitUntil("a score", [] { return BattlePlayer().CurScore() > 0; });
  game.RunSeconds(0.6f);
  game.Shot("hud_hit");
  bot.WaitUntilReady();
  const int bullets = BattlePlayer().initedArrowCnt;
  // With ten bullets at the start, one shot must show as "9/10".
  Expect(game.Sees(fmt::format("{}/{}", bullets - 1, bullets)), "one bullet is spent");
  Expect(game.Sees(fmt::format("{}/", BattlePlayer().CurScore())), "the line shows the score");
  game.Press(game.At(0.5f, 0.7f));
  game.RunSeconds(0.2f);
  game.Shot("hud_touch_tip");
  Expect(game.Sees("Best Control Area"), "a high touch is pointed to the lower half");
});

const Tour kRevive("Hud.Revive", [](Session& game) {
  game.options.featuresOn.push_back(corvane::ContrastTest::OpenDiamondBuy);
  EnterLevel(game, 1);
  corvane::Player& player = corvane::Player::Instance();
  // The player gets exactly the price, so the purchase must leave 0 diamonds.
  player.SetDiamonds(GamePredata::Instance().giveBulletCostDiamond);
  Bot(game).ShootTheSky();
  game.RunSeconds(1.4f);
  game.Shot("hud_revive");
  game.Tap("Revive/Box/Buy");
  game.RunSeconds(1);
  Expect(player.Diamonds() == 0 && BattlePlayer().BulletsLeft() == 3 && game.Sees("3/"), "diamonds buy three bullets");
});

const Tour kGuide("Hud.Guide", [](Session& game) {
  game.Boot();
  // The guide flag and the language are set after Boot but before EnterLevel, so the level starts
  // with both in place.
  UIManager::isGuideVersion = true;
  engine::Device::Facts().language = engine::Language::Arabic;
  EnterLevel(game, 4);
  game.WaitToSee("let go to fire");
  game.RunSeconds(0.3f);
  game.Shot("hud_guide");
  Expect(!Qel::Util::DragProcessor::IsActivated, "aiming waits for the guide");
  game.Tap("OK");
  game.WaitUntil("the guide to go", [&] { return !game.Sees("let go to fire"); });
  // Asking again for level 4's guide must give false once it has been confirmed.
  Expect(!UIManager::ExecuteGuideAni(4), "it is not shown again");
});

}  // namespace
}  // namespace playtest
