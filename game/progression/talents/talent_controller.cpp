/*
 * Sells talent draws: a press spends points, raises a talent drawn by lot, and then runs a
 * highlight over the cells that stops on it. The save changes at the press, so the highlight is
 * display alone. Frame updates carry it through a fast phase and one slowing lap, after which the
 * result panel opens. The draw button stays off from the press until the result is confirmed.
 * RefreshUI must have priced the next draw before a press, since the cost and the weights both
 * come from that row.
 */
#include "game/progression/talents/talent_controller.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/message/bus.h"
#include "engine/routine/time.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "game/core/global.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/shell/ui_book_mark_panel.h"
#include "game/ui/toasts/alert_tips.h"

using corvane::Player;

ENGINE_REGISTER(TalentController);

namespace {

constexpr float kStepSeconds = 0.1f;
constexpr int kOverallLevelText = 43001;
constexpr int kAllMaxText = 43002;

float Now() { return engine::Time::Unscaled(); }
bool CanRise(const corvane::TalentDefine& row) { return Player::Instance().GetTalentSkills(row.ID) < row.maxLevel; }

}  // namespace

void TalentController::OnCreate() {
  drawBtn->clicked.Add(this, [this] { OnPressBtn(); });
  okBtn->clicked.Add(this, [this] { OnPressResult(); });
  bgBtn->clicked.Add(this, [this] { OnPressBg(); });
  resultPanel->SetActive(false);
}

void TalentController::OnFirstFrame() {
  // Must be read before RefreshUI, which may shift the button; read later, the shift would become
  // part of the rest position.
  drawBtnRest = engine::RectTransform::Of(drawBtn->Object()).AnchoredPosition();
  RefreshUI();
  for (size_t i = 0; i < std::min(skills.size(), Tables().Talent.size()); ++i) skills[i]->InitData(&Tables().Talent[i]);
}

void TalentController::GetCostPoint() {
  const int draw = Player::Instance().GetDrawTalentCount() + 1;
  for (const corvane::TalentNumDefine& row : Tables().TalentNum) {
    if (row.drawMinCount < draw || (row.drawMaxCount != 0 && draw >= row.drawMaxCount)) continue;
    mCostPoint = row.costPoint;
    mCurDrawID = row.ID;
    return;
  }
}

void TalentController::RefreshUI() {
  const Player& player = Player::Instance();
  const int draws = player.GetDrawTalentCount();
  drawCount->text = draws > 0 ? engine::Format(Global::GetLanguage(kOverallLevelText, "Overall Level:{0}"), draws) : "";
  havePonit->text = std::to_string(player.GetTalentPoint());
  goldNum->text = Global::CurrencyScaleConversion(player.Dollars());
  tiliNum->text = std::to_string(player.Hp());
  GetCostPoint();
  noCash->text = costPoint->text = std::to_string(mCostPoint);
  ShowAffordable(player.GetTalentPoint() >= mCostPoint);
}

void TalentController::ShowAffordable(bool affordable) {
  for (const auto& shortage : {noCashTips, btnArrow, moreCash}) shortage->SetActive(!affordable);
  cashIcon->SetActive(affordable);
  costPoint->Object().SetActive(affordable);
  // Measured from the rest position, not the current one, so repeated refreshes do not push the
  // button further.
  engine::RectTransform::Of(drawBtn->Object())
      .SetAnchoredPosition(drawBtnRest + engine::Vec2(0, affordable ? 0 : btnOffsetY));
}

// Reads entries of the form id:weight, so 3:25 gives talent 3 a weight of 25. Malformed entries,
// unknown talents and those at their highest level are left out, which is why the total is summed
// from this list.
std::vector<TalentController::Weight> TalentController::OpenWeights() const {
  std::vector<Weight> weights;
  const corvane::TalentNumDefine* row = Tables().GetTalentNumByID(mCurDrawID);
  if (!row) return weights;
  for (const std::string& rate : row->skillRates) {
    const auto parts = engine::Split(rate, ':');
    if (parts.size() != 2) continue;
    const corvane::TalentDefine* talent = Tables().GetTalentByID(engine::ParseInt(parts[0]).value_or(0));
    if (talent && CanRise(*talent)) weights.push_back({talent->ID, engine::ParseInt(parts[1]).value_or(0)});
  }
  return weights;
}

void TalentController::OnPressBtn() {
  Qel::Sound::PlayClick();
  if (std::ranges::none_of(Tables().Talent, CanRise)) {
    return AlertTips::ShowTips(Global::GetLanguage(kAllMaxText, "You All talent is Max level!"));
  }
  Player& player = Player::Instance();
  if (player.GetTalentPoint() < mCostPoint) return LeaveForDungeon();
  const std::vector<Weight> weights = OpenWeights();
  if (weights.empty()) return;

  drawBtn->interactable = false;
  player.AddDrawTalentCount();
  player.SetTalentPoint(player.GetTalentPoint() - mCostPoint);
  int total = 0;
  for (const Weight& entry : weights) total += entry.weight;
  // Cells follow the table's order and ids are taken to run from 1, so talent 4 is cell 3. The
  // highlight also starts there.
  mCurSelectIndex = mUpdateIndex = GetRandomTalent(weights, total) - 1;
  mLastUpdateTime = mPerUpdateTime = Now();
  mIsUpdate = true;
}

void TalentController::LeaveForDungeon() {
  // The screen goes only once the next one exists; a failed spawn leaves it in place.
  if (!engine::Spawn("Prefabs/UI/DungonCanvas")) return;
  if (uiBookMarkPanel) uiBookMarkPanel->Object().Destroy();
  Object().Destroy();
}

int TalentController::GetRandomTalent(const std::vector<Weight>& weights, int total) {
  const int lot = total > 0 ? engine::Random::Range(0, total) : 0;
  int sum = 0;
  // With weights 10 and 30 and a lot of 25, the running sum 10 falls short and 40 does not, so the
  // second talent is raised.
  for (const auto& [talentId, weight] : weights) {
    sum += weight;
    if (sum < lot) continue;
    Player::Instance().AddTalentSkills(talentId);
    return talentId;
  }
  return 0;
}

void TalentController::OnFrame() {
  if (mIsUpdate) RunFastHighlight(Now());
  if (mSlowMoveToTarget) RunSlowingLap(Now());
}

void TalentController::RunFastHighlight(float now) {
  if (now - mPerUpdateTime > kStepSeconds) {
    mPerUpdateTime = now;
    SelectOneCell();
  }
  // Ends after mDuring seconds at the earliest, and only while the drawn cell is lit, so that the
  // full lap that follows ends on it again.
  if (now - mLastUpdateTime <= mDuring || !skills.at(mCurSelectIndex)->IsSelect()) return;
  mSlowMoveCount = CellCount();
  mLastUpdateTime = mPerUpdateTime = now;
  mIsUpdate = false;
  mSlowMoveToTarget = true;
}

void TalentController::RunSlowingLap(float now) {
  // Each step waits 0.1 s longer than the one before. With 8 cells the waits grow from 0.1 to 0.8
  // s, and a last one of 0.9 s holds the drawn cell before the result appears, about 4.5 s in all.
  const int step = CellCount() - mSlowMoveCount + 1;
  if (now - mPerUpdateTime <= static_cast<float>(step) * kStepSeconds) return;
  mPerUpdateTime = now;
  if (mSlowMoveCount-- > 0) return SelectOneCell();
  mSlowMoveToTarget = false;
  ShowTalentResult();
  skills[mCurSelectIndex]->ShowSelectEffect(false);
  mUpdateIndex = 0;
}

void TalentController::SelectOneCell() {
  for (int i = 0; i < CellCount(); ++i) skills[i]->ShowSelectEffect(i == mUpdateIndex);
  Qel::Sound::PlayClick();
  mUpdateIndex = (mUpdateIndex + 1) % CellCount();
}

void TalentController::ShowTalentResult() {
  TalentSkillController& cell = *skills[mCurSelectIndex];
  resultPanel->SetActive(true);
  // The save already holds the new level while the cell still has the old one. Both numbers are
  // therefore taken before RefreshLevelInfo; the texts copied after it describe the new level.
  preLevelNum->text = std::to_string(cell.level);
  curLevelNum->text = std::to_string(cell.level + 1);
  cell.RefreshLevelInfo();
  skillTips->text = cell.tips->text;
  icon->sprite = cell.icon->sprite;
  icon->SetNativeSize();
}

void TalentController::OnPressResult() {
  Qel::Sound::PlayClick();
  resultPanel->SetActive(false);
  drawBtn->interactable = true;
  RefreshUI();
}

// Id 0 spares no cell, so a press on the background closes whichever text is open.
void TalentController::OnPressBg() { engine::Bus::Broadcast(TalentSkillController::kHideTipsMessage, 0); }
