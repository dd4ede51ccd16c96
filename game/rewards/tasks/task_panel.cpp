/*
 * Builds the task panel from pooled cells and keeps it in step with the player's save. The cells
 * and tabs drive it through bus messages: a chosen tab fills the list, a paid task refreshes
 * totals, awards and list, and a granted award opens its display. The slider over the award track
 * glides to its new value in OnFrame. Closing returns the cells to the pool before the panel is
 * destroyed.
 */
#include "game/rewards/tasks/task_panel.h"

#include <algorithm>

#include "engine/message/bus.h"
#include "engine/routine/time.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/widget/scroll_view.h"
#include "engine/widget/slider.h"
#include "engine/widget/text.h"
#include "game/core/global.h"
#include "game/core/local_data/player_proxy.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/save/player.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/ui_manager.h"
#include "game/data/tables/data_manager.h"
#include "game/hud/currency/currency_ani_ctrl.h"
#include "game/rewards/tasks/task_manager.h"
#include "game/rewards/weapon_card/reward_weapon_panel.h"
#include "game/ui/pools/object_pool.h"
#include "proto/PlayerInfo.pb.h"

using corvane::Player;
using engine::Bus;
using engine::RectTransform;
using engine::Ref;

ENGINE_REGISTER(TaskPanel, OnCloseTaskPanelPopLevelInfo);

namespace {

constexpr int kAllDoneText = 80015;

template <class Cell>
Ref<Cell> AddCell(std::vector<Ref<Cell>>& cells, std::string_view path, Ref<engine::SceneObject> parent) {
  const auto cell = Ludra::ObjectPool::Ensure().Pop({Ludra::PoolType::UI_Main, std::string(path)}, path);
  cell->SetParent(parent, engine::Keep::LocalPose);
  // A pooled cell may still carry the pose of its last use.
  cell->ResetLocalPose();
  return cells.emplace_back(cell->Get<Cell>());
}

template <class Cell>
void ClearCellGo(std::vector<Ref<Cell>>& cells) {
  // The list is emptied before the cells go back, so it never refers to a cell that the pool may
  // hand out again.
  for (const auto& cell : std::exchange(cells, {})) Ludra::ObjectPool::Ensure().Push(&cell->Object());
}

float TrackFraction() {
  // 45 points on a track that ends at 180 give 0.25. The lower limit of 1 covers an empty award
  // table.
  return static_cast<float>(Player::Instance().GetTaskSumPoint()) / std::max(TaskManager::GetTaskAwardMaxPoint(), 1);
}

}  // namespace

void TaskPanel::OnCreate() {
  // These listeners must exist before OnFirstFrame, whose ChoiceTab call fills the list through
  // this message.
  Bus::ListenPermanently("TaskChoiceTab", this, [this](TaskTab tab) { ShowTaskList(tab); });
  Bus::ListenPermanently("RefreshTask", this, [this](TaskTab tab) { RefreshTask(tab); });
  Bus::ListenPermanently("CloseTaskPanel", this, [this] { OnCloseTaskPanel(); });
  Bus::ListenPermanently("OpenTaskAward", this, [this](const corvane::TaskAwardDefine* award, engine::Vec3 position) {
    OpenTaskAwardPanel(*award, position);
  });
}

void TaskPanel::OnFirstFrame() {
  const bool main = Player::Instance().IsDailyTaskAllDone() || Player::Instance().IsMainTaskRedPoint();
  // The tab's enum value is the index, so mSubTabCtrls must list the tabs in enum order.
  mSubTabCtrls.at(static_cast<int>(main ? TaskTab::Main : TaskTab::Daily))->ChoiceTab();
  InitTaskAward();
}

void TaskPanel::OnFrame() {
  if (!UpdatePointSlider) return;
  mUpdateSliderTime += engine::Time::Delta();
  // The weight grows from 0 to 1 over a second while the start moves along with the slider. At 0.5
  // seconds a step from 0.2 towards 0.6 lands on 0.4, and at weight 1 it lands on the target.
  mPointSlider->SetValue(std::lerp(mPointSlider->Value(), TrackFraction(), std::min(mUpdateSliderTime, 1.0f)));
  UpdatePointSlider = mUpdateSliderTime <= 1;
}

void TaskPanel::ShowTaskList(TaskTab tab) {
  const int level = Qel::Data::PlayerProxy::Instance().maxlevel();
  auto tasks = tab == TaskTab::Main ? TaskManager::GetMainTask(level) : TaskManager::GetDailyTask(level);
  // Stable, so tasks with equal state and points keep the order in which the player's list has
  // them.
  std::ranges::stable_sort(tasks, TaskManager::TaskComparer);
  mTips->SetActive(tab == TaskTab::Daily && Player::Instance().IsDailyTaskAllDone());
  mTipsContent->text = Global::GetLanguage(kAllDoneText);
  // Cleared before the loop, so the pool can hand the same cells straight back.
  ClearCellGo(mTaskCells);
  for (const auto& task : tasks) {
    // A saved task whose row has left the table gets no cell.
    const corvane::TaskDefine* row = Tables().GetTaskByID(task->taskid());
    if (row) AddCell(mTaskCells, TaskCellPrefabName, mTaskParent)->InitData(*task, *row);
  }
}

void TaskPanel::ShowTotals() {
  mCurSumPointNum->text = std::to_string(Player::Instance().GetTaskSumPoint());
  balance->text = BattleDataSource::Numdispose(Player::Instance().Dollars());
}

void TaskPanel::RefreshTask(TaskTab tab) {
  ShowTotals();
  UpdatePointSlider = true;
  mUpdateSliderTime = 0;
  // Awards come before the scroll, which looks for the first one still open, and before the list,
  // since a weapon won here can unlock further main tasks.
  for (const auto& cell : mTaskAwardCells) cell->RefreshAwardState();
  MoveAwardScroll();
  ShowTaskList(tab);
}

void TaskPanel::InitTaskAward() {
  ShowTotals();
  for (const corvane::TaskAwardDefine& row : Tables().TaskAward) {
    AddCell(mTaskAwardCells, TaskAwardPrefabName, mTaskAwardParent)
        ->InitData(row, Player::Instance().GetTaskAwardState(row.ID));
  }
  // The width below is taken from the first cell, so there must be one.
  if (mTaskAwardCells.empty()) return;
  const float cellWidth = RectTransform::AreaOf(mTaskAwardCells.front()->Object()).width;
  // Ten cells of width 100 give (100 + 12) x 10 = 1120, and the slider ends half a cell earlier,
  // at 1070.
  const float rowWidth = (cellWidth + TaskAwardCellSpace) * mTaskAwardCells.size();
  mTaskAwardContent->SetWidth(rowWidth);
  RectTransform::Of(mPointSlider->Object()).SetWidth(rowWidth - cellWidth / 2);
  mPointSlider->SetValue(TrackFraction());
  MoveAwardScroll();
}

void TaskPanel::MoveAwardScroll() {
  constexpr int kCellsInView = 3;
  const auto isOpen = [](const auto& cell) { return Player::Instance().GetTaskAwardState(cell->GetAwardID()) == 0; };
  const auto count = std::ssize(mTaskAwardCells);
  // The position of the first unclaimed award, counted from 1. With 4 of 10 claimed it is 5, which
  // scrolls to 0.5. With all claimed the search gives 11, cut to 10.
  const auto next = std::min(std::ranges::find_if(mTaskAwardCells, isOpen) - mTaskAwardCells.begin() + 1, count);
  // The first three positions leave the scroll where it is.
  if (next > kCellsInView) mScrollRect->SetHorizontalPosition(static_cast<float>(next) / count);
}

void TaskPanel::OpenTaskAwardPanel(const corvane::TaskAwardDefine& award, engine::Vec3 position) {
  using enum TaskManager::TaskAwardExchangeType;
  const TaskManager::TaskAwardExchangeType type{award.ExchangeType};
  if (type == Weapon) {
    engine::Spawn(TaskWeaponPath)->Get<RewardWeaponPanel>()->OnInitDirectWithTask(award.ExchangeParam1);
  } else if (type == Gold && UIManager::TempCoins() > 0) {
    currencyAniCtrl->PlayCurrencyAni(position);
  }
}

void TaskPanel::OnCloseTaskPanelPopLevelInfo() {
  // The offer waits on its own delay, so closing the panel right after does not cancel it.
  TaskCellCtrl::OfferLevel(TaskCellCtrl::GetNextLevelID());
  OnCloseTaskPanel();
}

void TaskPanel::OnCloseTaskPanel() {
  Qel::Sound::SoundManager::Instance().Play("UI_BUTTON");
  // The cells are children of the panel and would be destroyed with it if they were not pooled
  // first.
  ClearCellGo(mTaskCells);
  ClearCellGo(mTaskAwardCells);
  // Comes before the broadcast, which reads the dollars for the coin display.
  UIManager::HandleTempCurrency();
  Bus::Broadcast("SetGoldNumber", Player::Instance().Dollars());
  Object().Destroy();
}
