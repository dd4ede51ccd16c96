/*
 * Spawns monsters, their bullets and their effects from short text templates that hold just the
 * components a test needs, then drives them by direct calls or by running frames. Behaviours learn
 * which monster they serve through a target object tied to the spawned shape. The walking tests
 * share a yard with one path, registered in the room manager while the fixture lives, and follow a
 * monster by the destinations of its navigation agent.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/animation/animator.h"
#include "engine/asset/resources.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scenes.h"
#include "game/battle/records/shoot_data.h"
#include "game/targets/model/target_manager.h"
#include "game/targets/model/target_object.h"
#include "game/targets/monsters/be_attack_controller.h"
#include "game/targets/monsters/buff_emitters.h"
#include "game/targets/monsters/enemy_controller.h"
#include "game/targets/monsters/enemy_ctrl.h"
#include "game/targets/monsters/monster_anim_controller.h"
#include "game/targets/monsters/skill_bullet_controller.h"
#include "game/targets/monsters/skill_controller.h"
#include "game/targets/rooms/base_room_info.h"
#include "game/targets/rooms/battle_room_manager.h"
#include "tests/support/frames.h"

namespace {

using engine::Vec3;
using State = EnemyCtrl::EnemyStateAni;

// Ties a bare target to a scene object, which serves as both its shape and its transform. The
// caller holds the returned pointer.
std::shared_ptr<TargetObject> TargetOn(engine::Ref<engine::SceneObject> shape) {
  auto target = std::make_shared<TargetObject>();
  target->m_objShape = target->m_trans = shape;
  return target;
}

/// An enemy at the origin facing +z, with the player somewhere on the ground 10 away.
engine::Ref<EnemyCtrl> EnemyFacing(float playerDegrees) {
  const auto enemy = engine::SpawnFromText("EnemyCtrl: {}")->Get<EnemyCtrl>();
  RunFrames();
  const float radians = glm::radians(playerDegrees);
  // The angle is measured from +z towards +x: 0 puts the player at (0, 0, 10) and 40 at about
  // (6.4, 0, 7.7), while negative angles lie on the -x side.
  enemy->playerPos = Vec3(std::sin(radians), 0, std::cos(radians)) * 10.0f;
  return enemy;
}

TEST(EnemyCtrl, AttacksToTheSideThatThePlayerIsOn) {
  // Up to 20 degrees either way the enemy uses the frontal attack 0. Beyond that the sign decides:
  // 2 towards +x, 1 towards -x, and 150 shows that a player behind is sorted by side as well.
  const std::pair<float, int> cases[] = {{0, 0}, {20, 0}, {-20, 0}, {40, 2}, {-40, 1}, {150, 2}};
  for (const auto& [degrees, attack] : cases) EXPECT_EQ(EnemyFacing(degrees)->GetAttack(), attack) << degrees;
}

TEST(EnemyCtrl, StopsToAttackOnlyWhenThePlayerIsInViewFromItsThirdPoint) {
  // The two angles fall on either side of the view limit, and at 20 degrees the enemy walks on
  // even at its third point.
  for (const auto& [degrees, attacks] : {std::pair(5.0f, true), std::pair(20.0f, false)}) {
    const auto enemy = EnemyFacing(degrees);
    enemy->SetNextPathPoint();
    enemy->SetNextPathPoint();
    enemy->AttackDetection();
    EXPECT_EQ(enemy->CurrentState(), static_cast<int>(State::Move)) << "not yet attacking at its second point";
    enemy->SetNextPathPoint();
    enemy->AttackDetection();
    EXPECT_EQ(enemy->CurrentState(), static_cast<int>(attacks ? State::Attack : State::Move)) << degrees;
  }
}

TEST(EnemyCtrl, SeesThroughMonstersAndWhatShotsPassThrough) {
  const auto enemy = EnemyFacing(0);
  // Puts a box of edge 1 in the line of sight. The doubled braces are literal ones for the
  // formatter.
  const auto wall = [](std::string_view tag, float z) {
    return engine::SpawnFromText(fmt::format("{{tag: {}, at: [0, 0, {}], BoxCollider: {{size: 1}}}}", tag, z));
  };
  wall("Monster", 3);
  wall("miss", 5);
  RunFrames();
  // True means that the way is clear: the boxes at 3 and 5 carry tags that do not block.
  EXPECT_TRUE(enemy->CheckObstacle({0, 0, 1}, 10));
  wall("stone", 7);
  RunFrames();
  EXPECT_FALSE(enemy->CheckObstacle({0, 0, 1}, 10));
  // The stone is centred at 7, so its near face is at 6.5 and a look of length 6.4 ends just short
  // of it.
  EXPECT_TRUE(enemy->CheckObstacle({0, 0, 1}, 6.4f));
}

TEST(EnemyCtrl, FallsByWhereItWasHitAndDropsItsWeapon) {
  for (const auto& [score, falls, pos] :
       {std::tuple(0, false, EnemyCtrl::HitPos::None), std::tuple(1, true, EnemyCtrl::HitPos::HitBody),
        std::tuple(2, true, EnemyCtrl::HitPos::HitHead)}) {
    const auto enemy = engine::SpawnFromText(R"(
EnemyCtrl: {weaponTrans: Hand}
/Hand: {/Club: {RigidBody: {kinematic: true}, BoxCollider: {size: 0.2}}})")
                           ->Get<EnemyCtrl>();
    RunFrames();
    auto shot = std::make_shared<ShootResult>();
    shot->hitScore = score;
    EXPECT_EQ(enemy->death(shot, nullptr), 5);
    EXPECT_TRUE(enemy->IsDie());
    // With score 0 the enemy is dead and still returns 5, but it does not enter the falling state
    // and records no place of the hit.
    EXPECT_EQ(enemy->CurrentState() == static_cast<int>(State::Die), falls) << score;
    EXPECT_EQ(enemy->DieHitPos(), pos);
    EXPECT_EQ(enemy->Object().Child("Hand")->ChildCount(), 0) << "the club has fallen";
  }
  // Without a shot result, death returns 0.
  EXPECT_EQ(EnemyFacing(0)->death(nullptr, nullptr), 0);
}

TEST(FSMManager, IgnoresStatesBeyondItsSlots) {
  FSMManager machine;
  machine.OnInit(1);
  machine.AddState(std::make_shared<EnemyMove>());
  // The machine has a single slot, so this second state is dropped, and changing to it leaves the
  // current state at -1, none.
  machine.AddState(std::make_shared<EnemyMove>());
  machine.ChangeState(1);
  EXPECT_EQ(machine.Current(), -1);
  machine.ChangeState(0);
  EXPECT_EQ(machine.Current(), 0);
  EXPECT_EQ(machine.State(1), nullptr);
}

/// A yard with a path of three waypoints and two attack points, and a monster at its start.
class MonsterOnAPath : public testing::Test {
 protected:
  MonsterOnAPath() {
    // The box's top lies at y = 0 and covers x from -40 to 40 and z from -20 to 60, so all the
    // points stand on it. The ground is spawned before the monster, whose agent walks on it.
    engine::SpawnFromText("{NavSurface: {cellSize: 0.5}, BoxCollider: {size: [80, 2, 80], center: [0, -1, 20]}}");
    const auto room = engine::SpawnFromText(R"(
BaseRoomInfo: {}
/W0: {at: [0, 0, 10], PathPointInfo: {}}
/W1: {at: [12, 0, 10], PathPointInfo: {}}
/W2: {at: [12, 0, 22], PathPointInfo: {}}
/A0: {at: [0, 0, 30], PathPointInfo: {}}
/A1: {at: [12, 0, 34], PathPointInfo: {}}
/Path: {EnemyPathfinding: {pathType: 1, waypoints: [../W0, ../W1, ../W2], attackPoints: [../A0, ../A1]}})");
    rooms = room->Get<BaseRoomInfo>();
    // The path is filed under type 1, the same number that the target below asks for.
    rooms->allPaths[1] = {room->Child("Path")->Get<EnemyPathfinding>()};
    BattleRoomManager::Instance().roomInfo = rooms;
    for (const auto& name : {"W0", "W1", "W2", "A0", "A1"}) points.emplace_back(name, room->Child(name)->Position());
    monster = engine::SpawnFromText("{NavAgent: {speed: 9, acceleration: 40}, EnemyController: {navMeshAgent: .}}");
    target = TargetOn(monster);
    target->monsterPathType = 1;
    target->MoveSpeed = 9;
    walker()->navMeshAgent->Warp({0, 0, 0});
  }
  // The room manager outlives the test, so it must not go on pointing at this yard.
  ~MonsterOnAPath() override { BattleRoomManager::Instance().roomInfo = nullptr; }

  engine::Ref<EnemyController> walker() const { return monster->Get<EnemyController>(); }
  /// The names of the points that it heads for, in turn.
  std::vector<std::string> Walk(float seconds) {
    std::vector<std::string> visited;
    // Counts 60 frames to the second.
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      RunFrames();
      const Vec3 goal = walker()->navMeshAgent->Destination();
      for (const auto& [name, at] : points) {
        // The points are at least 12 apart, so a goal within 0.6 of one cannot match another. A
        // goal that stays the same over many frames is noted once, but a return to it after
        // another point is noted again.
        if (glm::distance(goal, at) < 0.6f && (visited.empty() || visited.back() != name)) visited.push_back(name);
      }
    }
    return visited;
  }

  engine::Ref<BaseRoomInfo> rooms;
  engine::Ref<engine::SceneObject> monster;
  std::shared_ptr<TargetObject> target;
  std::vector<std::pair<std::string, Vec3>> points;
};

TEST_F(MonsterOnAPath, WalksItsWaypointsAndStaysAtAnAttackPoint) {
  walker()->Init(target, 0);
  walker()->MonsterActive();
  // The whole way is about 48 long, which takes some 5.4 s at speed 9, so 15 s leave ample time to
  // arrive and to show any further move.
  const auto visited = Walk(15);
  ASSERT_EQ(visited.size(), 4u);
  EXPECT_EQ(std::vector(visited.begin(), visited.begin() + 3), (std::vector<std::string>{"W0", "W1", "W2"}));
  EXPECT_TRUE(visited[3] == "A0" || visited[3] == "A1");
  EXPECT_FALSE(walker()->IsMoving());
  walker()->ResetMoveSpeed(3);
  // The request for 3 is ignored, and the agent keeps the speed of 9 it walked with.
  EXPECT_EQ(walker()->navMeshAgent->speed, 9) << "standing still";
}

TEST_F(MonsterOnAPath, WithASkillItGoesBackAndForthBetweenItsAttackPoints) {
  // The skill has to be in place before Init and the walk; it is the one difference from the test
  // above.
  target->SkillCtrl = monster->Add<SkillController>();
  walker()->Init(target, 0);
  walker()->MonsterActive();
  const auto visited = Walk(25);
  ASSERT_GE(visited.size(), 6u);
  // Entry 3 is the first attack point, so from entry 4 on each goal can be compared with an attack
  // point before it. Six entries ensure at least two such comparisons.
  for (size_t i = 4; i < visited.size(); ++i) {
    EXPECT_NE(visited[i], visited[i - 1]);
    EXPECT_EQ(visited[i][0], 'A');
  }
}

TEST_F(MonsterOnAPath, ABoxIsPutAtTheStartOfAPathThatNoOtherBoxHas) {
  target->mMonsterType = GlobalTypes::MonsterType::Box;
  walker()->Init(target, 0);
  walker()->BoxActive();
  EXPECT_NEAR(glm::distance(monster->Position(), points[0].second), 0, 0.01f);
  // Type 1 has a single path, which the first box has now claimed, so nothing is left for another
  // box.
  EXPECT_TRUE(rooms->GetAllBoxPaths(1).empty());
  const auto second = engine::SpawnFromText("{NavAgent: {}, EnemyController: {navMeshAgent: .}}");
  const auto other = TargetOn(second);
  other->monsterPathType = 1;
  other->mMonsterType = GlobalTypes::MonsterType::Box;
  second->Get<EnemyController>()->Init(other, 0);
  // A box that finds no free path ends up with none instead of sharing one.
  EXPECT_FALSE(second->Get<EnemyController>()->Path());
}

TEST_F(MonsterOnAPath, ChangesItsSpeedOnlyWhileWalking) {
  walker()->Init(target, 0);
  walker()->MonsterActive();
  RunSeconds(0.3f);
  walker()->ResetMoveSpeed(0);
  // A speed of 0 is ignored even while walking, whereas the 4 that follows is taken.
  EXPECT_EQ(walker()->navMeshAgent->speed, 9);
  walker()->ResetMoveSpeed(4);
  EXPECT_EQ(walker()->navMeshAgent->speed, 4);
}

TEST(MonsterAnimController, OnlyAZombieStartsItsWalkFromTheBeginning) {
  engine::Resources::Define(R"(
path: Animators/TestMonster
kind: machine
clips: {Walk: {length: 1, wrap: loop, /Leg: {turn.x: {wave: 10}}}}
states: {Idle: {}, Walk: {}})");
  for (const auto kind : {GlobalTypes::MonsterType::Zombie, GlobalTypes::MonsterType::Enemy}) {
    std::set<float> starts;
    // Twelve fresh monsters each give one starting time. A zombie's must all coincide, while an
    // enemy's must differ at least once and stay in the first half of the clip.
    for (int i = 0; i < 12; ++i) {
      const auto shape =
          engine::SpawnFromText("{animator: Animators/TestMonster, MonsterAnimController: {}, /Leg: {}}");
      const auto target = TargetOn(shape);
      target->mMonsterType = kind;
      const auto animation = shape->Get<MonsterAnimController>();
      animation->Monster = target;
      ASSERT_TRUE(animation->PlayMove());
      const float start = animation->Animator()->CurrentState().normalizedTime;
      EXPECT_LT(start, 0.5f);
      starts.insert(start);
      shape->DestroyNow();
    }
    EXPECT_EQ(starts.size() == 1, kind == GlobalTypes::MonsterType::Zombie);
  }
  const auto bare = engine::SpawnFromText("MonsterAnimController: {}")->Get<MonsterAnimController>();
  // Without an animator there is nothing to play, which PlayMove reports by returning false.
  EXPECT_FALSE(bare->PlayMove());
}

TEST(SkillController, AnEffectLastsAsLongAsItsParticlesOrTheTimeAskedIfLonger) {
  engine::Resources::Define("path: Prefabs/Effect/TestBurst\nParticles: {duration: 3, lifetime: 0.1, burst: 1}");
  // The particles run for 3 s: asking for 1 s still gives 3, and asking for 5 gives 5.
  for (const auto& [asked, lasts] : {std::pair(1.0f, 3.0f), std::pair(5.0f, 5.0f)}) {
    const auto skills = engine::SpawnFromText("SkillController: {}")->Get<SkillController>();
    skills->PlayAttackEffect("TestBurst", &skills->Object(), asked);
    skills->PlayAttackEffect("NoSuchEffect", &skills->Object(), asked);
    // An effect name that cannot be found adds no child, so only the real burst is counted.
    EXPECT_EQ(skills->Object().ChildCount(), 1);
    // Looks just before and just after the expected end, for example at 2.9 s and 3.1 s.
    RunSeconds(lasts - 0.1f);
    EXPECT_EQ(skills->LiveEffects(), 1) << asked;
    RunSeconds(0.2f);
    EXPECT_EQ(skills->LiveEffects(), 0) << asked;
  }
}

TEST(SkillController, DestroyAllLeavesNoEffectBehind) {
  engine::Resources::Define("path: Prefabs/Effect/TestBurst2\nParticles: {duration: 3, lifetime: 0.1, burst: 1}");
  const auto skills = engine::SpawnFromText("SkillController: {}")->Get<SkillController>();
  skills->PlayAttackEffect("TestBurst2", &skills->Object(), 0.5f);
  skills->PlayAttackEffect("TestBurst2", &skills->Object(), 4);
  // By now the first effect has ended, as its particles last 3 s, and the second, asked to last 4
  // s, still runs. DestroyAll thus meets one of each.
  RunSeconds(3.5f);
  skills->DestroyAll();
  RunFrames();
  EXPECT_EQ(skills->Object().ChildCount(), 0);
  EXPECT_FALSE(skills->IsLaunchSkill());
}

TEST(SkillBulletObj, ReachesThePlayerWhenCloseOrPast) {
  SkillBulletObj bullet{.TargetPlayerPos = {0, 1.5f, 2}};
  // The bullet travels towards smaller z. The first case is 0.5 from the player and counts as
  // close; the second is 1.5 away and still in front. The third is 3 to the side but at z = 1.9 it
  // has passed the player's 2; the last is neither close nor past.
  const std::pair<Vec3, bool> cases[] = {
      {{0, 1.5f, 2.5f}, true}, {{0, 1.5f, 3.5f}, false}, {{3, 1, 1.9f}, true}, {{0, 4, 10}, false}};
  for (const auto& [at, reached] : cases) {
    const auto ball = engine::SceneObject::Create("Ball");
    ball->SetPosition(at);
    EXPECT_EQ(bullet.AttackPlayer(*ball), reached) << at.x << " " << at.z;
  }
  const SkillBulletObj shielded{.bulletDefanceList = {2, 3}};
  // The defence is the sum of the list, 2 + 3 = 5, and an empty list gives 0.
  EXPECT_EQ(shielded.GetMaxDefence(), 5);
  EXPECT_EQ(SkillBulletObj{}.GetMaxDefence(), 0);
}

TEST(SkillBulletController, BreaksApartOnlyOnce) {
  const auto ball = engine::SpawnFromText(R"(
SkillBulletController: {partsOuterRoot: Whole, partsInnerRoot: Drops, bulletStats: [Whole/Look1, Whole/Look2]}
/Whole: {/Look1: {}, /Look2: {}}
/Drops: {active: false, /Drop: {RigidBody: {kinematic: true}, SphereCollider: {radius: 0.1}}})")
                        ->Get<SkillBulletController>();
  EXPECT_FALSE(ball->Object().Find("Whole/Look2")->IsActive()) << "only the first look shows";
  ball->Explode();
  EXPECT_FALSE(ball->Object().Child("Whole")->IsActive());
  EXPECT_TRUE(ball->Object().Child("Drops")->IsActive());
  // The pieces start out kinematic, and the explosion releases them to the physics.
  EXPECT_FALSE(ball->Object().Find("Drops/Drop")->Get<engine::RigidBody>()->kinematic);
  // Hides the drops by hand, so that a second explosion that did anything would show by bringing
  // them back.
  ball->Object().Child("Drops")->SetActive(false);
  ball->Explode();
  EXPECT_FALSE(ball->Object().Child("Drops")->IsActive());
}

TEST(BeAttackController, OnlyARoomMonsterBurstsIntoGold) {
  for (const auto& [type, gold] : {std::pair("CSMonster", true), std::pair("Woman", false)}) {
    const auto shape = engine::SpawnFromText(
        fmt::format("{{TargetController: {{TcType: {}}}, BeAttackController: {{}}, /Pieces: {{}}}}", type));
    const auto target = TargetOn(shape);
    target->targetCtrl = shape->Get<corvane::TargetController>();
    const auto behaviour = shape->Get<BeAttackController>();
    behaviour->targetObj = target;
    // The return value is 2 for both types; the gold is the only difference looked for.
    EXPECT_EQ(behaviour->death(nullptr, nullptr), 2);
    RunFrames();
    EXPECT_EQ(static_cast<bool>(engine::Scenes::Find("GoldExplodEffect(Clone)")), gold) << type;
    // The burst is found by name in the scene, so one left behind would be found again in the next
    // case.
    if (const auto burst = engine::Scenes::Find("GoldExplodEffect(Clone)")) burst->DestroyNow();
  }
}

}  // namespace

namespace {

TEST(HornetController, HandsOnItsBuffOnceASecondForEightSeconds) {
  const auto swarm = engine::SpawnFromText("HornetController: {}")->Get<HornetController>();
  const auto emitter = TargetOn(engine::SceneObject::Create("Emitter"));
  const auto targets = std::make_shared<TargetManager>(nullptr);
  swarm->InitData(emitter, targets, 3, 0, 10);
  RunSeconds(0.9f);
  // Nothing is handed on at the start: the first buff comes only after a full second.
  EXPECT_EQ(swarm->BuffsHanded(), 0);
  RunSeconds(3.2f);
  // 4.1 s have passed, which makes four buffs.
  EXPECT_EQ(swarm->BuffsHanded(), 4);
  RunSeconds(6);
  // At 10.1 s a swarm without an end would have handed on ten, but it stopped at eight.
  EXPECT_EQ(swarm->BuffsHanded(), 8);
}

}  // namespace
