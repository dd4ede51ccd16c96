#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/core/common_defines.h"
#include "game/core/types/global_types.h"
#include "game/targets/model/animation_player.h"
#include "game/targets/model/target_pools.h"
#include "game/targets/model/target_types.h"
#include "game/targets/zones/target_controller.h"

namespace engine {
class Animator;
class ClipPlayer;
class Collider;
}  // namespace engine

namespace corvane {
struct TargetDataDefine;
namespace UI {
class HpManager;
}
}  // namespace corvane

class BlastingPromptCtrl;
class BuffManager;
class EnemyController;
class NormalBehavior;
class RoleHaemalStrandCtrl;
class ShootMediator;
class TargetData;
class TargetManager;
class TargetRendererChange;

/// Where and how a target is to be built. Children and chained targets inherit it.
struct TargetPlacement {
  engine::Ref<TargetObject> father;
  /// The battle view's target root if empty.
  engine::Ref<engine::SceneObject> parent;
  int round = 0;
  /// The field's mark string, which places distance signs.
  std::string markable;
  int routeID = -1;
  float hpCoefficient = 1;
  engine::Vec3 userPosition;
  bool isNecessary = true;
};

/// Anything in a battle that can be shot: a table row joined to a copy of its template. The target set owns it.
class TargetObject : public engine::Tracked {
 public:
  using ObstacleType = corvane::TargetController::ObstacleType;
  using Result = AnimationPlayer::Result;
  using Shot = AnimationPlayer::Shot;

  static constexpr std::string_view targetPathNormal = "Prefabs/Targets/Normal/{0}";
  static constexpr std::string_view targetPathAnimation = "Prefabs/Targets/Animal/{0}";
  /// The object under which targets stand, unless they are mounted on another.
  static constexpr std::string_view kTargetRootName = "TargetGroup";
  static constexpr float radius = 1.8f;

  TargetObject();
  /// The template that `GetTarget` makes the row's target from.
  static std::string TemplatePath(const corvane::TargetDataDefine& row);
  static std::shared_ptr<TargetObject> GetTarget(const corvane::TargetDataDefine& row, TargetManager& targetMgr,
                                                 const TargetPlacement& placement);
  static float GetAnimDuration(const std::string& name);

  // What it is.
  /// That of its scene object, by which a shot's results name it.
  int ID() const { return m_objShape ? m_objShape->Id() : 0; }
  engine::Ref<ShootMediator> mediator() const;
  engine::Ref<TargetManager> GetTargetMgr() const { return mTargetMgr; }
  TargetAttribs viewAttribute() const;
  bool Has(TargetAttribs bits) const { return TargetAttriExt::check(viewAttribute(), bits); }
  /// Its controller's, or `None` without one.
  ObstacleType TcType() const { return targetCtrl ? targetCtrl->TcType : ObstacleType::None; }
  /// A monster, or something that one has thrown.
  bool IsMonsterOrBullet() const;
  GlobalTypes::MonsterType monsterType() const { return mMonsterType; }
  const std::string& Tag() const { return m_trans->Tag(); }
  engine::Ref<TargetRendererChange> customerRenderer() const;
  EnvMaterials material() const;
  bool hasNextObjCreateImmediately() const;
  bool hasNextObj() const;
  bool hasDistanceLimit() const { return distanceLimist() > 0; }
  /// From 0, for none, to 3.
  int distanceLimist() const;
  bool IsStopArrowMoving() const;
  /// Whether the mark string asks for this distance sign.
  bool theSpecDistance(std::string_view markable) const;
  /// Its behaviour, if that is a `T`.
  template <class T>
  engine::Ref<T> BehaviourAs() const {
    return aniPlayer.As<T>();
  }

  // Its parts and its pose.
  /// -1 for a collider that is none of its numbered zones.
  int getScoreIndex(engine::Ref<engine::Collider> collider) const;
  bool FindCollider(engine::Ref<engine::Collider> collider) const;
  void ActivateCollider(bool enable);
  /// The aim centre stands in for a node that is missing.
  engine::Ref<engine::SceneObject> FindNode(std::string_view name) const;
  /// What the HUD's edge arrows point at.
  engine::Ref<engine::SceneObject> ArrowRoot() const { return m_transArrowRoot ? m_transArrowRoot : transCenter; }
  engine::Vec3 getWorldPos() const { return m_trans->Position(); }
  void SetPos(float x, float y, float z, bool world = false);
  void SetRotation(float x, float y, float z) { m_trans->SetLocalEuler({x, y, z}); }
  void SetScale(float x, float y, float z) { m_trans->SetLocalScale({x, y, z}); }
  /// Lets a projectile that has stuck move with it.
  void attachArrow(engine::Ref<engine::SceneObject> arrow, engine::Ref<engine::Collider> collider);
  void sparkleOnCollision(engine::Ref<engine::SceneObject> arrow, int scoreIndex);
  /// Lets the light of a zone that was hit blink for a moment.
  static engine::Routine spark(engine::Ref<engine::SceneObject> light);
  void PlayFlashAni();

  // Life and death.
  int Life() const { return m_life; }
  void AddLife(int value);
  bool IsDead() const { return s_isDead; }
  void SetIsDead(bool value);
  void SetDeadForBird(bool flag) { SetIsDead(flag); }
  bool IsActivated() const { return !s_isDead && (m_life > 0 || m_isImmortal); }
  void Reborn();
  void DestroyTarget(bool remove);
  void DestroyTargetDelay(float seconds);
  void RemoveMessenger();
  void ClearAll();

  // Hits.
  /// The damage of a hit on a zone that scores 1.
  static int GetAttackDamage(ShootData& data);
  /// `sequence` counts the hits of one shot from 0. `attack` is the damage in a hunt; elsewhere a hit takes one life.
  void MultiOnCollider(Shot data, Result sr, int sequence, int attack);
  void HandleDamage(ShootResult& sr, int value);
  void Hit(int value);
  /// Returns the seconds that it takes.
  float PlayAnimation(TargetObjAniState state, engine::Vec2 direction = {}, Result sr = nullptr, Shot data = nullptr,
                      int life = 0);
  void playEffect(TargetEffStatus status, engine::Vec3 position, int zoneIndex, int sequence);
  /// Whether it disappears once its death has played.
  bool CanDestroy() const;
  static engine::Vec3 GetRandomHitPos(engine::Vec3 position);

  // Blasts.
  /// Strikes every real target of the round, as an oil drum does.
  void BoomAllTarget(int id, int round);
  /// Strikes those that nothing shelters from the target with that id.
  void CheckSpreadTarget(int id, int round);
  /// The colliders in the shadow that `start` casts in a blast from `origin`.
  static std::vector<engine::Ref<engine::Collider>> CheckBlockTarget(const TargetObject& origin,
                                                                     const TargetObject& start);
  /// Hits its first zone. Null without a controller.
  std::shared_ptr<ShootResult> Killed(int index, int round, int damage);
  /// A radius of 0 or less has no limit.
  void KilledWithRadius(int round, int damage, float reach);
  void KilledWithRectangle(int round, int damage, const std::vector<engine::Vec3>& polygon);

  // Appearing and moving.
  /// Brings it up to date for a new turn: shows, hides or revives it, lets a successor in, and starts it moving.
  void Activate();
  void Wait();
  void CreateChild(int id, engine::Ref<engine::SceneObject> parent);
  /// Empty without a control clip.
  std::string getCtrlAnimName() const;
  float GetAniLenth() const;
  void ChangeAnimationSpeed(float ratio);
  /// 0 pauses and 1 resumes.
  void SetAniPauseOrStart(float factor);
  void PauseAnimation();
  void StopAnimation();
  void PauseDelayTarget(bool pause);
  void ChangeDestoryDelay();
  /// These two concern an animal's behaviour.
  void Play();
  void Pause();

  // A monster's attributes.
  void IncreaseDodge();
  void ResetDodge() { CurDodge = mDodge; }
  void AddDodge(float value) { CurDodge += value; }
  void ReduceDodge(float value);
  void AddBaseDamage(float value) { BaseDamage += value; }
  void ReduceBaseDamage(float value) { BaseDamage -= value; }
  void AddMoveSpeed(float value);
  void ReduceMoveSpeed(float value) { AddMoveSpeed(-value); }

  /// The mark string of the target that was built last.
  static inline std::string mMarkable;

  const corvane::TargetDataDefine* m_targetData = nullptr;
  engine::Ref<TargetManager> mTargetMgr;
  /// Both are the copy of the template.
  engine::Ref<engine::SceneObject> m_objShape, m_trans;
  engine::Ref<engine::SceneObject> transCenter;
  /// Where blasts start and arrive; may be empty, as may the components below but `m_shape`.
  engine::Ref<engine::SceneObject> ModelCenter;
  engine::Ref<TargetData> m_shape;
  engine::Ref<AnimationPlayer> aniPlayer;
  engine::Ref<corvane::TargetController> targetCtrl;
  engine::Ref<NormalBehavior> normalBehavior;
  engine::Ref<corvane::UI::HpManager> hpManger;
  engine::Ref<RoleHaemalStrandCtrl> roleHaemalStrandCtrl;
  engine::Ref<engine::Animator> animator;
  /// They play the control clip, and the "hit" and "death" clips.
  engine::Ref<engine::ClipPlayer> m_aniEventCtrl, m_aniHitDeath;
  /// The target whose `Child` column names this one.
  engine::Ref<TargetObject> FatherObj;
  /// In a chain, the next one stays parked while this one lives.
  engine::Ref<TargetObject> nextTarObj, prevTarObj;

  int MaxLife = 0;
  int m_life = 0;
  bool m_isImmortal = false;
  bool s_isDead = false;
  bool HoneyAttackDead = false;
  /// The round in which it was built or killed.
  int mShootRound = 0;
  /// Hits since its last death.
  int hitTargetCount = 0;
  /// Whether it is there to be shot, rather than scenery or a fake.
  bool isRealTarget = false;
  bool isNecessary = true;
  bool isDistanceMark = false;
  bool IsBlockExplod = false;
  bool IsWait = true;
  bool isDelayInactiving = false;
  float animSpeedRatio = 1;
  float originalDestroyTime = 0;

  TargetAudioPool audioPool;
  TargetFx fxPool;
  TargetEventAnimClip animPool;

  // For room battles.
  GlobalTypes::MonsterType mMonsterType = GlobalTypes::MonsterType::Enemy;
  int monsterPathType = 0;
  float passDoorTime = 0;
  float MoveSpeed = 0;
  float BaseDamage = 0;
  float BoomRadius = 0;
  float height = 0;
  /// In per cent.
  float mDodge = 0, CurDodge = 0;
  int DropTargetID = 0;
  std::string ShowSound, DropUnTarget, MoveEffect, MoveSound, MoveEffectAttach, ArrowAttchCfg;
  std::vector<int> Skills;
  engine::Ref<engine::Component> SkillCtrl, AnimCtrl;
  engine::Ref<BuffManager> BuffMgr;
  engine::Ref<EnemyController> EnemyCtrl;
  engine::Ref<BlastingPromptCtrl> blastTipCtrl;

 private:
  static constexpr int kRangeType = -1;

  bool IsRangeTarget() const;
  bool IsFigure() const { return TcType() == ObstacleType::Woman && aniPlayer; }
  bool IsPistolTurn() const;
  static std::string ShortClipName(const std::string& fileName);
  void Show(bool shown);
  void StopClips();

  void InitInfo(const corvane::TargetDataDefine& row, engine::Ref<engine::SceneObject> shape,
                const TargetPlacement& placement);
  void InitAnimal(int routeID);
  void ReexaminationCollider();
  void InitData();
  void InitScoreZones();
  void InitBirdInfo();
  void InitClips();
  engine::Ref<engine::ClipPlayer> findAnimationClip(engine::Ref<engine::SceneObject> node, const std::string& clipName,
                                                    const std::string& alias);
  void FindArrowRoot(std::string_view name) { m_transArrowRoot = m_trans->FindDeep(name); }
  /// A narrower field of view pushes it back, so that it keeps its apparent size.
  void PlaceAtDepth(engine::Vec3 position);
  void PlaceOnRange(std::string_view markable);

  void OnIsDeadValueChange(bool value);
  void WoundAnimal(ShootResult& sr);
  void Die(Shot data, Result sr);
  void ShowPistolScore(ShootResult& sr) const;
  float PlayHitDeathClip(TargetObjAniState state);
  engine::Routine delayInactive(float seconds);
  bool StrikeWithBlast(engine::Vec3 from, engine::Vec3 to, int round, int sequence, int score);
  void KillOthers(int round, int damage, const std::function<bool(engine::Vec3)>& reaches);

  void UpdateVisibility();
  void Revive();
  void LetSuccessorIn();
  void TakeStage();
  void StartMonster();
  void StartControlAnimation();
  void AniEventCtrlPlay();
  void HoldDelayedStart(bool hold);
  void SetControlSpeed(float factor);
  void ArmAutoDestroy();
  void RunDestroyTimer(bool running);
  void Expire();

  static inline std::map<std::string, float> _animDurations;

  /// Its parent before it died.
  engine::Ref<engine::SceneObject> m_objShapeParent;
  engine::Ref<engine::SceneObject> m_transArrowRoot;
  /// The zones of a target without a controller, with their indexes.
  std::vector<std::pair<engine::Ref<engine::Collider>, int>> m_dicScoreColliders;
  engine::Tween m_ctrlDelayCall;
  bool bWaitWhenHited = false;
  bool animFirstPlay = true;
  bool animPlayed = false;
};
