/*
 * Keeps a target's life, colliders, pose and monster attributes, and reads its traits from the
 * table row. Life and death are separate state: changing m_life does not mark the target dead, so
 * the methods that kill or revive set the count and then go through SetIsDead, which reports a
 * change to dead. Score zones belong to the controller if there is one, otherwise to
 * m_dicScoreColliders. Bus handlers added at construction stay until RemoveMessenger runs, as it
 * does in DestroyTarget.
 */
#include "game/targets/model/target_object.h"

#include <algorithm>

#include "engine/animation/clip_player.h"
#include "engine/base/format.h"
#include "engine/message/bus.h"
#include "engine/physics/collider.h"
#include "engine/routine/time.h"
#include "game/core/game.h"
#include "game/core/tasks/mono_async_task.h"
#include "game/core/utils/orrin_anim_utility.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/tables/target_rows.h"
#include "game/hud/feedback/arrow_scar.h"
#include "game/targets/animals/normal_behavior.h"
#include "game/targets/model/target_manager.h"
#include "game/targets/monsters/enemy_controller.h"
#include "game/targets/quality/renderer_gathers.h"
#include "game/targets/quality/target_renderer_change.h"

namespace {}  // namespace

// `this` is also the key by which RemoveMessenger takes the handlers off, so the event names must
// match in both places.
TargetObject::TargetObject() {
  engine::Bus::ListenPermanently("Play", this, [this] { Play(); });
  engine::Bus::ListenPermanently("Pause", this, [this] { Pause(); });
}

void TargetObject::RemoveMessenger() {
  engine::Bus::Remove("Play", this);
  engine::Bus::Remove("Pause", this);
}

void TargetObject::Play() {
  if (normalBehavior) normalBehavior->Play();
}

void TargetObject::Pause() {
  if (normalBehavior) normalBehavior->Pause();
}

engine::Ref<ShootMediator> TargetObject::mediator() const { return mTargetMgr ? mTargetMgr->mediator : nullptr; }

TargetAttribs TargetObject::viewAttribute() const { return TargetAttribs{m_targetData->Attrib}; }

bool TargetObject::IsRangeTarget() const { return m_targetData->Type == kRangeType; }

bool TargetObject::IsMonsterOrBullet() const {
  return TcType() == ObstacleType::CSMonster || TcType() == ObstacleType::CSMonsterBullet;
}

engine::Ref<TargetRendererChange> TargetObject::customerRenderer() const {
  return m_objShape ? m_objShape->Get<TargetRendererChange>() : nullptr;
}

EnvMaterials TargetObject::material() const {
  // The column is a plain number, so a value outside the enum's range counts as None, just like a
  // missing row.
  const EnvMaterials value{m_targetData ? m_targetData->Material : 0};
  return value >= EnvMaterials::None && value <= EnvMaterials::Max ? value : EnvMaterials::None;
}

bool TargetObject::hasNextObj() const { return m_targetData->DieRule != DieRule::kNone && m_targetData->ReID > 0; }

bool TargetObject::hasNextObjCreateImmediately() const {
  return hasNextObj() && DieRule::BuildsNextAtOnce(m_targetData->DieRule);
}

// The flags add up like binary digits: the first alone gives 1, the second alone 2, both together
// 3.
int TargetObject::distanceLimist() const {
  return (Has(TargetAttribs::Limit_Distance_1) ? 1 : 0) + (Has(TargetAttribs::Limit_Distance_2) ? 2 : 0);
}

bool TargetObject::IsStopArrowMoving() const {
  using enum TargetAttribs;
  constexpr TargetAttribs kSolid[] = {ExistAlways,      ExistByRound,     DeadNextRound,    RebornNextRound,
                                      Limit_Distance_1, Limit_Distance_2, Limit_Distance_3, ShowRandomOne,
                                      AutoPlay,         DeadAutoDisappear};
  // Compares the whole attribute with each entry instead of testing bits, so a combination that is
  // not listed yields false.
  return std::ranges::count(kSolid, viewAttribute()) > 0;
}

// Only the part after the prefix is sought: a resource "voddistancesign@30" looks for "30" in the
// mark string.
bool TargetObject::theSpecDistance(std::string_view markable) const {
  return !markable.empty() &&
         engine::Contains(markable, engine::Replace(m_targetData->ResourceName, "voddistancesign@", ""));
}

int TargetObject::getScoreIndex(engine::Ref<engine::Collider> collider) const {
  for (const auto& [zone, index] : m_dicScoreColliders) {
    // The null test keeps a null collider from matching an entry whose own collider is null.
    if (collider && zone == collider) return index;
  }
  return -1;
}

bool TargetObject::FindCollider(engine::Ref<engine::Collider> collider) const {
  if (targetCtrl) return targetCtrl->ZoneOf(collider) != nullptr;
  return collider && std::ranges::any_of(m_dicScoreColliders, [&](const auto& zone) { return zone.first == collider; });
}

void TargetObject::ActivateCollider(bool enable) {
  // A dead target ignores both requests. Switching on also needs life above 0 or immortality,
  // while switching off works at 0 life.
  if (s_isDead || (enable && !IsActivated())) return;
  if (targetCtrl) {
    // These two kinds ignore a request to switch off and keep their colliders as they are.
    const bool staysOn = TcType() == ObstacleType::Woman || TcType() == ObstacleType::CSMonster;
    if (enable || !staysOn) targetCtrl->ActiveCollider(enable);
    return;
  }
  for (const auto& [zone, index] : m_dicScoreColliders) {
    if (zone) zone->SetEnabled(enable);
  }
}

engine::Ref<engine::SceneObject> TargetObject::FindNode(std::string_view name) const {
  const auto node = m_trans->FindDeep(name);
  return node ? node : transCenter;
}

void TargetObject::SetPos(float x, float y, float z, bool world) {
  if (world) {
    m_trans->SetPosition({x, y, z});
  } else {
    m_trans->SetLocalPosition({x, y, z});
  }
}

void TargetObject::attachArrow(engine::Ref<engine::SceneObject> arrow, engine::Ref<engine::Collider> collider) {
  // The struck collider comes first, so that the arrow follows the moving part it hit; the arrow
  // root and then the target itself stand in without one.
  arrow->SetParent(collider ? &collider->Object() : m_transArrowRoot ? m_transArrowRoot : m_trans);
  if (const auto scar = arrow->GetInChildren<ArrowScar>(engine::Inactive::Include)) scar->ChangeChildLayer();
}

engine::Routine TargetObject::spark(engine::Ref<engine::SceneObject> light) {
  constexpr double kSeconds = 1.3;
  constexpr float kHalfPeriod = 0.1f;
  const auto show = [light](bool shown) {
    if (light) light->SetActive(shown);
  };
  show(true);
  co_await engine::NextFrame();
  // Runs on real time, and the limit is tested only before a blink. A blink takes about 0.2 s, so
  // the seventh starts near 1.2 s and still finishes, near 1.4 s.
  for (const double start = engine::Time::Real(); light && engine::Time::Real() - start < kSeconds;) {
    show(true);
    co_await engine::RealSeconds(kHalfPeriod);
    show(false);
    co_await engine::RealSeconds(kHalfPeriod);
  }
  show(false);
}

void TargetObject::sparkleOnCollision(engine::Ref<engine::SceneObject> arrow, int scoreIndex) {
  // The light is sought below the arrow's parent, so attachArrow has to come first.
  if (!isRealTarget || !arrow->Parent()) return;
  if (const auto light = arrow->Parent()->FindDeep("Spark")) {
    Qel::Util::MonoAsyncTask::Instance().addCoroutine(nullptr, spark(light));
  }
}

void TargetObject::PlayFlashAni() {
  if (!m_objShape) return;
  if (const auto gather = m_objShape->Get<TargetRendererGather>()) gather->playFlashAni = true;
}

// With MaxLife 5, 4 + 3 stops at 5 and 2 - 6 stops at 0. Reaching 0 does not call SetIsDead.
void TargetObject::AddLife(int value) { m_life = std::clamp(m_life + value, 0, MaxLife); }

void TargetObject::SetIsDead(bool value) {
  // The new value is stored before the handler runs, and setting the same value again notifies
  // nobody.
  if (std::exchange(s_isDead, value) != value) OnIsDeadValueChange(value);
}

void TargetObject::OnIsDeadValueChange(bool value) {
  if (value) BattleDataSource::Instance().UpdateFrisbeeObjListData();
}

// Gives one life, whatever the row's Life column says.
void TargetObject::Reborn() {
  m_life = 1;
  SetIsDead(false);
}

void TargetObject::Show(bool shown) {
  if (m_objShape) m_objShape->SetActive(shown);
}

void TargetObject::DestroyTarget(bool remove) {
  m_life = 0;
  SetIsDead(true);
  if (remove && mTargetMgr) mTargetMgr->RemoveTree(mShootRound, this);
  Show(false);
  RemoveMessenger();
}

// The target counts as dead at once, but its body stays visible for the given seconds. Unlike
// DestroyTarget, this leaves it in its round and on the bus.
void TargetObject::DestroyTargetDelay(float seconds) {
  m_life = 0;
  SetIsDead(true);
  StopClips();
  if (seconds > 0) {
    corvane::Game::DelayedCall(this, [this] { Show(false); }, seconds);
  } else {
    Show(false);
  }
}

void TargetObject::StopClips() {
  OrrinAnimUtility::SafeStop(m_aniEventCtrl);
  OrrinAnimUtility::SafeStop(m_aniHitDeath);
}

void TargetObject::ClearAll() {
  m_dicScoreColliders.clear();
  audioPool.clearAll();
  fxPool.clearAll();
  // Has to come before the players are set to null, because it stops the clips through them.
  StopClips();
  m_aniEventCtrl = m_aniHitDeath = nullptr;
  m_transArrowRoot = nullptr;
}

void TargetObject::IncreaseDodge() {
  constexpr float kRaisedDodge = 40;
  // Sets a flat value instead of adding to the current one; ResetDodge goes back to mDodge.
  CurDodge = kRaisedDodge;
}

void TargetObject::ReduceDodge(float value) {
  constexpr float kHighestDodge = 70;
  // The cap applies after the subtraction: 90 - 10 gives 70, and 40 - 50 gives 0.
  CurDodge = std::clamp(CurDodge - value, 0.0f, kHighestDodge);
}

void TargetObject::AddMoveSpeed(float value) {
  MoveSpeed += value;
  // The controller gets the new total, not the change. ReduceMoveSpeed arrives here too, with a
  // negative value.
  if (EnemyCtrl) EnemyCtrl->ResetMoveSpeed(MoveSpeed);
}
