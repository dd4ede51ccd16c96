/*
 * Exercises the reward widgets by calling them directly in a gallery scene, with no battle and no
 * reward flow around them. OpenGallery boots the game, loads that scene and returns the object
 * that holds the widgets. The tours start an animation, let the game run for a set time, then
 * check texts, object state and counters raised by the callbacks.
 */
#include "engine/message/bus.h"
#include "engine/render/sprite.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scenes.h"
#include "game/battle/records/player_info.h"
#include "game/data/save/player.h"
#include "game/data/state/global_data_source.h"
#include "game/data/tables/data_manager.h"
#include "game/ui/animation/auto_scale.h"
#include "game/ui/animation/fly_icon_anim.h"
#include "game/ui/animation/head_shot_ctrl.h"
#include "game/ui/animation/ui_fly_currency_improve.h"
#include "game/ui/cards/card_item.h"
#include "game/ui/cards/item_icon_ctrl.h"
#include "game/ui/framework/ludra_utils.h"
#include "game/ui/framework/ui_base_controller.h"
#include "game/ui/popups/guide_pabel_class.h"
#include "game/ui/widgets/touch_help.h"
#include "tools/playtest/run.h"

namespace playtest {
namespace {

using engine::Scenes;

// The frame after loading lets the widgets start before they are used. The root is found as the
// parent of a card, so the cards must sit directly under the object that also holds the spinner.
engine::Ref<engine::SceneObject> OpenGallery(Session& game) {
  game.Boot();
  Scenes::LoadNow("RewardGallery");
  game.RunFrames();
  return Scenes::FindFirst<CardItem>()->Object().Parent();
}

const Tour kCards("Widgets.Cards", [](Session& game) {
  constexpr int kRifle = 31, kGrenadeItem = 7;
  const auto cards = OpenGallery(game)->GetAllInChildren<CardItem>();
  // Taken from the table, so the checks follow a change of the weapon's cost. If 30 were needed,
  // card 1 would start at "28/30" and its 5 more would stop at "30/30", not reach 33.
  const int needed = Tables().GetWeaponByid(kRifle)->maxFragmentCount;
  const auto progress = [needed](int count) { return fmt::format("{}/{}", count, needed); };
  int completed = 0;
  cards[0]->InitByWeaponFragment(kRifle, 0, 1);
  cards[1]->InitByWeaponFragment(kRifle, needed - 2, 5);
  cards[2]->InitByLevelItem(kGrenadeItem, 2);
  cards[3]->InitByGold(250);
  cards[4]->InitByTalentPoint(3);
  // Given before the icon is filled in, which is where "x4" comes from.
  corvane::Player::Instance().AddLevelItem(kGrenadeItem, 4);
  const auto icons = GlobalDataSource::Instance().GetAsset(Ludra::PoolType::UI_Game, Ludra::UIAtlas::ItemIcon);
  Scenes::FindFirst<ItemIconCtrl>()->InitData(kGrenadeItem, *icons);
  Expect(game.Sees(progress(needed - 2)) && game.Sees("x4"), "the cards start from what is held");

  // Both cards share one counter. Card 0 only goes from 0 to 1, so a count of 1 means that just
  // the full card reported.
  for (int card : {0, 1}) cards[card]->PlayAddAnimation({nullptr, [&] { ++completed; }});
  game.RunSeconds(0.3f);
  game.Shot("cards");
  Expect(completed == 1 && game.Sees(progress(1)) && game.Sees(progress(needed)), "only the full card completes");

  // Hands card 0 more than the whole directly; it must show itself as complete and never print the
  // larger number.
  cards[0]->OnAddCount(needed + 2);
  game.RunSeconds(0.3f);
  Expect(!game.Sees(progress(needed + 2)) && cards[0]->Object().Child("Complete")->IsActive(),
         "a card that is given too much stops at the whole");
});

const Tour kBursts("Widgets.Bursts", [](Session& game) {
  OpenGallery(game);
  const auto coins = Scenes::FindFirst<UIFlyCurrencyImprove>();
  const auto stars = Scenes::FindFirst<FlyIconAnim>();
  int collected = 0, arrived = 0, swarms = 0;
  // The two calls add different amounts, so the total tells them apart: 1 is the first alone, 10
  // the second alone, and 11 both.
  coins->FlyCurrency({game.At(0.1f, 0.95f), 0}, {nullptr, [&] { ++collected; }});
  coins->FlyCurrency({}, {nullptr, [&] { collected += 10; }});
  stars->ItemCall = {nullptr, [&] { ++arrived; }};
  stars->Complete = {nullptr, [&] { ++swarms; }};
  stars->Play();
  PlayerInfo player;
  // Two hits in a row make the streak that reads "x2".
  for (int shot = 0; shot < 2; ++shot) Scenes::FindFirst<HeadShotCtrl>()->OnHeadShot(player);
  game.RunSeconds(0.3f);
  game.Shot("bursts");
  const engine::SceneObject& button = Scenes::FindFirst<AutoScale>()->Object();
  Expect(game.Sees("x2") && button.LocalScale().x > 1, "the streak shows and the button swells");

  // Switches the swelling off, so the button must be back at its normal size after the wait.
  engine::Bus::Broadcast("AutoScaleSet", false);
  game.RunSeconds(5);
  stars->Complete = nullptr;
  Expect(collected == 1 && !coins->isPlaying(), "one burst of coins, which a second call does not disturb");
  Expect(arrived == 10 && swarms == 1, "ten stars arrive");
  Expect(!game.Sees("x2") && button.LocalScale().x == 1, "the streak goes and the button rests");
});

const Tour kSpinning("Widgets.Spinning", [](Session& game) {
  const auto model = OpenGallery(game)->Child("Spinner");
  // Measures the signed turn over half a second. DeltaAngle copes with the wrap at a full circle:
  // from 350 to 30 degrees is 40, not -320.
  const auto turnInHalfASecond = [&] {
    const float before = model->Euler().y;
    game.RunSeconds(0.5f);
    return engine::DeltaAngle(before, model->Euler().y);
  };
  game.Drag(game.At(0.9f, 0.1f), game.At(0.1f, 0.1f), 0.5f);
  Expect(turnInHalfASecond() > 40, "a flick spins the model");
  game.RunSeconds(3);
  // Accepts 3 to 5 degrees in half a second. The value is signed, so idling in the opposite
  // direction would fail.
  Expect(std::abs(turnInHalfASecond() - 4) < 1, "it slows to an idle turn the same way");
});

const Tour kOverlays("Widgets.Overlays", [](Session& game) {
  const auto pointer = engine::Spawn("NEW_Prefabs/FirstHuntPointer", OpenGallery(game));
  game.RunSeconds(0.3f);
  game.Shot("first-hunt-pointer");
  game.Tap("Enter");
  Expect(!pointer->IsActive(), "the pointer closes");

  // The pointer's parent is the gallery root, so this hides all the widgets before the overlay's
  // own canvas is made.
  pointer->Parent()->SetActive(false);
  Ludra::Utils::CreatUICanvas();
  // Opening must have no effect while isWait is false. The waiting case comes last so that the
  // overlay is still up for the picture.
  for (const bool waiting : {false, true}) {
    GlobalDataSource::Instance().isWait = waiting;
    Ludra::UIBaseController::Instance()->OpenControllerr(Ludra::UITag::WaitUI);
    game.RunFrames(2);
    Expect(Ludra::UIBaseController::Instance()->IsOpen(Ludra::UITag::WaitUI) == waiting,
           "an overlay only while waiting");
  }
  game.Shot("waiting");
});

}  // namespace
}  // namespace playtest
