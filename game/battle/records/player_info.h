#pragma once

#include <limits>
#include <map>
#include <memory>
#include <vector>

#include "game/battle/records/statistic.h"
#include "game/core/types/global_types.h"
#include "game/core/types/match_types.h"
#include "game/data/tables/constants.h"

namespace corvane {
struct ChallengeDataDefine;
struct WeaponDefine;
}  // namespace corvane

namespace Qel::Data {
struct PlayerParameter;
}

struct ShootResult;

/// The player's state in one battle.
class PlayerInfo : public MatchLoadout {
 public:
  /// A bullet budget or a magazine without a limit. Never add to it.
  static constexpr int kUnlimited = std::numeric_limits<int>::max();
  static constexpr float DrawBowSpeed = 1.6f;
  static constexpr float WindPowerRate = 1;

  static std::shared_ptr<PlayerInfo> CreateSimulate(const Qel::Data::PlayerParameter& param,
                                                    const corvane::ChallengeDataDefine& challenge, GameType gameType,
                                                    std::vector<int> itemIDList);
  static int GetWeaponClipSpec(int weaponID);

  /// Both setters tell the HUD of a change.
  int CurScore() const { return curScore; }
  void SetCurScore(int score);
  /// The bullets used.
  int CurArrow() const { return curArrow; }
  void SetCurArrow(int used);
  void CostBullet();
  /// Raises the budget; an unlimited one stays as it is.
  void AddBullets(int count);
  /// `kUnlimited` on a timed level.
  int BulletsLeft() const;
  bool IsTimed() const { return ConstraintType == GlobalTypes::Enum_ConstraintType::Time; }

  const corvane::WeaponDefine* Weapon() const { return weapon; }
  void SetWeapon(const corvane::WeaponDefine* row);
  GlobalTypes::WeaponType weaponType() const;
  float ArrowSpeed() const { return ArrowSpeedFactor; }
  bool HasTempWeapon() const { return tempWeaponType != Constants::TemporaryWeaponType::None; }

  void OnWeaponChanged();
  /// Fills the magazine as far as the bullets left allow.
  void RefillClip();
  void ResetBulletsClip() { bulletsInClip = currClipCapcity; }
  void ModifyBulletsClip(int number) { bulletsInClip = currClipCapcity = number; }
  void AddBulletsClip(float percent);

  /// The last shot, or null. Setting it adds a shot to the history.
  std::shared_ptr<ShootData> CurShoot() const { return roundRecorder.getCurRound(); }
  void SetCurShoot(std::shared_ptr<ShootData> shot) { roundRecorder.addRound(std::move(shot)); }
  /// In a pistol turn, the volley's shot with that key if there is one; otherwise the last shot.
  std::shared_ptr<ShootData> TurnShoot(int pistolKey) const;
  std::shared_ptr<ShootResult> getFinalShoot() const;

  bool isDie() const { return curHp <= 0; }
  void AddHpValue(int number);
  /// Returns the gain.
  int AddHpPercent(float rate);

  std::vector<int> levelItemIDList;
  /// Above 0 on a level with several waves.
  int maxRoundIndex = 0;
  /// The budget of bullets, and that of seconds.
  int initedArrowCnt = 0;
  int initedSecord = 0;
  Hand curHand = Hand::RightHand;
  GameMode mode = GameMode::Play;
  GameType gameType = GameType::TargetPractice;
  GlobalTypes::Enum_ConstraintType ConstraintType = GlobalTypes::Enum_ConstraintType::Count;
  /// The shots of one pistol or machine-gun turn, by their index in it.
  std::map<int, std::shared_ptr<ShootData>> curShootDataDict;
  Statistic roundRecorder;
  /// The wave of targets, from 0.
  int curRound = 0;
  /// The shots that hit more than one target.
  int combo = 0;
  int keyTargetId = -1;
  bool dropKey = false;
  Constants::TemporaryWeaponType tempWeaponType = Constants::TemporaryWeaponType::None;
  /// The shots left with the temporary weapon.
  int useItemCurShootCount = 0;
  int MaxHp = 100;
  int curHp = 100;
  int headShot = 0;
  int kill = 0;
  bool isInfiniteCartridge = false;
  int bulletsInClip = 0;
  int currClipCapcity = 0;
  float ArrowSpeedFactor = 0;

 private:
  int curScore = 0;
  int curArrow = 0;
  const corvane::WeaponDefine* weapon = nullptr;
};
