#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class SkillBulletController;
class TargetObject;

/// One use of a monster's skill: where its effects hang and the bullets that it threw.
struct SkillObj {
  /// Clears the bullets of an earlier use.
  void CreateAttackBullet(engine::Ref<TargetObject> father) { bulletCtrlList.clear(); }
  std::vector<int> GetDefences() const { return {}; }
  int MaxHp() const { return maxHp; }

  std::vector<engine::Ref<engine::SceneObject>> effectAttachList;
  std::vector<engine::Ref<SkillBulletController>> bulletCtrlList;
  int mCurLanuchNum = 0;
  int maxHp = 0;
  float mBaseDamage = 0;
  engine::Vec3 mPlayerPos{0};
};

/// Holds a room monster's skills, their effects and sounds. Once the monster stands at an attack point it turns to the
/// player and, every `coolTime` seconds, strikes with its attack: a blow that reaches the player at once, or a skill
/// bullet that the player can shoot down on its way.
class SkillController : public engine::Component {
 public:
  enum class SkillState { Start, End };

  static constexpr std::string_view kReadyMessage = "ZOMBIE_READY_TO_ATTACK";
  static constexpr float mEmploySoldierInitTime = 10;

  void Init(engine::Ref<TargetObject> obj);
  void OnZombieWalkToAttack();
  bool IsLaunchSkill() const { return mCurSkill != nullptr; }
  bool IsLaunchingSkill() const { return mCurSkill && mUpdateCheck; }
  /// Shows the effect under `effectAttach` for at least `durtion` seconds, or as long as its particles last.
  void PlayAttackEffect(const std::string& skillEffect, engine::Ref<engine::SceneObject> effectAttach, float durtion);
  /// Ends every running skill, its effects and its sounds.
  void DestroyAll();

  bool UseBeginSkill() { return false; }
  bool UseEndSkill() { return false; }
  bool UseExceptAttackSkill() { return false; }
  /// Starts the attack at the player when the monster is ready for it.
  bool UseAttackSkill(engine::Vec3 playerPos);
  bool IsMoveSkill() const { return false; }
  bool IsInvincible() const { return false; }
  bool CheckSceneMonsterCount() const { return false; }
  void ParseSkill() {}
  void PauseSkill() {}
  void CheckMonsterCollider() {}
  void BossEmploySoldier() {}
  void PlaySkillAnimation();
  void SetLifeBarState(const SkillObj& skill, SkillState skillState) {}
  void PlaySkillEffect(const std::string& effectName) {}
  void PlaySkillSound(const std::string& soundName);
  /// Throws the skill's bullet, or lands its blow.
  void EmitBullet();
  /// Bullets keep the life that they were made with.
  void ChangeBulletLife() {}

  /// Effects that are still showing, for tests.
  int LiveEffects() const;

  float coolTime = 3;
  /// Seconds from the start of the attack clip to the blow or the throw.
  float windUp = 0.5f;
  /// The player's loss from a blow, or from a bullet that gets through.
  int damage = 5;
  /// A TargetData row of a skill bullet; 0 for a blow.
  int bulletRow = 0;
  std::string attackState = "Attack";
  std::string attackEffect, attackSound;
  engine::Ref<engine::SceneObject> effectAttach, bulletAttach;

 private:
  ENGINE_COMPONENT(SkillController, coolTime, windUp, damage, bulletRow, attackState, attackEffect, attackSound,
                   effectAttach, bulletAttach);

  void OnCreate() override;
  void OnDestroy() override;
  void OnFrame() override;
  engine::Routine Launch();
  bool IsReady() const;

  engine::Ref<TargetObject> mMonster;
  std::deque<std::shared_ptr<SkillObj>> mSkillQueue;
  bool mUpdateCheck = false;
  float mCoolTimeDelta = 0;
  float mEmploySoldierTimeDelta = 0;
  float mEmploySoldierTime = 0;
  std::shared_ptr<SkillObj> mCurSkill;
  std::vector<engine::Tween> mCalls;
  std::vector<engine::Ref<engine::SceneObject>> mEffects;
  std::vector<std::string> mSounds;
  bool mIsPause = false;
  float mPauseTime = 0.5f;
  float mPauseDeltaTime = 0;
  bool isReadyToAttack = false;
  engine::RoutineHandle launching;
};
