#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/message/facade.h"
#include "engine/routine/routine.h"
#include "game/core/types/currency.h"
#include "game/core/types/match_types.h"

namespace corvane {
struct ChallengeDataDefine;
struct LevelDefine;
}  // namespace corvane

namespace Qel::Data {
struct PlayerShootParam;
}

class PlayerInfo;
class ShootView;
class TargetObject;
class TurnScorer;

/// Runs a battle, from its first round to its result. In the names of its operations a round is one turn;
/// `PlayerInfo::curRound` and `MaxRound` count waves of targets.
class ShootMediator : public engine::Mediator {
 public:
  ShootMediator(std::string mediatorName, engine::Ref<engine::SceneObject> viewComponent);
  ~ShootMediator() override;

  /// That of the battle being played; empty outside one.
  static engine::Ref<ShootMediator> Current() { return current; }

  /// Scores the turn once the camera has followed its shot, or its grenade has exploded.
  void RoundFinish();
  /// Decides between the next turn, the next wave, the offer of a revive and the end.
  void NextRoundStart(bool costBullet = true);
  /// Goes on after a pop-up of that length, or fails if an obstacle was hit.
  void NextRoundStartCallBack(float uiDelay, engine::Ref<TargetObject> ot);
  void OnElapsedTimeUpdate(float elapsedTime);
  void OnTargetAutoDestory();
  /// Takes the new budget of bullets.
  void OnReceiveAward(int bulletCount);
  void OnReceiveTime(int time);
  void ResetMaxRound();
  const corvane::LevelDefine& Level() const;
  /// A delayed call that is dropped if the battle is left first.
  void Later(float seconds, std::function<void()> call);

  /// Decides the result, saves it and opens its panel. It runs once in a battle.
  void MatchEnd();
  /// Ends the match between turns if something that just fell has decided it.
  void MatchEndForBottle();
  /// The revive was declined, or its advert watched.
  void PhysiclVauleReduceOfFail() { MatchEnd(); }
  void OnPlayAD();
  void FailAction();
  void HitObstcleGameOver();

  // The ways back to the lobby.
  void OnGameOver();
  void OnFailToQuit();
  /// `dojob` runs once the lobby has loaded.
  void OnReplay(engine::Action<std::string> dojob);
  /// A way back to the lobby has been taken; any other is refused.
  bool IsLeaving() const { return isLeaving; }

  /// True once the match has ended or failed.
  static inline bool isMatch = false;

  engine::Ref<ShootView> view;
  const corvane::ChallengeDataDefine* challenge = nullptr;
  std::shared_ptr<PlayerInfo> CurPlayer;
  GameType gameType = GameType::TargetPractice;
  /// The index of the last wave.
  int MaxRound = 0;
  /// Whether an obstacle has died in this battle.
  bool isBelleDie = false;
  /// Winds the battle down, and says whether it may be left now.
  std::function<bool()> doQuitWork;
  /// The prices won on a timed level.
  std::vector<Currency> acquireCurrency;
  /// The pause before the end, in which something may finish falling or exploding.
  float delayTime = 0;
  float startTime = 0;
  /// Whether the level had been cleared before.
  bool hasPassed = false;
  int useGoldItemRate = 0;

 private:
  std::vector<std::string_view> Interests() const override;
  void HandleNotification(const engine::Notification& notification) override;
  void OnRegister() override;
  void OnRemove() override;

  void OnInit();
  void OnSceneLoadFinished();
  /// An action that does nothing once the battle is gone.
  engine::Action<> WhileAlive(void (ShootMediator::*step)());

  void RestoreWind();
  void SpendBullet();
  void OnBulletCost();
  bool OutOfBullets() const;
  void WaitForDroppedTargets();
  int ScoreGoal() const;
  bool IsDecided() const;
  bool IsWaveCleared() const;
  void NextWave();
  void LowerShotgun();
  bool MayRevive(bool cleared) const;
  void OfferRevive();
  /// Stops the shooting. True if the end is the caller's to run, rather than the HUD's or already on its way.
  bool ChooseEnd();

  void StopBattle();
  void EndActualCombat();
  Qel::Data::PlayerShootParam ResultOf(Qel::Data::ShootPhase phase) const;
  void Settle(Qel::Data::ShootPhase phase);
  void Quit(engine::Action<std::string> dojob);
  static engine::Routine QuitCoroutine(engine::Ref<ShootMediator> battle, engine::Action<std::string> dojob);

  static inline engine::Ref<ShootMediator> current;

  std::unique_ptr<TurnScorer> scorer;
  int currRoundFiredBullets = 0;
  /// The end has been chosen; it has begun; the fail path has begun; the lobby is on its way.
  bool isMatchEnd = false;
  bool mIsBottleMatch = false;
  bool s_isFail = false;
  bool isLeaving = false;
};
