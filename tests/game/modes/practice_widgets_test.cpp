/*
 * Checks the small widgets shown in a room battle: life bars, the damage text scale, the blast
 * warning, item icons and gain tips. The fixture supplies a camera and can stand up single
 * targets, so widgets that follow an enemy work without a battle. Screen widgets are spawned under
 * a canvas built from text. Tests call a widget's method, run frames or seconds, and then read its
 * child objects; handles to destroyed objects test false, which is how the end of a widget is
 * checked.
 */
#include <deque>

#include "engine/render/camera.h"
#include "engine/scene/object_template.h"
#include "engine/widget/button.h"
#include "engine/widget/canvas.h"
#include "engine/widget/slider.h"
#include "engine/widget/text.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/tables/data_manager.h"
#include "game/modes/practice/blasting_prompt_ctrl.h"
#include "game/modes/practice/item_buff_widgets.h"
#include "game/modes/practice/item_tips.h"
#include "game/modes/practice/player_hp_bar_ctrl.h"
#include "game/modes/practice/practice_heamal_strans.h"
#include "game/targets/model/target_manager.h"
#include "game/targets/zones/lifebar_manager.h"
#include "tests/support/playthrough.h"

namespace {

/// A room battle's widgets on targets with no battle around them.
class PracticeWidgets : public Playthrough {
 protected:
  PracticeWidgets() {
    game.Boot();
    // No battle is running to set the main camera, so the fixture puts one into the shared data
    // source.
    BattleDataSource::Instance().mainCamera = engine::SceneObject::Create("Eye")->Add<engine::Camera>();
  }

  // Gives an active target 30 units in front of the origin. Only the fields set here differ from
  // an empty row; scale and animation speed are set to 1 instead of the zero of an empty row.
  TargetManager::Target Stand(int life) {
    corvane::TargetDataDefine& row = rows.emplace_back();
    row.ResourceName = "Plate";
    row.Attrib = static_cast<int>(TargetAttribs::DeadNextRound);
    row.Type = -1;
    row.Life = life;
    row.Scale = row.CtrlAniSpeed = 1;
    row.TargetPos = {0, 0, 30};
    const auto target = set->LoadTree(row, {});
    target->Activate();
    return target;
  }

  // A deque keeps its elements in place when more are added at the end, so a row given to an
  // earlier target stays valid; a vector could move it.
  std::deque<corvane::TargetDataDefine> rows;
  std::shared_ptr<TargetManager> set = std::make_shared<TargetManager>(nullptr);
};

// Below 30 the scale is 0.3. From 30 up to 70 it is the distance divided by 70 but at most 0.8: 42
// / 70 = 0.6, while 60 / 70 is cut to 0.8. At 70 it jumps to 1.2.
TEST(DamageText, GrowsWithDistanceBetweenItsLimits) {
  const struct {
    float distance, scale;
  } cases[] = {{10, 0.3f}, {29.9f, 0.3f}, {30, 30 / 70.0f}, {42, 0.6f}, {60, 0.8f}, {69.9f, 0.8f}, {70, 1.2f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(LifebarManager::TextScaleAt(c.distance, 30, 70), c.scale) << c.distance;
}

TEST_F(PracticeWidgets, AMonsterBarShowsAtItsFirstHitAndItsTrailFollows) {
  const auto bar = LifebarManager::CreatEnemyLifebar(Stand(100));
  const auto visible = bar->Object().Child("Bar");
  EXPECT_FALSE(visible->IsActive());
  // A hit with 0 brings up the bar but leaves it full.
  bar->OnMonsterAttacked(0);
  EXPECT_TRUE(visible->IsActive());
  EXPECT_FLOAT_EQ(bar->Front(), 1);
  // The number is the life left, not the damage: 25 of 100 puts the front at a quarter at once,
  // while the trail waits at full.
  bar->OnMonsterAttacked(25);
  EXPECT_FLOAT_EQ(bar->Front(), 0.25f);
  EXPECT_FLOAT_EQ(bar->Trailing(), 1);
  game.RunSeconds(0.6f);
  EXPECT_FLOAT_EQ(bar->Trailing(), 0.25f);
  bar->OnMonsterDie();
  EXPECT_FALSE(bar->Object().IsActive());
}

TEST_F(PracticeWidgets, ThePlayersTrailingBarTakesHalfASecond) {
  const auto canvas = engine::SpawnFromText("{layer: UI, Canvas: {}}");
  const auto bar = engine::Spawn("UnPack/Dungeon/PlayerHpBar", canvas)->Get<PlayerHpBarCtrl>();
  const auto front = bar->Object().Child("Front")->Get<engine::Slider>();
  const auto trail = bar->Object().Child("Trail")->Get<engine::Slider>();
  bar->SetPlayerHp(50);
  EXPECT_FLOAT_EQ(front->Value(), 0.5f);
  EXPECT_FLOAT_EQ(trail->Value(), 1);
  game.RunSeconds(0.25f);
  // Halfway through the half second the trail has covered half the way from 1 to 0.5. The
  // tolerance allows for the length of a frame.
  EXPECT_NEAR(trail->Value(), 0.75f, 0.05f);
  game.RunSeconds(0.3f);
  EXPECT_FLOAT_EQ(trail->Value(), 0.5f);
}

TEST_F(PracticeWidgets, ABlastWarningShowsOverItsEnemyUntilTheBlast) {
  const auto target = Stand(1);
  const auto prompt = LifebarManager::CreatBlastTip(target);
  const auto sign = prompt->Object().Child("Root");
  EXPECT_FALSE(sign->IsActive());
  // The warning exists from the start but stays hidden for a moment, so it is checked before and
  // after this wait.
  game.RunSeconds(0.6f);
  EXPECT_TRUE(sign->IsActive());
  EXPECT_NEAR(prompt->Object().Position().y, target->m_objShape->Position().y + 0.5f, 1e-4f);
  prompt->OnExplode();
  // The prompt is gone one frame after the blast, and the handle then tests false.
  game.RunFrames(1);
  EXPECT_FALSE(prompt);
}

TEST_F(PracticeWidgets, AnItemIconOpensOneTipAtATime) {
  const auto canvas = engine::SpawnFromText("{layer: UI, Canvas: {}, /Strip: {rect: {at: [0, 200]}}}");
  const auto item = engine::Spawn("UnPack/Dungeon/ItemBuff", canvas->Child("Strip"))->Get<ItemBuffController>();
  const auto tips = [&] { return canvas->FindAllEndingIn("ItemTips(Clone)").size(); };
  item->OnClickBtn();
  EXPECT_EQ(tips(), 0u) << "an icon without an item ignores touches";

  // The third argument is the level: 2 shows the second level mark and hides the first.
  item->InitData(7, "bullet", 2, true);
  EXPECT_TRUE(item->Object().Child("Icon")->IsActive());
  EXPECT_FALSE(item->Object().Child("Level1")->IsActive());
  EXPECT_TRUE(item->Object().Child("Level2")->IsActive());
  item->OnClickBtn();
  game.RunFrames(1);
  ASSERT_EQ(tips(), 1u);
  // The icon's button is switched off while its tip is open, which is what keeps a second tip from
  // opening; closing the tip switches it on again.
  EXPECT_FALSE(item->Object().Get<engine::Button>()->interactable);
  canvas->FindAllEndingIn("ItemTips(Clone)").front()->Get<ItemTipsController>()->OnclickClose();
  game.RunFrames(1);
  EXPECT_EQ(tips(), 0u);
  EXPECT_TRUE(item->Object().Get<engine::Button>()->interactable);
}

TEST_F(PracticeWidgets, AGainTipRisesAndGoes) {
  const auto canvas = engine::SpawnFromText("{layer: UI, Canvas: {}}")->Get<engine::Canvas>();
  ItemTips::ShowItemTipsInUI(ItemTips::TipsType::Gold, 25, {10, 100, 0}, canvas);
  game.RunFrames(1);
  const auto tip = canvas->Object().FindDeep("ItemTips(Clone)");
  ASSERT_TRUE(tip);
  EXPECT_EQ(tip->Get<ItemTips>()->Object().Child("Value")->Get<engine::Text>()->text, "25");
  game.RunSeconds(0.7f);
  // The tip removes itself after its rise; nothing else here destroys it.
  EXPECT_FALSE(tip);
  ItemTips::ShowItemTipsInUI(ItemTips::TipsType::Heart, 1, {}, nullptr);  // No canvas, no tip.
}

}  // namespace
