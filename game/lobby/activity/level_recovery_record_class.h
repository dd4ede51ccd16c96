#pragma once

#include <memory>
#include <vector>

#include "proto/save_enums.h"

namespace corvane {
struct LevelRecoveryRecordDefine;
struct LevelRecoveryRecordTimeDefine;
namespace data {
class RecoveryRecordData;
}
}  // namespace corvane

/// The timed crown activity, kept in the save. Each new crown is a point, so many points finish a stage, which pays a
/// reward, and the stages belong to a window of time.
class LevelRecoveryRecordClass {
 public:
  struct Progress {
    int currentCount = 0, maxCount = 0;
  };
  struct Reward {
    corvane::data::ArrivalRewardType type;
    /// An amount, or a weapon's id.
    int value = 0;
    int itemID = 0;
  };

  LevelRecoveryRecordClass();

  /// Whether there is no activity.
  bool IsError() const;
  /// Whether there is one; with `isRetry`, after trying to begin one.
  bool HasData(bool isRetry);
  Progress GetProgress() const;
  std::vector<Reward> GetRewardList() const;
  /// Ignored without an activity.
  void AddCount(int count);
  /// Moves on to the next stage, with the surplus, if this one has its points.
  bool OverOnce();
  /// Takes up the saved stage, or with `isReset` begins the window again.
  void InitData(bool isReset);

  /// Whole seconds since the local midnight at which the stage began.
  int ElapsedSeconds() const;
  /// Of the window, in seconds; negative when it has no limit or there is no activity.
  int timeLength = -1;

 private:
  enum class ErrorType { None, LevelRecoveryRecordTimeError, LevelRecoveryRecordError };

  bool IsOverTime();
  /// Each stores its argument, looks its row up, and says whether there is one.
  bool CheckLevelRecoveryRecordTime(int id);
  bool CheckLevelRecoveryRecord(int index);
  void BeginNextStage(bool canLoop, int progress);
  void CreatRecoveryRecordData(int windowID, int index, int progress);
  void CreatRecoveryRecordError();
  void TakeUpStage();

  std::shared_ptr<corvane::data::RecoveryRecordData> s_recoveryRecord;
  int s_maxCount = 0;
  ErrorType s_errorType = ErrorType::None;
  const corvane::LevelRecoveryRecordTimeDefine* window = nullptr;
  const corvane::LevelRecoveryRecordDefine* stage = nullptr;
};
