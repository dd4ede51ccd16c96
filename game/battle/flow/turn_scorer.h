#pragma once

#include <memory>
#include <vector>

#include "engine/base/lifetime.h"

class PlayerInfo;
class ShootMediator;
class TargetObject;
struct ShootData;
struct ShootResult;

/// Turns the shot of a finished turn into points and prizes, with their pop-ups, fanfares and cheers.
class TurnScorer {
 public:
  explicit TurnScorer(ShootMediator& battle) : battle(battle) {}

  void ScoreTurn();

  /// Lets a double-score item multiply each turn once more, beside the score magnification.
  bool useTargetScoreItem = false;

 private:
  enum class Cheer { None, Clap, Congratulate, High };

  PlayerInfo& Player() const;
  engine::Ref<TargetObject> TargetOf(const ShootResult& result) const;

  void OnHitTheTarget(const ShootData& shot);
  int CollectShotgunHits(const ShootData& shot);
  bool HitsCrownTarget(const ShootData& shot) const;
  void NoteDeaths(const ShootData& shot);

  void ScorePistolShot(const ShootData& shot);
  void ScoreSingleHit(const ShootResult& result);
  void ScoreSeveralHits(const ShootData& shot);
  /// Returns the points added for that plain score.
  int Award(int plainScore, int countOfHit, bool isMakeAchievement);
  void AwardWithPenalty(int plainScore, bool isMakeAchievement);
  int UseTargetScoreItem(int score) const;

  void ShowRingNum(int num, int countOfHit, bool isMakeAchievement);
  void ShowMiss();
  void PlayCongratulateAnimation(Cheer cheer);
  static void Play(const TargetObject& figure, Cheer cheer);

  ShootMediator& battle;
  /// The cheering figure.
  engine::Ref<TargetObject> targetObjWeapon;
  int mPistolTotalScore = 0;

  // About the present turn.
  bool isHitCrownTarget = false;
  bool obstacleDied = false;
  /// The first obstacle of a dungeon battle died, which costs points.
  bool DungonHitWoman = false;
};
