#pragma once

#include "game/lobby/shell/tab_screen.h"
#include "game/progression/talents/talent_skill_controller.h"

/// The screen on which talent points buy a level of a talent that is drawn by lot.
class TalentController : public TabScreen {
 public:
  struct Weight {
    int talentId, weight;
  };

  void RefreshUI();
  /// Finds the row that prices the next draw.
  void GetCostPoint();
  void OnPressBtn();
  /// Raises the talent that it draws and returns its id; 0 without weights.
  static int GetRandomTalent(const std::vector<Weight>& weights, int total);
  void SelectOneCell();
  void ShowTalentResult();
  void OnPressBg();
  void OnPressResult();
  void SetBookMarkPanel(engine::Ref<UIBookMarkPanel> bar) { uiBookMarkPanel = bar; }

 private:
  ENGINE_COMPONENT(TalentController, cashIcon, btnArrow, moreCash, noCashTips, noCash, drawBtn, bgBtn, havePonit,
                   costPoint, tiliNum, goldNum, drawCount, skills, mDuring, resultPanel, okBtn, preLevelNum,
                   curLevelNum, skillTips, icon);

  static constexpr float btnOffsetY = 20;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void ShowAffordable(bool affordable);
  std::vector<Weight> OpenWeights() const;
  void LeaveForDungeon();
  void RunFastHighlight(float now);
  void RunSlowingLap(float now);
  int CellCount() const { return static_cast<int>(skills.size()); }

  engine::Ref<engine::SceneObject> cashIcon, btnArrow, moreCash, noCashTips, resultPanel;
  engine::Ref<engine::Button> drawBtn, bgBtn, okBtn;
  engine::Ref<engine::Text> noCash, havePonit, costPoint, tiliNum, goldNum, drawCount;
  engine::Ref<engine::Text> preLevelNum, curLevelNum, skillTips;
  engine::Ref<engine::Image> icon;
  std::vector<engine::Ref<TalentSkillController>> skills;
  /// The least seconds that the fast highlight runs.
  float mDuring = 2;

  engine::Vec2 drawBtnRest;
  int mCurDrawID = 0, mCostPoint = 0;
  bool mIsUpdate = false, mSlowMoveToTarget = false;
  /// When the highlight's phase began, and when it last stepped.
  float mLastUpdateTime = 0, mPerUpdateTime = 0;
  /// The drawn cell, and the next to light up.
  int mCurSelectIndex = 0, mUpdateIndex = 0;
  int mSlowMoveCount = 0;
};
