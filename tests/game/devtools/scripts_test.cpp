/*
 * Runs the small hand-operated test components of the game: a snapping scrollbar, rotation and
 * animation buttons, a shop listing and a delayed destruction. Each test builds the objects its
 * component needs, calls what a button would call and lets frames pass where the effect takes
 * time. The shop listing alone needs a booted game, as it reads the weapon data.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/asset/resources.h"
#include "engine/base/log.h"
#include "engine/scene/object_template.h"
#include "engine/widget/slider.h"
#include "game/data/state/battle_data_source.h"
#include "game/devtools/scripts/animation_tests.h"
#include "game/devtools/scripts/destory_test_manager.h"
#include "game/devtools/scripts/widget_tests.h"
#include "game/progression/shop/weapon_shop_data.h"
#include "tests/support/expected_error.h"
#include "tests/support/frames.h"
#include "tests/support/playthrough.h"

namespace {

TEST(ScrollStops, ALetGoValueGoesToTheNearestOfFiveStops) {
  // The stops lie 0.25 apart. A value exactly halfway goes to the lower one, so 0.125 gives 0 and
  // 0.126 gives 0.25.
  const struct {
    float value, stop;
  } cases[] = {{0, 0}, {0.125f, 0}, {0.126f, 0.25f}, {0.375f, 0.25f}, {0.376f, 0.5f}, {0.875f, 0.75f}, {0.9f, 1}};
  // The leading colons are needed, because inside a TEST body the plain name Test means the base
  // class of the test framework.
  for (const auto& c : cases) EXPECT_EQ(::Test::StopFor(c.value), c.stop) << c.value;
}

TEST(ScrollStops, TheBarGlidesToTheStopAndSettlesOnIt) {
  const auto bar = engine::SceneObject::Create("Bar");
  const auto slider = bar->Add<engine::Slider>();
  const auto snap = bar->Add<::Test>();
  snap->m_Scrollbar = slider;
  slider->SetValue(0.4f);
  snap->OnPointerUp();
  RunFrames(3);
  EXPECT_GT(slider->Value(), 0.4f);
  EXPECT_LT(slider->Value(), 0.5f);
  RunSeconds(2);
  // Exact equality holds because the glide ends by taking the stop's value, not just by coming
  // close to it.
  EXPECT_EQ(slider->Value(), 0.5f);
  EXPECT_FALSE(snap->IsMoving());
  snap->OnButtonClick(2);
  // The press comes before any frame has run, so the glide started by the button has not moved the
  // bar yet.
  snap->OnPointerDown();
  RunSeconds(1);
  EXPECT_EQ(slider->Value(), 0.5f) << "a press stops the glide";
}

TEST(QuaternionTest, FourQuarterTurnsComeBackToTheStart) {
  const auto cube = engine::SceneObject::Create("Cube");
  cube->SetLocalEuler({0, 30, 0});
  const engine::Quat start = cube->LocalRotation();
  const auto tool = cube->Add<QuaternionTest>();
  for (int turn = 0; turn < 4; ++turn) tool->RotateByQ1();
  // Four turns of 90 degrees make a full one. The angle is compared, since rounding leaves small
  // differences and a quaternion and its negative are the same rotation.
  EXPECT_LT(engine::Angle(cube->LocalRotation(), start), 0.01f);
  tool->RotateToQ1();
  EXPECT_LT(engine::Angle(cube->LocalRotation(), QuaternionTest::q1), 0.01f);
}

class CreatureMachine : public testing::Test {
 protected:
  CreatureMachine() {
    // The machine declares the parameters that the tool writes. One idle state is enough, as the
    // tests read parameters and not states.
    engine::Resources::Define(R"(
path: Test/Creature
kind: machine
parameters: {MoveSpeed: float, HitHorizontal: float, HitVertical: float, State: int, ChildState: int}
states: {Idle: {}}
)");
    const auto body = engine::SceneObject::Create("Creature");
    animator = body->Add<engine::Animator>();
    animator->SetMachine(engine::Resources::Require<engine::StateMachine>("Test/Creature"));
  }

  engine::Ref<engine::Animator> animator;
};

TEST_F(CreatureMachine, ButtonsWriteTheirValuesAndTheSecondIdlesWaitForAReset) {
  using enum AnimatorControllerTest::AniState;
  const auto tool = animator->Object().Add<AnimatorControllerTest>();
  tool->animator = animator;
  tool->hitHorizontal = 0.5f;
  RunFrames();
  tool->Walk();
  EXPECT_EQ(animator->GetFloat("MoveSpeed"), 0.0001f);
  EXPECT_EQ(animator->GetFloat("HitHorizontal"), 0.5f);
  // The button first writes a reset, State 0 and speed -1. The real values, Alert with child state
  // 2, follow some frames later, so both moments are checked.
  tool->Alert02();
  EXPECT_EQ(animator->GetInt("State"), 0);
  EXPECT_EQ(animator->GetFloat("MoveSpeed"), -1);
  RunFrames(3);
  EXPECT_EQ(animator->GetInt("State"), static_cast<int>(Alert));
  EXPECT_EQ(animator->GetInt("ChildState"), 2);
}

TEST_F(CreatureMachine, WithoutAnAnimatorTheToolSaysSo) {
  // The expected text is the tool's own log message, saying that no animator has been set, and has
  // to match it literally.
  ExpectedError error("没有设置animator");
  engine::SceneObject::Create("Lonely")->Add<AnimatorControllerTest>();
  RunFrames(2);
}

TEST(AnimationTest, PlayAllPlaysNoBowClipPastTheBowsLast) {
  engine::Resources::Define(R"(
path: Test/Archer
ClipPlayer: {clips: {Draw: {length: 1}, Aim: {length: 1}, Loose: {length: 1}}}
AnimationTest: {bow_anim: Bow}
/Bow: {ClipPlayer: {clips: {Bend: {length: 1}}}}
)");
  const auto archer = engine::Resources::Require<engine::ObjectTemplate>("Test/Archer")->Instantiate();
  RunFrames();
  const auto tool = archer->Get<AnimationTest>();
  const auto bow = archer->Find("Bow")->Get<engine::ClipPlayer>();
  EXPECT_THAT(tool->OwnClips(), testing::ElementsAre("Draw", "Aim", "Loose"));
  tool->PlayAll();
  EXPECT_TRUE(bow->IsPlaying("Bend"));
  // Without this stop Bend would still be playing from the first call, and the check below could
  // not tell whether the second call had started it. The bow has no clip at index 1, so it stays
  // silent while the archer plays Aim.
  bow->Stop();
  tool->PlayAll();
  EXPECT_TRUE(archer->Get<engine::ClipPlayer>()->IsPlaying("Aim"));
  EXPECT_FALSE(bow->IsPlaying());
  EXPECT_EQ(archer->Get<engine::ClipPlayer>()->PlaybackOf("Loose").wrap, engine::Wrap::Loop);
}

class ShopLog : public Playthrough {};

TEST_F(ShopLog, ListsTheWeaponsTheCurrentOneAndItsNextUpgrade) {
  game.Boot();
  std::vector<std::string> lines;
  // The listener writes into lines, which is declared first and so outlives it. It is attached
  // after booting, to keep the start-up messages out of the list.
  const engine::LogListener listener([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  const auto tool = engine::SceneObject::Create("Shop")->Add<teset0629>();
  game.RunFrames();
  auto& shop = BattleDataSource::Instance().GetWeaponShopData();
  shop.weaponType = 2;
  // The weapon type is set first, because the state to enter is derived from it.
  shop.EnterPanel(WeaponShopData::StateOfList(shop.weaponType));
  ASSERT_FALSE(shop.GetWeaponDataList().empty());
  tool->API说明();
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines.front(), "输出--所有武器名称开始");
  EXPECT_THAT(lines[1], testing::MatchesRegex("index=0//name=.+//cost\\[coin:[0-9]+,diamond:[0-9]+\\]"));
  EXPECT_THAT(lines, testing::Contains(testing::StartsWith("当前装备的枪械：index=")));
  // The ending depends on the equipped weapon: an upgrade at its highest level ends with that
  // notice, any other with the closing line of the comparison.
  EXPECT_THAT(lines.back(), testing::AnyOf(testing::EndsWith("升级项满级"), "输出--当前武器属性升级差异完毕"));
}

TEST(DestroyTest, TheLateCallFindsTheObjectGoneAndDoesNothing) {
  const auto watched = engine::SceneObject::Create("Watched");
  watched->SetPosition({3, 4, 5});
  const auto manager = engine::SceneObject::Create("Manager")->Add<Qel::Test::DestoryTestManager>();
  manager->pObj = watched->Add<Qel::Test::PluginDestoryObject>();
  // The object lives for about three seconds: it is still there after 2.9 and gone after 3.1.
  RunSeconds(2.9f);
  EXPECT_TRUE(watched);
  RunSeconds(0.2f);
  EXPECT_FALSE(watched);
  RunSeconds(2.5f);
  // By now pObj refers to a destroyed object. Such a reference tests false, and the call has to
  // notice that and return.
  manager->Call();
}

}  // namespace
