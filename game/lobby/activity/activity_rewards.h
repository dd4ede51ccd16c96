#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/lobby/activity/level_recovery_record_class.h"
#include "game/lobby/sequence/one_timer.h"

class ActivityRewardPanel;

/// The reward of an activity's stage, with its icon at the end of the bar.
class MainUIRewardUIClassBase {
 public:
  /// Null for a reward of no known kind.
  static std::shared_ptr<MainUIRewardUIClassBase> Of(const LevelRecoveryRecordClass::Reward& reward,
                                                     engine::Ref<ActivityRewardPanel> rewardPanel);

  explicit MainUIRewardUIClassBase(int parameter) : p_parameter(parameter) {}
  virtual ~MainUIRewardUIClassBase() = default;

  /// Takes an icon from the pool, and gives it back.
  void ShowIn(engine::Ref<engine::SceneObject> parent);
  void Remove();
  void PlayGetClip(engine::Action<> ended) { PlayClip("LevelItemRewardAni", std::move(ended)); }
  void PlayAppearClip(engine::Action<> ended) { PlayClip("LevelItemRewardNewAni", std::move(ended)); }

  /// Pays it. True when that opened a panel, which will go on with the activity.
  virtual bool Apply() = 0;

 protected:
  /// In the atlas of item icons.
  virtual std::string GetIconPath() const = 0;
  /// False for a buff, which shows its minutes.
  virtual bool GetIsOpenCountShow() const { return true; }
  virtual std::string Caption() const;

  /// The amount.
  int p_parameter;

 private:
  void PlayClip(std::string_view name, engine::Action<> ended);

  engine::Ref<engine::SceneObject> root;
  OneTimer s_countDown;
};
