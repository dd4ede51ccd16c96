/*
 * Holds a battle's targets in one flat list and in lists per round, and answers queries or passes
 * commands to a round by filtering those lists. Round queries go through `Select`, which works on
 * the copy that `GetRoundTargets` returns, so a caller may remove targets while it walks a result.
 * Loading fills the lists and stores the field and shadow type that `HandleThermal` reads.
 * `RemoveTree` and `ClearAll` take targets off the lists, while `owned` keeps the objects
 * themselves alive.
 */
#include "game/targets/model/target_manager.h"

#include <algorithm>

#include "engine/asset/resources.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scenes.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/battle/records/player_info.h"
#include "game/battle/view/shoot_view.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/tables/data_manager.h"
#include "game/targets/fields/base_field.h"
#include "game/targets/quality/target_renderer_change.h"
#include "game/targets/rooms/auto_rotation.h"

namespace {

using ObstacleType = TargetObject::ObstacleType;
using MonsterType = GlobalTypes::MonsterType;

bool IsRoomEnemy(const TargetObject& target) {
  const MonsterType kind = target.mMonsterType;
  return target.TcType() == ObstacleType::CSMonster && (kind == MonsterType::Enemy || kind == MonsterType::Boss ||
                                                        kind == MonsterType::Zombie || kind == MonsterType::ZombieBoss);
}

// A `CSMonsterBullet` counts as an obstacle here, since only `None` and `CSMonster` are ruled out.
// `checkRoundTarget` therefore does not wait for bullets.
bool IsObstacle(const TargetObject& target) {
  return target.TcType() != ObstacleType::None && target.TcType() != ObstacleType::CSMonster;
}

bool IsLivingReal(const TargetObject& target) { return target.isRealTarget && !target.s_isDead; }

bool LetsShotsThrough(const TargetObject& target) { return !target.IsStopArrowMoving(); }

// Gives null for an empty result, so callers must test what they get, as `ActiveCoadjutress` does.
TargetManager::Target First(const TargetManager::Targets& found) { return found.empty() ? nullptr : found.front(); }

}  // namespace

// Presets the far limit for two kinds of level: 200 under a time constraint, otherwise 220 if the
// level lists rounds. Loading only raises `Max_Target_Z`, so these act as minimums, and
// `TrackDepth` then gives at least 220 or 240. Without a challenge the depth starts at 0.
TargetManager::TargetManager(engine::Ref<ShootMediator> mediator) : mediator(mediator) {
  constexpr float kTimedDepth = 200, kWavesDepth = 220;
  if (!mediator || !mediator->challenge) return;
  const auto* level = Tables().GetLevelByID(mediator->challenge->ID);
  if (GlobalTypes::Enum_ConstraintType{mediator->challenge->ConstraintType} == GlobalTypes::Enum_ConstraintType::Time) {
    Max_Target_Z = kTimedDepth;
  } else if (level && !level->roundTargetIds.empty()) {
    Max_Target_Z = kWavesDepth;
  }
}

std::shared_ptr<TargetManager> TargetManager::Instance(engine::Ref<ShootMediator> mediator) {
  // Never freed, so that the last battle's targets are not torn down after the engine at exit.
  static auto& tm = *new std::shared_ptr<TargetManager>;
  // This drops only the manager's own reference, so a caller that still holds the previous
  // battle's pointer keeps that set alive.
  if (mediator) tm = std::make_shared<TargetManager>(mediator);
  return tm;
}

const PlayerInfo* TargetManager::CurPlayer() const { return mediator ? mediator->CurPlayer.get() : nullptr; }

const corvane::LevelDefine* TargetManager::Level() const {
  return CurPlayer() ? Tables().GetLevelByID(CurPlayer()->choosenFieldID) : nullptr;
}

engine::Ref<engine::SceneObject> TargetManager::TargetRoot() const {
  return mediator && mediator->view ? mediator->view->transTarget : nullptr;
}

float TargetManager::GetGroundHeight() const { return Level() ? Level()->shadowPlane : 0; }

float TargetManager::TrackDepth() const {
  constexpr float kBeyondFarthest = 20;
  return Max_Target_Z + kBeyondFarthest;
}

engine::Asset<engine::ObjectTemplate> TargetManager::DistanceShadow() {
  if (!_distanceShadow) _distanceShadow = engine::Resources::Load<engine::ObjectTemplate>("Unpack/DistanceShadow");
  return _distanceShadow;
}

void TargetManager::HandleThermal() {
  for (const auto& target : targets) HandleThermal(*target, GetGroundHeight());
}

// The thermal look needs both flags, the open view and the active scope. The vital parts are
// switched before the renderer is looked up, so a target without a renderer still has them
// updated. `field_env` is null until loading has set it, and `ApplyShadow` needs a field, so the
// real-time look also serves as the fallback.
void TargetManager::HandleThermal(TargetObject& target, float groundHeight) {
  const BattleDataSource& battle = BattleDataSource::Instance();
  const bool thermal = battle.OpenThermal() && battle.ScopeActive();
  if (target.targetCtrl) target.targetCtrl->SetVitalPartActive(thermal);
  const auto look = target.customerRenderer();
  if (!look) return;
  if (thermal) {
    look->ApplyThermal();
  } else if (st == ShadowType::REALTIME || !field_env) {
    look->ApplyRealTimeShadow();
  } else {
    look->ApplyShadow(DetectHardware::ShadowsOf(DetectHardware::Tier()), *field_env, groundHeight);
  }
}

// A reborn target takes the look of the present view, which may have changed since the last pass
// over the whole list.
void TargetManager::PostProcessTargetReborn(TargetObject& target) { HandleThermal(target, GetGroundHeight()); }

// Uses `find`, so asking for an unknown round gives an empty list and adds no entry to the map.
TargetManager::Targets TargetManager::GetRoundTargets(int round) const {
  const auto found = roundTargets.find(round);
  return found == roundTargets.end() ? Targets{} : found->second;
}

TargetManager::Targets TargetManager::Select(int round, const Filter& wanted) const {
  Targets found = GetRoundTargets(round);
  std::erase_if(found, [&](const Target& target) { return !wanted(*target); });
  return found;
}

// Rounds count from 0 and `lastRound` is included: 2 covers rounds 0, 1 and 2 in that order. A
// negative value gives an empty list.
TargetManager::Targets TargetManager::SelectUpTo(int lastRound, const Filter& wanted) const {
  Targets found;
  for (int round = 0; round <= lastRound; ++round) std::ranges::copy(Select(round, wanted), std::back_inserter(found));
  return found;
}

TargetManager::Targets TargetManager::Living(int round) const {
  return Select(round, [](const TargetObject& target) { return !target.s_isDead; });
}

// Activates the whole round first, then sets the alternatives that were not chosen back to
// waiting. The loop runs over a copy, which is what allows `RemoveTree` to erase from the real
// list inside it.
void TargetManager::showRoundTarget(int round) {
  for (const auto& target : GetRoundTargets(round)) {
    // Read before `Activate`, so that the test below goes by the state in which the target entered
    // the turn.
    const bool wasDead = target->s_isDead;
    target->Activate();
    if (wasDead && target->m_targetData->DieRule == DieRule::kSpawnNext) RemoveTree(round, target);
  }
  const Targets alternatives = roundRandomTargets[round];
  if (alternatives.empty()) return;
  // Moves on by one alternative per call: with three of them the index goes from 0 to 1, then 2,
  // then back to 0. All rounds share the index, and the modulo brings it into range when their
  // lists differ in length.
  mCurRandomIdx = (mCurRandomIdx + 1) % alternatives.size();
  for (size_t i = 0; i < alternatives.size(); ++i) {
    if (i != mCurRandomIdx) alternatives[i]->Wait();
  }
}

void TargetManager::ActiveCoadjutress(int round) {
  if (round != 0) return;
  const auto isFigure = [](const TargetObject& target) { return target.TcType() == ObstacleType::Woman; };
  if (const auto figure = First(Select(round, isFigure))) figure->Activate();
}

void TargetManager::ChangeRoundAnimSpeed(int round, float ratio) {
  for (const auto& target : Living(round)) target->ChangeAnimationSpeed(ratio);
}

void TargetManager::StopRoundAnim(int round) {
  for (const auto& target : Living(round)) target->StopAnimation();
}

void TargetManager::PauseRoundAnim(int round) {
  for (const auto& target : Living(round)) {
    target->PauseAnimation();
    target->Pause();
  }
}

void TargetManager::SetDestroyDelay(int round) {
  for (const auto& target : foundRealTarget(round)) target->ChangeDestoryDelay();
}

void TargetManager::OnPauseOrStart(int round, float factor) {
  for (const auto& target : Living(round)) target->SetAniPauseOrStart(factor);
}

void TargetManager::roundCollision(int round, bool enable) {
  if (!enable) return;
  for (const auto& target : GetRoundTargets(round)) target->ActivateCollider(true);
}

// Unlike `roundCollision`, this also switches zones off, but it touches only the targets that do
// not stop a shot.
void TargetManager::roundInteractiveCollision(int round, bool enable) {
  for (const auto& target : Select(round, LetsShotsThrough)) target->ActivateCollider(enable);
}

bool TargetManager::isInteractive(int round) const { return !Select(round, LetsShotsThrough).empty(); }

void TargetManager::PlayFlashAni() {
  for (const auto& target : targets) {
    if (!target->s_isDead) target->PlayFlashAni();
  }
}

TargetManager::Target TargetManager::foundTarget(int round, engine::Ref<engine::Collider> collider) const {
  return First(Select(round, [&](const TargetObject& target) { return target.FindCollider(collider); }));
}

TargetManager::Target TargetManager::FindObject(int round, int id) const {
  return First(Select(round, [id](const TargetObject& target) { return target.ID() == id; }));
}

TargetManager::Targets TargetManager::foundRealTarget(int round) const { return Select(round, IsLivingReal); }

TargetManager::Targets TargetManager::GetRoundRealTargets(int round) const {
  return Select(round, &TargetObject::isRealTarget);
}

TargetManager::Targets TargetManager::GetRoundRealTargetsOnlyPart(int round) const {
  return Select(round, [](const TargetObject& target) {
    if (!target.isRealTarget || !target.targetCtrl) return false;
    const engine::SceneObject& object = target.targetCtrl->Object();
    return object.IsActive() && object.Parent() && object.Parent()->Name() == TargetObject::kTargetRootName;
  });
}

TargetManager::Targets TargetManager::FoundObstacleTarget(int round) const { return Select(round, IsObstacle); }

TargetManager::Targets TargetManager::FoundPromptTarget(int round) const {
  return Select(round, [](const TargetObject& target) {
    return target.targetCtrl && target.targetCtrl->promptType != corvane::TargetController::TargetPromptType::None;
  });
}

TargetManager::Targets TargetManager::FoundAnimalTargetNoBird(int round) const {
  return Select(round, [](const TargetObject& target) {
    const corvane::TargetDataDefine& row = *target.m_targetData;
    return IsLivingReal(target) && row.fakeTarget == 0 && (row.BirdID == 0 || row.BirdID == 1);
  });
}

TargetManager::Targets TargetManager::FoundCurRoomEnemys(int lastRound) const {
  return SelectUpTo(lastRound, IsRoomEnemy);
}

TargetManager::Targets TargetManager::FoundCurRoomBoss(int lastRound) const {
  return SelectUpTo(lastRound, [](const TargetObject& target) {
    return IsRoomEnemy(target) && target.mMonsterType == MonsterType::Boss;
  });
}

TargetManager::Targets TargetManager::GetRemainEnemyList(int round) const {
  return SelectUpTo(round, [](const TargetObject& target) { return IsRoomEnemy(target) && !target.s_isDead; });
}

int TargetManager::GetRemainBoss(int round) const {
  const auto lives = [](const Target& boss) { return !boss->s_isDead; };
  return static_cast<int>(std::ranges::count_if(FoundCurRoomBoss(round), lives));
}

// A round is cleared when none of its real targets is alive, leaving obstacles aside. A dead
// target still blocks it while a successor is due under `kSpawnNext`; otherwise the round would
// end between the death and the next target. A round without real targets counts as cleared.
bool TargetManager::checkRoundTarget(int round) const {
  return std::ranges::none_of(GetRoundRealTargets(round), [](const Target& target) {
    const bool awaitsChild = target->hasNextObj() && target->m_targetData->DieRule == DieRule::kSpawnNext;
    return !IsObstacle(*target) && (!target->s_isDead || awaitsChild);
  });
}

// Looks at every living target of the round, real or not, so a bullet that is still alive holds it
// up even after the last monster has died.
bool TargetManager::CheckAllMonsterAndBullets(int round) const {
  return std::ranges::none_of(Living(round), [](const Target& target) {
    return IsRoomEnemy(*target) || target->TcType() == ObstacleType::CSMonsterBullet;
  });
}

// The handle comes by value, so it stays intact while the lists that hold its equals change. Only
// this one target goes: its children keep their entries, and `owned` keeps the object.
void TargetManager::RemoveTree(int round, Target target) {
  std::erase(targets, target);
  std::erase(roundTargets[round], target);
  std::erase(roundRandomTargets[round], target);
}

// With a dead A and a living B in round 0 and C in round 1, a call for round 1 leaves A in round 0
// and makes round 1 hold C and B. A round that does not exist yet is not created. The map is
// sorted, so the loop can stop at the first key that is not earlier.
void TargetManager::ResetRoundTargets(int round) {
  if (!roundTargets.contains(round)) return;
  for (auto& [earlier, list] : roundTargets) {
    if (earlier >= round) break;
    // Copying comes before erasing, and both use the same test, so no survivor is lost or listed
    // twice.
    std::ranges::copy(Living(earlier), std::back_inserter(roundTargets[round]));
    std::erase_if(list, [](const Target& target) { return !target->s_isDead; });
  }
}

// Monsters and targets are dealt with while `targets` still names them, and the lists are emptied
// afterwards. `owned` is not emptied here, so the objects live on with the manager.
void TargetManager::ClearAll() {
  DestroyAllMonster();
  for (const auto& target : targets) target->ClearAll();
  targets.clear();
  roundTargets.clear();
  roundRandomTargets.clear();
  DestroyAllBuild();
}

void TargetManager::DestroyAllMonster() {
  for (const auto& target : targets) {
    if (!target->IsMonsterOrBullet()) continue;
    target->m_objShape->SetActive(false);
    target->m_objShape->Destroy();
  }
}

void TargetManager::DestroyAllBuild() {
  if (const auto buildings = engine::Scenes::Find("RoomBuildList")) buildings->DestroyNow();
}

void TargetManager::AddDropItem(engine::Ref<AutoRotation> item) { dropItems.push_back(item); }

void TargetManager::PickUpItem() {
  // The member is emptied before the first `PickUp`, so a call to `RemoveDropItem` or
  // `AddDropItem` during the loop cannot disturb the list being walked. An item that has gone in
  // the meantime tests as null and is skipped.
  for (const auto& item : std::exchange(dropItems, {})) {
    if (item) item->PickUp();
  }
}

void TargetManager::RemoveDropItem(engine::Ref<AutoRotation> item) { std::erase(dropItems, item); }
