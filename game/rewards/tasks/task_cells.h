#pragma once

#include "engine/scene/component.h"
#include "game/core/types/task_types.h"

namespace corvane {
struct TaskAwardDefine;
struct TaskDefine;
namespace data {
class TaskData;
}
}  // namespace corvane
namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

/// One of the task panel's two tabs.
class SubTabCtrl : public engine::Component {
 public:
  void ChoiceTab();
  void OnClick();

 private:
  ENGINE_COMPONENT(SubTabCtrl, tabType, mNormal, mChoice, mAllTabs, mRedPoint);

  void OnCreate() override;
  void OnFirstFrame() override { RefreshRedPoint(); }
  void ShowChosen(bool chosen);
  void RefreshRedPoint();

  TaskTab tabType = TaskTab::Daily;
  engine::Ref<engine::SceneObject> mNormal, mChoice, mRedPoint;
  std::vector<engine::Ref<SubTabCtrl>> mAllTabs;
  bool mIsChoice = false;
};

/// One task of the list, with a button that leads to where it is done or claims it.
class TaskCellCtrl : public engine::Component {
 public:
  /// The nearest level that has the animal, passed ones first; 0 when there is none.
  static int LookupLevelID(int animalID);
  static int GetNextLevelID();
  /// Opens the level's pre-level panel after a moment, whether or not the task panel is still there.
  static void OfferLevel(int levelID);

  void InitData(const corvane::data::TaskData& record, const corvane::TaskDefine& row);
  void OnTaskEnter();
  void OnTaskFinish();

 private:
  ENGINE_COMPONENT(TaskCellCtrl, mTaskPoint, mTaskContent, mTaskPrograss, mPrograssSlider, mBtnTaskEnter,
                   mBtnTaskFinish, mTaskDone, mGoldIcon, mOk, mGoldNum);

  void HandleBtnState(TaskState state);
  void LeavePanel();
  void GotoLevel(int levelID);

  engine::Ref<engine::Text> mTaskPoint, mTaskContent, mTaskPrograss, mGoldNum;
  engine::Ref<engine::Slider> mPrograssSlider;
  engine::Ref<engine::Button> mBtnTaskEnter, mBtnTaskFinish;
  engine::Ref<engine::SceneObject> mTaskDone, mGoldIcon, mOk;
  const corvane::TaskDefine* mData = nullptr;
  bool mCanGetReward = false;
};

/// One award of the point track, which claims itself once the points reach it.
class TaskAwardCellCtrl : public engine::Component {
 public:
  void InitData(const corvane::TaskAwardDefine& row, int state);
  void RefreshAwardState();
  int GetAwardID() const;

 private:
  ENGINE_COMPONENT(TaskAwardCellCtrl, mMask, mMaskOk, mGoldIcon, mGoldNum, mPointNum, mGunIcon);

  void OnDisable() override { cor.Stop(); }
  void ShowClaimed(bool claimed);

  engine::Ref<engine::SceneObject> mMask, mMaskOk, mGoldIcon;
  engine::Ref<engine::Text> mGoldNum, mPointNum;
  engine::Ref<engine::Image> mGunIcon;
  const corvane::TaskAwardDefine* mAwardData = nullptr;
  engine::RoutineHandle cor;
};
