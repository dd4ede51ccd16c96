/*
 * Loads targets into a set without a running battle, then shoots them, pauses them or lets time
 * pass, and looks at what remains on stage. Each test fills in table rows, stands them up through
 * the fixture and runs the game's clock where the effect takes time. The condition tests feed
 * kills straight to the condition singleton, and the last test needs no fixture at all.
 */
#include <deque>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/battle/records/shoot_data.h"
#include "game/core/random/random_generator.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/tables/data_manager.h"
#include "game/targets/conditions/condition_manager.h"
#include "game/targets/model/target_manager.h"
#include "game/targets/zones/lifebar_manager.h"
#include "tests/support/playthrough.h"

namespace {

using Target = TargetManager::Target;
using enum TargetAttribs;

/// A target set with no battle around it.
class TargetSet : public Playthrough {
 protected:
  TargetSet() {
    game.Boot();
    // No battle is there to supply the main camera, so the fixture puts one in the shared data
    // source.
    BattleDataSource::Instance().mainCamera = engine::SceneObject::Create("Eye")->Add<engine::Camera>();
  }

  // Gives a row with one life and normal scale and speed, 30 in front of the origin. The reference
  // lets a test change further fields, which it must do before standing the target up.
  corvane::TargetDataDefine& Row(std::string resource, TargetAttribs attrib, float x = 0) {
    corvane::TargetDataDefine& row = rows.emplace_back();
    row.ResourceName = std::move(resource);
    row.Attrib = static_cast<int>(attrib);
    row.Type = -1;
    row.Life = 1;
    row.Scale = row.CtrlAniSpeed = 1;
    row.TargetPos = {x, 0, 30};
    return row;
  }
  Target Stand(const corvane::TargetDataDefine& row) {
    const Target target = set->LoadTree(row, {});
    target->Activate();
    return target;
  }
  static void Shoot(Target target) { target->Killed(0, 0, 1); }

  // A deque leaves its elements in place when it grows at the end, so references from earlier
  // calls of Row stay valid while more rows are added.
  std::deque<corvane::TargetDataDefine> rows;
  std::shared_ptr<TargetManager> set = std::make_shared<TargetManager>(nullptr);
};

TEST_F(TargetSet, APlateScoresByItsRings) {
  const Target plate = Stand(Row("Plate", DeadAutoDisappear));
  const std::pair<float, int> cases[] = {{0, 10}, {0.2f, 10}, {0.3f, 8}, {0.6f, 6}, {0.8f, 4}, {1.05f, 2}, {1.2f, 0}};
  for (const auto& [aside, score] : cases) {
    // The shot starts at eye height and is aimed a given distance to the side of the plate's
    // centre, so the offset alone decides the ring.
    const engine::Vec3 eye{0, 1.6f, 0}, aim = plate->transCenter->Position() + engine::Vec3(aside, 0, 0);
    const auto hit = engine::Physics::Raycast({eye, aim - eye}, 100);
    // A ray that meets nothing counts as 0, the same as a hit that scores nothing.
    EXPECT_EQ(hit ? plate->targetCtrl->GetScore(hit->collider) : 0, score) << aside;
  }
}

TEST_F(TargetSet, OnlyThreeExactAttributesLetATargetDie) {
  const struct {
    TargetAttribs attrib;
    bool dies, stopsShots, goesByItself;
  } cases[] = {{DeadNextRound, true, true, false},    {DeadAutoDisappear, true, true, true},
               {IsPenetrative, true, false, true},    {ExistAlways, false, true, false},
               {RebornNextRound, false, true, false}, {TargetAttribs{6}, false, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.attrib));
    const Target plate = Stand(Row("Plate", c.attrib));
    Shoot(plate);
    // The wait gives a target that goes by itself the time to do so before its shape is looked at.
    game.RunSeconds(3);
    EXPECT_EQ(plate->IsDead(), c.dies);
    EXPECT_EQ(plate->IsStopArrowMoving(), c.stopsShots);
    EXPECT_EQ(plate->m_objShape->IsActive(), !c.goesByItself);
  }
}

TEST_F(TargetSet, AChainTakesTheStageLinkByLink) {
  set->load(3, "", nullptr, 0, 0);
  set->showRoundTarget(0);
  Target link = set->GetRoundTargets(0).front();
  ASSERT_TRUE(link->nextTarObj);
  // Each link waits far below the ground until its predecessor is shot and the round is shown
  // again, which brings it to the place its row gives. The loop ends at the link without a
  // successor, which it has not shot.
  while (const Target next = link->nextTarObj) {
    EXPECT_LT(next->getWorldPos().y, -10);
    Shoot(link);
    set->showRoundTarget(0);
    EXPECT_NEAR(next->getWorldPos().z, next->m_targetData->TargetPos[2], 0.01f);
    link = next;
  }
  // The last link still stands, so the round is not over until the real targets that remain are
  // shot too.
  EXPECT_FALSE(set->checkRoundTarget(0));
  for (const Target& target : set->foundRealTarget(0)) Shoot(target);
  EXPECT_TRUE(set->checkRoundTarget(0));
}

TEST_F(TargetSet, APauseHoldsMovementAndExpiry) {
  auto& row = Row("PlateFleeting", DeadNextRound);
  row.CtrlAniFileName = "Sway";
  row.CtrlAniStartDelay = 1;
  row.CtrlAniSpeed = 2;
  const Target plate = Stand(row);
  const auto x = [&] { return plate->transCenter->Position().x; };
  game.RunSeconds(0.9f);
  // The movement has a delay of 1 s, so after 0.9 s the plate is still in place.
  EXPECT_NEAR(x(), 0, 0.001f);
  game.RunSeconds(1.1f);
  const float paused = x();
  EXPECT_GT(paused, 1);

  set->OnPauseOrStart(0, 0);
  game.RunSeconds(10);
  EXPECT_EQ(x(), paused);
  set->OnPauseOrStart(0, 1);
  // Two seconds ran before the pause, so this makes 4.4 s of running time, and the next step 4.6
  // s. The plate must expire between the two; if the 10 s of pause counted, it would be long dead.
  game.RunSeconds(2.4f);
  EXPECT_FALSE(plate->IsDead());
  game.RunSeconds(0.2f);
  EXPECT_TRUE(plate->IsDead());
  EXPECT_FALSE(plate->m_objShape->IsActive());
}

TEST_F(TargetSet, AnExpiredTargetSpawnsItsSuccessorOnce) {
  auto& row = Row("PlateFleeting", DeadNextRound);
  row.CtrlAniFileName = "Rise";
  row.DieRule = DieRule::kSpawnNext;
  // Borrows the ID of a target that the tables really hold, so that the successor can be looked
  // up.
  row.ReID = TargetManager::GetTargetIDs("1", {}, 0).front()->TargetID;
  Stand(row);
  game.RunSeconds(1);
  set->showRoundTarget(0);
  // The expired target no longer counts, and showing the round after the expiry must not add a
  // second successor.
  ASSERT_EQ(set->GetRoundTargets(0).size(), 1u);
  EXPECT_EQ(set->GetRoundTargets(0).front()->m_targetData->ID, row.ReID);
}

TEST_F(TargetSet, AnOilDrumTakesTheOthersWithIt) {
  const Target drum = Stand(Row("Plate", DeadNextRound));
  // The drum is an ordinary plate but for this type, and it alone is shot, so the type must be
  // what clears the other two.
  drum->targetCtrl->TcType = TargetObject::ObstacleType::OilDrum;
  for (const float x : {-5.0f, 5.0f}) Stand(Row("Plate", DeadAutoDisappear, x));
  Shoot(drum);
  EXPECT_TRUE(set->foundRealTarget(0).empty());
}

TEST_F(TargetSet, ConditionsBlameOnlyAKillThatFitsNone) {
  corvane::LevelConditionDefine row;
  // The three lists run in parallel: one kill of type 7 anywhere, location 0 setting no limit, and
  // one of type 8 in the heart.
  row.NumberList = {1, 1};
  row.TargetList = {7, 8};
  row.LocationList = {0, static_cast<int>(Location::Heart)};
  ConditionManager& conditions = ConditionManager::Instance();
  const FailReason& reason = BattleDataSource::Instance().failReason;
  conditions.InitCondition(&row);
  conditions.Kill(7, Location::Head);
  EXPECT_EQ(reason, FailReason::None);
  conditions.Kill(8, Location::Lung);
  EXPECT_EQ(reason, FailReason::WrongKillTarget);
  EXPECT_FALSE(conditions.IsOver());
  // The kill in the lung set the fail reason but used up nothing, so the right kill still
  // completes the conditions.
  conditions.Kill(8, Location::Heart);
  EXPECT_TRUE(conditions.IsOver());
}

TEST_F(TargetSet, AConditionOfAnyTypeCountsEveryLivingTarget) {
  corvane::LevelConditionDefine row;
  row.NumberList = {2};
  // Type 0 accepts any target, even these of type -1. Two kills are wanted, so two living targets
  // suffice and one does not.
  row.TargetList = row.LocationList = {0};
  ConditionManager& conditions = ConditionManager::Instance();
  conditions.InitCondition(&row);
  Stand(Row("Plate", DeadNextRound));
  const Target second = Stand(Row("Plate", DeadNextRound));
  EXPECT_FALSE(conditions.IsOutOfReach(set->GetAllTargets()));
  second->DestroyTarget(false);
  EXPECT_TRUE(conditions.IsOutOfReach(set->GetAllTargets()));
}

TEST_F(TargetSet, TheLifeBarShowsAtTheFirstHitAndItsTrailFollows) {
  auto& row = Row("PlateSteel", DeadNextRound);
  row.Life = 100;
  const Target target = Stand(row);
  const auto bar = target->hpManger = LifebarManager::CreatLifebar(target, {0, 0, -5});
  EXPECT_FALSE(bar->Object().IsActive());
  target->Hit(75);
  // The bar spans -1 to 1. With 25 of 100 life left its edge is at -1 + 2 * 0.25 = -0.5, while the
  // trail still stands at 1 and catches up within 0.6 s.
  EXPECT_FLOAT_EQ(bar->hpTop->RightEdge(), -0.5f);
  EXPECT_FLOAT_EQ(bar->hpMiddle->RightEdge(), 1);
  game.RunSeconds(0.6f);
  EXPECT_FLOAT_EQ(bar->hpMiddle->RightEdge(), -0.5f);
  target->Hit(25);
  EXPECT_FALSE(bar->Object().IsActive());
}

TEST(WeightedPick, WrapsPastAValueThatIsUsedUp) {
  EXPECT_EQ(TargetManager::GetRandomArray({10, 20, 30}, {0, 0, 5}, 2, true), (std::vector{30, 30}));
  // Only 30 has any weight. Without repeats it is used up by the first pick, so the second goes on
  // past the end of the list and takes 10.
  EXPECT_EQ(TargetManager::GetRandomArray({10, 20, 30}, {0, 0, 5}, 2, false), (std::vector{30, 10}));
}

}  // namespace
