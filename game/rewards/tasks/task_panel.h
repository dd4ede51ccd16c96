/*
 * Declares the task panel, which shows one tab's tasks and the award track. Both cell lists borrow
 * objects from a pool, and the panel's work is started by bus messages and the first frame, so
 * most of its methods are private.
 */
#pragma once

#include "engine/scene/component.h"
#include "game/rewards/tasks/task_cells.h"

namespace engine {
class RectTransform;
class ScrollView;
}  // namespace engine

class CurrencyAniCtrl;

/// Lists the daily or the main tasks, beneath the track of awards that their points earn.
class TaskPanel : public engine::Component {
 public:
  static constexpr std::string_view TaskCellPrefabName = "Unpack/TaskCell";
  static constexpr std::string_view TaskAwardPrefabName = "Unpack/TaskAwardCell";
  static constexpr std::string_view TaskWeaponPath = "UnPack/ModelShowPanel_rt";
  // Added to each cell's width when the track is sized, so it should match the spacing of the cell
  // layout.
  static constexpr float TaskAwardCellSpace = 12;

  /// Closes the panel and offers the next level.
  void OnCloseTaskPanelPopLevelInfo();

 private:
  ENGINE_COMPONENT(TaskPanel, mTaskParent, mTaskAwardParent, mCurSumPointNum, mPointSlider, mScrollRect,
                   mTaskAwardContent, mSubTabCtrls, mTips, mTipsContent, currencyAniCtrl, balance);

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void ShowTaskList(TaskTab tab);
  void RefreshTask(TaskTab tab);
  void InitTaskAward();
  void MoveAwardScroll();
  void OpenTaskAwardPanel(const corvane::TaskAwardDefine& award, engine::Vec3 position);
  void OnCloseTaskPanel();
  void ShowTotals();

  engine::Ref<engine::SceneObject> mTaskParent, mTaskAwardParent, mTips;
  engine::Ref<engine::Text> mCurSumPointNum, mTipsContent, balance;
  engine::Ref<engine::Slider> mPointSlider;
  engine::Ref<engine::ScrollView> mScrollRect;
  engine::Ref<engine::RectTransform> mTaskAwardContent;
  // Indexed by the value of TaskTab.
  std::vector<engine::Ref<SubTabCtrl>> mSubTabCtrls;
  engine::Ref<CurrencyAniCtrl> currencyAniCtrl;
  std::vector<engine::Ref<TaskCellCtrl>> mTaskCells;
  std::vector<engine::Ref<TaskAwardCellCtrl>> mTaskAwardCells;
  // True while the slider is still moving. The time below counts seconds since the last refresh
  // and starts again at 0 with each one.
  bool UpdatePointSlider = false;
  float mUpdateSliderTime = 0;
};
