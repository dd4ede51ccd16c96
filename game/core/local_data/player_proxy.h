#pragma once

#include <atomic>
#include <functional>
#include <vector>

#include "engine/base/ordered_map.h"
#include "game/core/local_data/data_core.h"
#include "game/core/local_data/local_user.h"
#include "game/core/types/currency.h"
#include "game/core/types/match_types.h"

namespace Qel::Data {

/// What the next or current match is.
struct PlayerParameter : MatchLoadout {
  Hand hand = Hand::RightHand;
  GameMode mode = GameMode::Watch;
  GameType gameType = GameType::TargetPractice;
  int cellIndex = 0;
  bool isRankLv = false;
  std::vector<int> levelItemIDList;
};

/// How the last match went.
struct PlayerShootParam {
  int score = 0;
  /// Shots fired.
  int arrowed = 0;
  WinOrLose winLose = WinOrLose::Win;
  ShootPhase phase = ShootPhase::None;
  int GoldScore = 0;
  int SilverScore = 0;
  int CopperScore = 0;
  int residueBullets = 0;
  int combo = 0;
  std::vector<Currency> getCurrencies;
  std::vector<Currency> allCurrencies;
  int killEnemeys = 0;
  int headShot = 0;
  int residueHp = 0;
  int currlevel = 0;
  int targetId = 0;
  bool dropKey = false;
  int stageId = 0;
  int goldItemRate = 0;
};

/// The match's parameters and results, and the local record of levels, medals and the mute setting. Main thread only:
/// the worker is handed copies to write.
class PlayerProxy : public IModelNetwork {
 public:
  static PlayerProxy& Instance();
  PlayerProxy();

  /// Sets up the next match.
  void create(int arm, int bow, int crosshair, int arrow, int field, Hand whichhand, GameMode gmode, GameType gType,
              std::vector<int> itemIDList = {}, bool isRankLv = false, int dungonCellIndex = 0);
  /// The same with the usual arms, weapon, crosshair and projectile, played right-handed.
  void CreateMatch(int levelID, GameType gType = GameType::TargetPractice, std::vector<int> itemIDList = {},
                   bool isRankLv = false, int dungonCellIndex = 0);
  Hand curHand() const { return param.hand; }

  // The setters change memory only; the next write stores them.

  /// `Qel::Sound::MuteType` bits.
  int16_t MuteType() const { return user.mute; }
  void SetMuteType(int16_t flags) { user.mute = flags; }
  /// The highest cleared level of each kind.
  int maxlevel() const { return user.level; }
  void SetMaxlevel(int level) { user.level = level; }
  int maxlevelAnimal() const { return user.maxlevelAnimal; }
  void SetMaxlevelAnimal(int level) { user.maxlevelAnimal = level; }
  int maxLevelPractice() const { return user.levelPractice; }
  void SetMaxLevelPractice(int level) { user.levelPractice = level; }

  ShootPhase getMedal(int levelID) const;

  /// At the end of a match: stores the level and the medal that it won.
  void Save();
  /// The same when the result is shown, which uses up `shootParam.phase`.
  void changeParam(GameType type);
  /// On pause and quit: stores what is unsaved. `jobDone` runs afterwards, on the worker if there was work for it.
  void asyncSave(std::function<void()> jobDone = {});

  PlayerParameter param;
  PlayerShootParam shootParam;
  /// The last match's result, until the lobby's music has seen it.
  ShootPhase forBGPhase = ShootPhase::None;
  /// By level id, in the order in which the levels were first won.
  engine::OrderedMap<int, MedalData> levelMedalHelper;

 private:
  void RecordMedal(ShootPhase medal, bool levelRaised);
  /// Without `changed`, the worker writes only if the write before failed.
  void QueueWrite(bool changed, std::function<void()> jobDone = {});

  LocalUserManager local;
  LocalUser user;
  /// What was last handed to the worker.
  LocalUser backup;
  std::atomic<int> pendingWrites = 0;
  std::atomic<bool> lastWriteFailed = false;
};

}  // namespace Qel::Data
