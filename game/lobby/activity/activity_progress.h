#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "game/lobby/sequence/one_timer.h"

namespace engine {
class ClipPlayer;
class Image;
class Text;
}  // namespace engine

class ActivityRewardPanel;
class MainUIRewardUIClassBase;

/// The crown activity's bar. It takes in trophies, pays each stage that they complete, and then moves the map's
/// sequence on. It hides while there is no activity.
class ActivityProgress : public engine::Component {
 public:
  /// Floats "+count" over the bar.
  void ShowCountText(int count);
  /// Adds to the record, and fills up to what that then holds.
  void AddCount(int count);
  /// After a stage's reward has been paid.
  void StartNextActivity();

 private:
  ENGINE_COMPONENT(ActivityProgress, progressImg, progressText, rewardPanel, timeText, s_rewardUIRoot,
                   s_fillChangeSpeed, s_countTextAnimation, s_countText);

  void OnFirstFrame() override;
  void OnFrame() override;
  void CheckTimer();
  void UpdateCountDown();
  void ResetCurrentActivity();
  /// The text reads the points as they are, the fill stops when full.
  void ShowProgress(int points);
  void ShowFill(float fill);
  /// Fills from there up to the record's points.
  void SetProgressData(float fill);
  void UpdateProgressShow();
  void CreatRewardUI();
  void RemoveRewardUI();
  void OverReward();
  void PayReward();
  /// Moves the sequence on after that long, in place of any earlier such call.
  void ResetProgressUpdateOverTimer(float seconds);

  engine::Ref<engine::Image> progressImg;
  engine::Ref<engine::Text> progressText, timeText, s_countText;
  engine::Ref<ActivityRewardPanel> rewardPanel;
  engine::Ref<engine::SceneObject> s_rewardUIRoot;
  engine::Ref<engine::ClipPlayer> s_countTextAnimation;
  /// Whole bars a second.
  float s_fillChangeSpeed = 1;

  bool updateTimer = true;
  bool s_isUpdateProgress = false;
  std::shared_ptr<MainUIRewardUIClassBase> s_rewardUI;
  OneTimer s_countDown;
};
