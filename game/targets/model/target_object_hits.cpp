/*
 * Resolves what happens to a target when it is struck. MultiOnCollider is the common path: it
 * plays the effect, takes the damage, then either calls Die or plays the hit animation. Blasts and
 * forced kills have no real shot, so StrikeWithBlast and Killed build a record with BlastRecord
 * and send it down the same path. A dying oil drum calls BoomAllTarget, which strikes other
 * targets of the round and can set off further drums before the first loop goes on. The steps
 * share m_life, the dead flag and the hit count, so their order matters.
 */
#include <algorithm>

#include "engine/animation/clip_player.h"
#include "engine/base/enum_names.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "game/battle/records/magic_num.h"
#include "game/battle/records/player_info.h"
#include "game/battle/records/shoot_data.h"
#include "game/core/game.h"
#include "game/core/global.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/tasks/mono_async_task.h"
#include "game/core/utils/orrin_anim_utility.h"
#include "game/data/attributes/attribute_sources.h"
#include "game/data/attributes/cache_data_class.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/global_data_source.h"
#include "game/data/state/ui_manager.h"
#include "game/data/tables/data_manager.h"
#include "game/hud/feedback/float_damage_text.h"
#include "game/hud/health/role_haemal_strand_ctrl.h"
#include "game/rewards/tasks/task_manager.h"
#include "game/targets/conditions/condition_manager.h"
#include "game/targets/model/target_manager.h"
#include "game/targets/model/target_object.h"
#include "game/targets/monsters/room_monster.h"
#include "game/targets/zones/hp_manager.h"
#include "game/ui/effects/delay_disable.h"
#include "game/ui/framework/global_constans.h"
#include "game/ui/kit/kit_utils.h"

namespace {

constexpr float kBlastRange = 1000;
constexpr engine::Vec2 kNoDirection{1, 1};

// Returns a unit vector: from (0, 0, 0) to (0, 3, 4) the distance is 5 and the result (0, 0.6,
// 0.8). Points that nearly coincide give zero, which avoids a division by zero and tells CastBlast
// to cast nothing.
engine::Vec3 DirectionBetween(engine::Vec3 from, engine::Vec3 to) {
  constexpr float kShortest = 0.00001f;
  const float distance = glm::distance(from, to);
  return distance < kShortest ? engine::Vec3(0) : (to - from) / distance;
}

std::optional<engine::Hit> CastBlast(engine::Vec3 from, engine::Vec3 direction) {
  if (direction == engine::Vec3(0)) return std::nullopt;
  return engine::Physics::Raycast({from, direction}, kBlastRange);
}

/// The record of a blast that strikes one target on that collider, which may be empty.
std::shared_ptr<ShootData> BlastRecord(TargetObject& target, engine::Ref<engine::Collider> collider, engine::Vec3 point,
                                       engine::Vec3 normal, int score, int round) {
  using Qel::Data::CommonDefines;
  const EnvMaterials material = CommonDefines::getMaterial(collider ? collider->Object().Tag() : "");
  const HitObjectType type = CommonDefines::getHitType(engine::LayerName(collider ? collider->Object().Layer() : 0));
  auto shot = ShootData::GetData({}, {}, {}, {}, 0, material, type, round);
  shot->listResults.push_back(ShootResult::GetData(target.ID(), normal, point, 0, -1, score, collider, kNoDirection));
  shot->listResults.back()->targetObject = &target;
  return shot;
}

void PlayCreatureSound(int type, std::string corvane::TargetEffectDefine::* column) {
  const auto* effects = Tables().GetTargetEffectByID(type);
  if (effects && !(effects->*column).empty()) Qel::Sound::SoundManager::Instance().Play(effects->*column);
}

void PlayClip(const engine::Asset<engine::Sound>& sound) {
  if (sound) Qel::Sound::SoundManager::Instance().PlayClip(sound);
}

// Moves the effect before switching it on, so it does not appear at its last place. The pool hands
// out the same instance again, so a new hit moves it rather than adding another.
void ShowEffect(engine::Ref<engine::SceneObject> effect, engine::Vec3 position) {
  if (!effect) return;
  effect->SetPosition(position);
  effect->SetActive(true);
  if (const auto timed = effect->Get<DelayDisable>()) {
    timed->SetEnabled(true);
    timed->PlayEff(position);
  }
}

void Report(TaskConditionType kind, int value) { TaskManager::Instance().UpdateTaskPrograss(kind, value); }

}  // namespace

int TargetObject::GetAttackDamage(ShootData& data) {
  data.isCrit = false;
  // A room battle is fought with the practice gun that it lent, whatever the player holds for the other levels.
  if (GlobalDataSource::Instance().gameType == GlobalTypes::GameType::CS) {
    using Attribute = corvane::WeaponAttributeData::AttributeType;
    const float power =
        corvane::WeaponAttributeData::Instance().GetWeaponAttributeValue(UIManager::machineGunId, Attribute::Hurt);
    // The cast drops the fraction, so a power of 0.6 would become 0; the floor keeps it at 1.
    return std::max(static_cast<int>(power), 1);
  }
  return corvane::CacheDataClass::GetWeiLi();
}

bool TargetObject::IsPistolTurn() const {
  const PlayerInfo* player = mTargetMgr ? mTargetMgr->CurPlayer() : nullptr;
  return player && player->tempWeaponType == Constants::TemporaryWeaponType::Pistol;
}

void TargetObject::MultiOnCollider(Shot data, Result sr, int sequence, int attack) {
  using enum TargetAttribs;
  // A negative score drops the hit before any effect or damage. Zero passes, and BoomAllTarget
  // relies on that.
  if (!IsActivated() || sr->hitScore < 0) return;
  // The index counts from zero and the pools' zones from one, so index 2 asks for zone 3. Zone 0
  // is left for the pools' default.
  const int zone = data->getHited() ? data->listResults.back()->hitScoreIndex : 0;
  playEffect(TargetEffStatus::Hit, sr->hitRealPos, zone + 1, sequence);
  const GlobalTypes::GameType kind = GlobalDataSource::Instance().gameType;
  if (kind == GlobalTypes::GameType::CS) {
    // Room monsters lose what the shot deals: the gun's power by the zone, or what a blast or a kill was given. A
    // monster behind its defences takes nothing until they are shot down.
    const auto monster = RoomMonster::Of(*this);
    const bool shielded = monster && monster->IsShielded();
    // Killed puts its damage in the record, so an attack of 0 with a recorded 40 still takes 40.
    // The result is written back for later readers of the shot.
    data->hitDamage = shielded ? 0 : std::max({attack, data->hitDamage, 1});
    HandleDamage(*sr, data->hitDamage);
  } else {
    // Animal mode takes the full attack; in the remaining modes a hit costs one life.
    HandleDamage(*sr, kind == GlobalTypes::GameType::Animal ? attack : 1);
  }
  ++hitTargetCount;

  const TargetAttribs attrib = viewAttribute();
  if (normalBehavior) {
    WoundAnimal(*sr);
  } else if (attrib != DeadNextRound && attrib != DeadAutoDisappear && attrib != IsPenetrative) {
    // Other standing targets get their life back after a hit: with a MaxLife of 5, one hit leaves
    // 4 and this makes it 5 again, so hits do not add up to a death.
    m_life = MaxLife;
  }
  if (m_life <= 0 && (normalBehavior || !m_isImmortal)) {
    Die(data, sr);
  } else {
    PlayAnimation(TargetObjAniState::hit, sr->hitDirection, sr, data, m_life);
    PlayCreatureSound(m_targetData->Type, &corvane::TargetEffectDefine::hitSoundPath);
  }
  if (IsPistolTurn()) ShowPistolScore(*sr);
}

void TargetObject::HandleDamage(ShootResult& sr, int value) {
  // Keeps the zone's score before WoundAnimal can overwrite hitScore on a kill.
  sr.hitRatio = static_cast<float>(sr.hitScore);
  BattleDataSource::Instance().CreatHitUI(value, sr.hitRealPos, sr.hitScore > 1, sr.location);
  Hit(value);
}

void TargetObject::Hit(int value) {
  m_life -= value;
  if (hpManger) hpManger->OnAttacked(m_life);
}

// Runs after the damage, so a life of zero or less here means a kill. The heart reports must come
// first, because a kill replaces the zone's score with the row's Value, which the pistol score
// then shows.
void TargetObject::WoundAnimal(ShootResult& sr) {
  if (sr.hitScore > 1) {
    Report(TaskConditionType::HitHeart, m_targetData->ID);
    Report(TaskConditionType::HitAnyoneHeart, 0);
  }
  if (isRealTarget) Global::CreateEffect(Ludra::GlobalConstans::bloodLoadPath, sr.hitRealPos);
  if (m_life <= 0) sr.hitScore = m_targetData->Value;
}

void TargetObject::Die(Shot data, Result sr) {
  mShootRound = data->round;
  // Marked before the drum blast below, since BoomAllTarget skips dead targets unless their player
  // spreads blasts.
  SetIsDead(true);
  const float seconds = PlayAnimation(TargetObjAniState::death, kNoDirection, sr, data, 0);
  Report(TaskConditionType::Kill, m_targetData->ID);
  Report(TaskConditionType::KillAnyone, 0);
  // Reports the hits this kill took and clears the count in one step, so a target that is reborn
  // starts again from 0.
  Report(TaskConditionType::KillWithBullet, std::exchange(hitTargetCount, 0));
  if (!aniPlayer || aniPlayer->CountsAsKill()) ConditionManager::Instance().Kill(m_targetData->Type, sr->location);
  PlayCreatureSound(m_targetData->Type, &corvane::TargetEffectDefine::deathSoundPath);

  if (TcType() == ObstacleType::OilDrum) BoomAllTarget(0, data->round);
  // A length of 0 starts no routine. PlayHitDeathClip also returns 0 on a pistol turn, when the
  // clip is still to be played.
  if (seconds > 0 && CanDestroy()) Qel::Util::MonoAsyncTask::Instance().addCoroutine(this, delayInactive(seconds));
  if (TcType() == ObstacleType::CSObstacle) Reborn();
}

void TargetObject::ShowPistolScore(ShootResult& sr) const {
  sr.realHitForPistol = true;
  const float score = corvane::CacheDataClass::GetScoreMagnification() * static_cast<float>(sr.hitScore);
  FloatDamageText::SetContent(engine::Format("+{0}", score), GetRandomHitPos(sr.hitRealPos), mTargetMgr->TargetRoot());
}

engine::Vec3 TargetObject::GetRandomHitPos(engine::Vec3 position) {
  return position + engine::Vec3{engine::Random::Range(-2.0f, 2.0f), engine::Random::Value(), 0};
}

bool TargetObject::CanDestroy() const {
  if (IsMonsterOrBullet()) return true;
  return (Has(TargetAttribs::IsPenetrative) || Has(TargetAttribs::DeadAutoDisappear)) &&
         TcType() != ObstacleType::CSObstacle;
}

engine::Routine TargetObject::delayInactive(float seconds) {
  isDelayInactiving = true;
  if (!m_objShape) co_return;
  // A shape held by something other than the target root is detached, so it does not move with
  // that parent during the wait. The parent is remembered in m_objShapeParent.
  if (const auto parent = m_objShape->Parent(); parent && parent->Name() != kTargetRootName) {
    m_objShapeParent = parent;
    m_objShape->SetParent(nullptr);
  }
  OrrinAnimUtility::SafeStop(m_aniEventCtrl);
  co_await engine::Seconds(seconds);
  // The shape is checked again because it may have gone while the routine was suspended.
  if (m_objShape && TcType() == ObstacleType::CSMonsterBullet) DestroyTarget(true);
  Show(false);
  RemoveMessenger();
}

float TargetObject::PlayAnimation(TargetObjAniState state, engine::Vec2 direction, Result sr, Shot data, int life) {
  const bool isHit = state == TargetObjAniState::hit;
  if (isHit && TcType() != ObstacleType::None && roleHaemalStrandCtrl) roleHaemalStrandCtrl->OnBeingHit(m_life);
  if (aniPlayer) {
    // These targets play the hit clip on top of their player's own animation. A death with an
    // aniPlayer is left to that player, which also supplies the returned length.
    const bool flinches = TcType() == ObstacleType::CSMonster || (targetCtrl && aniPlayer->PlaysHitClip());
    if (isHit && flinches) PlayHitDeathClip(state);
    return aniPlayer->PlayAnimation(state, direction, sr, data, life);
  }
  if (m_aniHitDeath && isHit && bWaitWhenHited) IsWait = true;
  return PlayHitDeathClip(state);
}

// Plays the clip named after the state and returns its length, or 0 if there is none. On a pistol
// turn it starts 0.25 seconds later, so the lambda holds the player and name by value and the call
// returns 0 at once.
float TargetObject::PlayHitDeathClip(TargetObjAniState state) {
  constexpr float kPistolDelay = 0.25f;
  const auto play = [player = m_aniHitDeath, name = engine::EnumName(state)] {
    return OrrinAnimUtility::HasClip(player, name) ? OrrinAnimUtility::SafePlay(player, name) : 0;
  };
  if (!IsPistolTurn()) return play();
  corvane::Game::DelayedCall(nullptr, play, kPistolDelay);
  return 0;
}

void TargetObject::playEffect(TargetEffStatus status, engine::Vec3 position, int zoneIndex, int sequence) {
  using enum TargetEffStatus;
  for (const auto& sound : audioPool.getTargetEffect(status)) PlayClip(sound);
  if (status == HitBase) PlayClip(audioPool.getRandomTargetEffect(Hit));
  if (const auto sound = status == Hit ? audioPool.getTargetEffect(HitBase, zoneIndex) : nullptr) {
    // Targets struck by one blast count up in sequence, so the fourth, with sequence 3, sounds
    // three intervals after the first and the sounds do not pile up.
    if (sequence == 0) {
      PlayClip(sound);
    } else {
      Qel::Util::MonoAsyncTask::Instance().QueueOnMainThread(
          {nullptr, [sound] { PlayClip(sound); }}, static_cast<float>(sequence) * MagicNum::Min_AUDIO_INVERVAL);
    }
  }
  // Both hit statuses show the single effect chosen for the zone, taken from the Hit list; other
  // statuses show their whole list.
  if (status == Hit || status == HitBase) return ShowEffect(fxPool.getFxList(Hit, zoneIndex), position);
  for (const auto& effect : fxPool.getFxList(status)) ShowEffect(effect, position);
}

bool TargetObject::StrikeWithBlast(engine::Vec3 from, engine::Vec3 to, int round, int sequence, int score) {
  const engine::Vec3 direction = DirectionBetween(from, to);
  const auto hit = CastBlast(from, direction);
  if (!hit) return false;
  const auto shot = BlastRecord(*this, hit->collider, hit->point, -direction, score, round);
  // Leaves one life, so a hit worth 1 brings it to zero. MultiOnCollider may still refill a
  // standing target before it checks for death.
  m_life = 1;
  MultiOnCollider(shot, shot->getFinalHitTarget(), sequence, GetAttackDamage(*shot) * score);
  return true;
}

void TargetObject::BoomAllTarget(int id, int round) {
  const engine::Vec3 origin = (ModelCenter ? ModelCenter : transCenter)->Position();
  int sequence = 0;
  for (const auto& target : mTargetMgr->GetRoundTargets(round)) {
    // Targets whose player spreads blasts are struck even when dead or not real. The others must
    // be real and alive.
    const bool spreads = target->aniPlayer && target->aniPlayer->SpreadsBlast();
    if (!target->ModelCenter || !(spreads || (target->isRealTarget && !target->s_isDead))) continue;
    // The sequence grows on a strike alone, so a ray that meets nothing leaves no gap in the
    // sounds.
    if (target->StrikeWithBlast(origin, target->ModelCenter->Position(), round, sequence, 0)) ++sequence;
  }
}

// Sorts the round's living targets into cover and exposed, drops the exposed ones that stand
// behind cover, and strikes the rest. Cover itself is not struck, but a penetrative blocker gives
// no shelter and is exposed if real.
void TargetObject::CheckSpreadTarget(int id, int round) {
  constexpr int kBlastScore = 10;
  const auto origin = mTargetMgr->FindObject(round, id);
  if (!origin) return;
  TargetManager::Targets blockers, exposed;
  for (const auto& target : mTargetMgr->GetRoundTargets(round)) {
    if (target == origin || target->s_isDead || !target->m_trans) continue;
    if (target->IsBlockExplod && !target->Has(TargetAttribs::IsPenetrative)) {
      blockers.push_back(target);
    } else if (target->isRealTarget) {
      exposed.push_back(target);
    }
  }
  for (const auto& blocker : blockers) {
    for (const auto& sheltered : CheckBlockTarget(*origin, *blocker)) {
      std::erase_if(exposed, [&](const auto& target) { return target->FindCollider(sheltered); });
    }
  }
  int sequence = 0;
  for (const auto& target : exposed) {
    if (target->StrikeWithBlast(origin->getWorldPos(), target->getWorldPos(), round, sequence, kBlastScore)) ++sequence;
  }
}

// Finds what lies in the shadow of one blocker. The line from the blast is carried on past the
// blocker to the first collider it meets, and a capsule of radius 6 along that stretch is swept
// the same way. With a model center missing, both at one point, or nothing behind, the list is
// empty and shelters nobody.
std::vector<engine::Ref<engine::Collider>> TargetObject::CheckBlockTarget(const TargetObject& origin,
                                                                          const TargetObject& start) {
  constexpr float kShadowRadius = 6;
  if (!origin.ModelCenter || !start.ModelCenter) return {};
  const engine::Vec3 blocker = start.ModelCenter->Position();
  const engine::Vec3 direction = DirectionBetween(origin.ModelCenter->Position(), blocker);
  const auto end = CastBlast(blocker, direction);
  if (!end) return {};
  std::vector<engine::Ref<engine::Collider>> shadowed;
  for (const auto& hit : engine::Physics::SweepCapsule(blocker, end->point, kShadowRadius, direction, kBlastRange)) {
    shadowed.push_back(hit.collider);
  }
  return shadowed;
}

// Strikes the first zone without casting a ray. A target without a controller returns null and
// takes no hit. In actual combat the score is 0, so the attack is 0 too and room battles fall back
// on the damage recorded here, which is at least 1.
std::shared_ptr<ShootResult> TargetObject::Killed(int index, int round, int damage) {
  if (!targetCtrl) return nullptr;
  const auto zone = targetCtrl->colliders.empty() ? corvane::TargetColliderEntity{} : targetCtrl->colliders.front();
  const PlayerInfo* player = mTargetMgr->CurPlayer();
  const int score = player && player->gameType == GameType::ActualCombat ? 0 : zone.score;
  const engine::Vec3 point = zone.collider ? zone.collider->Object().Position() : engine::Vec3(0);
  const auto shot = BlastRecord(*this, zone.collider, point, engine::Vec3(0), score, round);
  shot->hitDamage = shot->baseDamage = std::max(damage, 1);
  shot->hitAccuracy = 100;
  MultiOnCollider(shot, shot->getFinalHitTarget(), index, GetAttackDamage(*shot) * score);
  return shot->getFinalHitTarget();
}

// Passes over this target, dead ones and those without a shape. The sequence spaces out the hit
// sounds.
void TargetObject::KillOthers(int round, int damage, const std::function<bool(engine::Vec3)>& reaches) {
  int sequence = 0;
  for (const auto& target : mTargetMgr->GetRoundTargets(round)) {
    if (target == this || target->s_isDead || !target->m_objShape) continue;
    if (reaches(target->getWorldPos())) target->Killed(sequence++, round, damage);
  }
}

void TargetObject::KilledWithRadius(int round, int damage, float reach) {
  // A reach of zero or less means no limit. Otherwise the edge is outside: with a reach of 5, a
  // target exactly 5 away is spared.
  KillOthers(round, damage, [&](engine::Vec3 at) { return reach <= 0 || glm::distance(at, getWorldPos()) < reach; });
}

void TargetObject::KilledWithRectangle(int round, int damage, const std::vector<engine::Vec3>& polygon) {
  KillOthers(round, damage, [&](engine::Vec3 at) { return ludra::Utils::IsPointInPolygon(at, polygon); });
}
