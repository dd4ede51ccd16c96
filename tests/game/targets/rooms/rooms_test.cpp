/*
 * Checks the parts that run a battle room: the random draws and text parsing of BattleRoomManager,
 * the wave lookups of BattleRoomInfo, doors, box paths, pickups and buffs. The first two are
 * called directly with plain values. The others live on scene objects spawned from text, and
 * RunSeconds moves them along, so those tests read as timelines whose waits add up. Checks in them
 * depend on the seconds already spent above.
 */
#include <gtest/gtest.h>

#include "engine/asset/resources.h"
#include "engine/message/bus.h"
#include "engine/scene/object_template.h"
#include "game/targets/model/target_object.h"
#include "game/targets/monsters/enemy_controller.h"
#include "game/targets/rooms/auto_rotation.h"
#include "game/targets/rooms/base_room_info.h"
#include "game/targets/rooms/battle_room_door_ctrl.h"
#include "game/targets/rooms/battle_room_manager.h"
#include "game/targets/rooms/buff_manager.h"
#include "tests/support/frames.h"

namespace {

using State = BattleRoomDoorCtrl::DoorState;

// The weights are added up in order and the first running total that reaches the roll wins. For
// full the totals are 10, 30 and 100, so a roll of 30 still gives key 2 and 31 gives key 3. The
// totals of half end at 50, so a roll of 80 finds nothing and gives 0.
TEST(BattleRoomManager, DrawsAKeyByItsWeightAndNoneWhenTheWeightsFallShort) {
  const std::vector<std::pair<int, int>> full{{1, 10}, {2, 20}, {3, 70}}, half{{1, 20}, {2, 30}};
  const struct {
    const std::vector<std::pair<int, int>>& weights;
    int roll, expected;
  } cases[] = {{full, 1, 1}, {full, 10, 1}, {full, 30, 2}, {full, 31, 3}, {full, 100, 3}, {half, 50, 2}, {half, 80, 0}};
  for (const auto& c : cases) EXPECT_EQ(BattleRoomManager::GetRandomValue(c.weights, c.roll), c.expected) << c.roll;
}

// Two numbers or four give the zero vector just as an empty text does, so a caller cannot tell a
// malformed text from a real position at the origin.
TEST(BattleRoomManager, ReadsAVectorOnlyFromThreeNumbers) {
  const std::pair<std::string_view, engine::Vec3> cases[] = {
      {"1&2.5&-3", {1, 2.5f, -3}}, {"1&2", {0, 0, 0}}, {"", {0, 0, 0}}, {"1&2&3&4", {0, 0, 0}}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(BattleRoomManager::GetVecterFromStr(text), expected) << text;
}

TEST(BattleRoomManager, BuildsRoomListsAndInsertsWithinTheirRange) {
  EXPECT_TRUE(BattleRoomManager::GetRoomList(0, {4, 5}).empty());
  const auto rooms = BattleRoomManager::GetRoomList(6, {4, 5});
  ASSERT_EQ(rooms.size(), 6u);
  for (const int room : rooms) EXPECT_TRUE(room == 4 || room == 5);
  std::vector<int> main{1, 2, 3, 4, 5};
  // The 2 limits where the 9 may land: it ends up at index 0 or 1 whatever is drawn, so the check
  // does not depend on the random numbers.
  BattleRoomManager::RandomInsert(main, {9}, 2);
  EXPECT_EQ(main.size(), 6u);
  EXPECT_TRUE(main[0] == 9 || main[1] == 9);
}

TEST(BattleRoomInfo, GivesNothingForAMissingWaveOrDoor) {
  BattleRoomInfo room;
  // Wave 1 is left out between 0 and 2. Asking for it gives an empty list, not an error.
  room.mAllWaveEnemys = {{0, {7, 8}}, {2, {9}}};
  room.mAllWaveDoorTimes = {{0, {{11, 2.5f}}}};
  EXPECT_EQ(room.GetMaxRound(), 2);
  EXPECT_EQ(room.GetTargets(2), std::vector<int>{9});
  EXPECT_TRUE(room.GetTargets(1).empty());
  // Times are looked up by wave and then by door. An unknown door in a known wave and an unknown
  // wave both give 0.
  EXPECT_EQ(room.GetDoorDuring(0, 11), 2.5f);
  EXPECT_EQ(room.GetDoorDuring(0, 12), 0);
  EXPECT_EQ(room.GetDoorDuring(1, 11), 0);
  EXPECT_EQ(BattleRoomInfo().GetMaxRound(), 0);
}

// The Open clip turns the leaf from 0 to 90 degrees in 0.5 seconds, and no room is attached. The
// tests below take their times and angles from these numbers.
engine::Ref<BattleRoomDoorCtrl> Door() {
  return engine::SpawnFromText(R"(
BattleRoomDoorCtrl: {}
ClipPlayer: {clips: {Open: {length: 0.5, /Leaf: {turn.y: [[0, 0], [0.5, 90]]}}}}
/Leaf: {})")
      ->Get<BattleRoomDoorCtrl>();
}

TEST(BattleRoomDoorCtrl, OpensOnceAndWithoutARoomClosesAsSoonAsItIsOpen) {
  const auto door = Door();
  EXPECT_EQ(door->OnOpenTheDoor(0), 0.5f);
  EXPECT_EQ(door->State(), State::Playing);
  // A door that is already moving refuses the call and returns 0, where an accepted call returns
  // the length of the clip.
  EXPECT_EQ(door->OnOpenTheDoor(0), 0);
  RunSeconds(0.45f);
  EXPECT_NEAR(door->Object().Child("Leaf")->LocalEuler().y, 90 * 0.9f, 4);
  RunSeconds(0.1f);
  EXPECT_EQ(door->State(), State::Playing) << "it is closing again";
  EXPECT_LT(door->Object().Child("Leaf")->LocalEuler().y, 89);
  EXPECT_EQ(door->OnOpenTheDoor(0), 0);
  RunSeconds(0.6f);
  EXPECT_EQ(door->State(), State::Closed);
  EXPECT_NEAR(door->Object().Child("Leaf")->LocalEuler().y, 0, 1);
}

TEST(BattleRoomDoorCtrl, ANegativeRoundLeavesItOpening) {
  const auto door = Door();
  EXPECT_EQ(door->OnOpenTheDoor(-1), 0.5f);
  // One second is twice the clip's length, so the door would have begun to close by now with round
  // 0. Here even an explicit close leaves the state at Playing.
  RunSeconds(1);
  EXPECT_EQ(door->State(), State::Playing);
  door->OnCloseTheDoor();
  EXPECT_EQ(door->State(), State::Playing);
}

TEST(BaseRoomInfo, ABoxPathIsTakenOnlyOnce) {
  const auto room = engine::SceneObject::Create("Room")->Add<BaseRoomInfo>();
  const auto first = engine::SceneObject::Create("A", &room->Object())->Add<EnemyPathfinding>();
  const auto second = engine::SceneObject::Create("B", &room->Object())->Add<EnemyPathfinding>();
  room->allPaths[2] = {first, second};
  // Removal works on the list handed out by GetAllBoxPaths. Before that call it changes nothing;
  // afterwards it takes the path out of both the offer and allPaths.
  room->RemoveBoxPath(2, first);
  EXPECT_EQ(room->allPaths[2].size(), 2u) << "nothing is on offer before it is asked for";
  ASSERT_EQ(room->GetAllBoxPaths(2).size(), 2u);
  room->RemoveBoxPath(2, first);
  EXPECT_EQ(room->GetAllBoxPaths(2), BaseRoomInfo::Paths{second});
  EXPECT_EQ(room->allPaths[2], BaseRoomInfo::Paths{second});
  EXPECT_TRUE(room->GetAllBoxPaths(5).empty());
  // True although the list for 5 is empty, so this answer alone does not promise a path.
  EXPECT_TRUE(room->HasBoxPath(5));
}

TEST(AutoRotation, GrowsSpinsAndIsCollectedWithOneMessage) {
  engine::Resources::Define("path: Prefabs/Effect/TestGlow");
  const auto item = engine::SpawnFromText("AutoRotation: {mDisplayEffectName: TestGlow}");
  // The 4 comes back as the number carried by the message. The checks fall at 1, 2.5, 5.1 and 6.2
  // seconds: growing, full size, hidden, and finally destroyed.
  item->Get<AutoRotation>()->InitData(4, 2, nullptr, {}, nullptr, {0, 5, 0});
  int heard = 0, carried = 0;
  RunSeconds(1);
  EXPECT_NEAR(item->LocalScale().x, 1, 0.05f);
  EXPECT_NE(item->Euler().y, 0);
  RunSeconds(1.5f);
  EXPECT_NEAR(item->LocalScale().x, 2, 0.001f);
  RunSeconds(2.6f);
  EXPECT_FALSE(item->Get<AutoRotation>()->IsShowing());
  // Listening starts when the item is already hidden, so the one message counted is sent between
  // then and its destruction.
  const auto watcher = engine::SceneObject::Create("Watcher");
  engine::Bus::Listen(AutoRotation::kBuffMessage, watcher.Get(), [&](int id) {
    ++heard;
    carried = id;
  });
  RunSeconds(1.1f);
  EXPECT_FALSE(item);
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(carried, 4);
}

TEST(AutoRotation, WithoutItsEffectItNeverShows) {
  const auto item = engine::SpawnFromText("AutoRotation: {mDisplayEffectName: NoSuchGlow}");
  item->Get<AutoRotation>()->InitData(4, 2, nullptr, {}, nullptr, {});
  // Longer than the 6.2 seconds in which the item above runs its whole course, so an item still
  // there at scale 1 never started.
  RunSeconds(7);
  ASSERT_TRUE(item);
  EXPECT_FALSE(item->Get<AutoRotation>()->IsShowing());
  EXPECT_EQ(item->LocalScale().x, 1);
}

TEST(Buffs, HasteSpeedsTheOthersUpForAWhileAndMendingGivesLifeBack) {
  const auto monster = [](float speed) {
    const auto shape =
        engine::SpawnFromText(R"(BuffManager: {hasteFactor: 2, hasteSeconds: 1, hasteEffect: "", mendEffect: ""})");
    auto target = std::make_shared<TargetObject>();
    target->m_objShape = target->m_trans = shape;
    target->MoveSpeed = speed;
    target->MaxLife = 100;
    target->m_life = 40;
    target->BuffMgr = shape->Get<BuffManager>();
    // Init comes last because the manager is given the finished target, with its speed and life
    // already set.
    target->BuffMgr->Init(target);
    return target;
  };
  const auto emitter = monster(3), other = monster(3);
  const std::vector<engine::Ref<TargetObject>> wave = {emitter, other};
  // The emitter is left out of its own buff, so a wave made of nobody else reports false.
  EXPECT_FALSE(BuffAttachManager::Instance().AttachBuff(BuffManager::kHaste, {emitter}, emitter, 0));
  EXPECT_TRUE(BuffAttachManager::Instance().AttachBuff(BuffManager::kHaste, wave, emitter, 0));
  EXPECT_EQ(other->MoveSpeed, 6);
  EXPECT_EQ(emitter->MoveSpeed, 3);
  // The haste lasts 1 second and is renewed at 0.6, so it now ends at 1.6. It still holds at 1.3,
  // and at 1.8 the speed is back to 3. Doubling again would have shown 12.
  RunSeconds(0.6f);
  // Another buff keeps it up, and does not make it faster still.
  EXPECT_TRUE(other->BuffMgr->AddBuff(BuffManager::kHaste, 0));
  RunSeconds(0.7f);
  EXPECT_EQ(other->MoveSpeed, 6);
  RunSeconds(0.5f);
  EXPECT_EQ(other->MoveSpeed, 3);
  EXPECT_FALSE(other->BuffMgr->IsHasted());

  // Each mending adds 25 to the starting 40 and stops at MaxLife: 65, 90, then 100 instead of 115.
  // At full life the buff is still accepted.
  for (const int life : {65, 90, 100, 100}) {
    EXPECT_TRUE(other->BuffMgr->AddBuff(BuffManager::kMend, 0));
    EXPECT_EQ(other->Life(), life);
  }
  EXPECT_FALSE(other->BuffMgr->AddBuff(99, 0));
  // With the other one dead, the emitter is the only one left alive in the wave, so the buff finds
  // no taker.
  other->SetIsDead(true);
  EXPECT_FALSE(BuffAttachManager::Instance().AttachBuff(BuffManager::kHaste, wave, emitter, 0));
}

}  // namespace
