/*
 * Fills the leaderboard from the saved round data and controls the reset of the player's run. Show
 * activates the board and then OpenRanking builds the data, fills the reused rows and stores the
 * player's place, which the separate own row reads last. The clock text and the reset button
 * follow the state of the run, and both kinds of reset put them in the same disabled state. When a
 * round ends, the follow-up action is kept until the board is closed.
 */
#include "game/modes/ranking/top50_controller.h"

#include "engine/asset/resources.h"
#include "engine/message/bus.h"
#include "engine/render/sprite.h"
#include "engine/routine/time.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/widget/button.h"
#include "engine/widget/graphic.h"
#include "engine/widget/image.h"
#include "engine/widget/rect_transform.h"
#include "engine/widget/text.h"
#include "game/core/global.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/utils/corvane_utils.h"
#include "game/data/save/player.h"
#include "game/modes/ranking/ranking_manager.h"
#include "game/modes/ranking/ranking_panel.h"
#include "game/modes/ranking/ranking_rest_panel.h"
#include "game/ui/kit/language_label.h"
#include "game/ui/toasts/alert_tips.h"
#include "proto/PlayerInfo.pb.h"

using corvane::Player;

ENGINE_REGISTER(Top50Controller, OnPressResetBtn, OnPressCloseBtn, OnPressOpenTipsBtn, OnPressCloseTipsBtn);
ENGINE_REGISTER(RankingCellController);

namespace {

constexpr float kOffOpacity = 0.7f;
constexpr float kMedalPlaceOffset = -3.5f, kPlainPlaceOffset = 1;
constexpr int kTipText = 30006;

// Dims the whole button through a group alpha, which is added on first use, so its label and icon
// fade with it.
void SetResetUsable(engine::Button& button, bool usable) {
  button.interactable = usable;
  button.Object().GetOrAdd<engine::GroupAlpha>()->alpha = usable ? 1 : kOffOpacity;
}

// Moves the number only vertically, to sit on the medal or in the plain row; x keeps its laid-out
// value.
void PlacePlaceText(engine::Text& text, bool onMedal) {
  auto& rect = engine::RectTransform::Of(text.Object());
  rect.SetAnchoredPosition({rect.AnchoredPosition().x, onMedal ? kMedalPlaceOffset : kPlainPlaceOffset});
}

}  // namespace

void Top50Controller::OnCreate() {
  goTip->SetActive(false);
  rankPrefab->SetActive(false);
  const int awards[] = {RankingManager::Top1_AwardGold, RankingManager::Top2_AwardGold,
                        RankingManager::Top3_10_AwardGold, RankingManager::Top11_50_AwardGold};
  // Bounded by both lists, so a layout with fewer or more texts than the four awards stays within
  // range. The texts must be in the order of the awards, best place first.
  for (size_t i = 0; i < awardTexts.size() && i < std::size(awards); ++i) {
    awardTexts[i]->text = std::to_string(awards[i]);
  }
  textTip->text = Global::GetLanguage(kTipText);
  engine::Bus::ListenPermanently(kRoundMessage, this, [this](engine::Action<> callBack) { OnRoundReset(callBack); });
}

void Top50Controller::Show() {
  Object().SetActive(true);
  OpenRanking();
}

// Chooses between three states: no run or an ended round shows the tip with reset disabled, a
// finished run shows its fixed time, and a run in progress gets a ticking clock.
void Top50Controller::OnEnable() {
  const Player& player = Player::Instance();
  if (!player.IsStartCurRank() || isRoundRest) {
    textTime->text = RankingManager::strTip();
    SetResetUsable(*btnReset, false);
    return;
  }
  SetResetUsable(*btnReset, true);
  if (player.RankingLv() >= RankingManager::RankingLevelCount) {
    textTime->text = RankingManager::ParseTimeSeconds(RankingManager::RunSeconds(), true);
  } else {
    corTimer = Start(RankingManager::ShowRunTime(textTime, RankingManager::RunSeconds));
  }
}

// Ends the routine that OnEnable started, so reopening the board does not leave two of them
// writing to textTime.
void Top50Controller::OnDisable() { corTimer.Stop(); }

void Top50Controller::OpenRanking() {
  const int now = corvane::Utils::timestamp();
  const int roundStart = Player::Instance().RankActRefreshTime();
  RankingManager::Instance().BuildRanking();
  // Rows are created on the first opening only; later openings refill them.
  if (mTop50.empty()) {
    for (int i = 0; i < RankingManager::RankingRealCount; ++i) CreateCell();
  }
  const RankingManager::Board board = Player::Instance().RankDatas();
  int shown = 0;
  for (int i = 0; i < RankingManager::RankingRealCount; ++i) {
    // An entry appears only once its run time has passed since the round began. With a round start
    // of 1000 and a time now of 1600, an entry of 500 seconds is shown and one of 700 is still an
    // empty row.
    const bool finished = i < static_cast<int>(board.size()) && board[i]->consumetime() < now - roundStart;
    if (!finished) {
      mTop50[i]->InitRankingData(nullptr, -1);
      continue;
    }
    mTop50[i]->InitRankingData(board[i], shown++);
    // A robotid of 0 marks the player. shown has already been raised by the line above, so the
    // first filled row stores place 1, not 0.
    if (board[i]->robotid() == 0) Player::Instance().SetRankOrder(shown);
  }
  // Must follow the loop, because SetSelfInfo reads the place that the loop stores.
  SetPlayerRankInfo();
}

void Top50Controller::CreateCell() {
  const auto row = rankPrefab->Instantiate(rowParent);
  row->SetActive(true);
  mTop50.push_back(row->Get<RankingCellController>());
}

void Top50Controller::SetPlayerRankInfo() { mRankingCell->SetSelfInfo(); }

void Top50Controller::OnPressResetBtn() {
  Qel::Sound::PlayClick();
  if (Player::Instance().Dollars() < RankingManager::RankingResetCost) {
    return AlertTips::ShowTips(Translated("There is  not enough golds"));
  }
  // The confirm panel needs this link to copy the clock and to report a bought reset through
  // OnRankReset.
  engine::Spawn("Prefabs/UI/RankingResetConfirmPanel")->Get<RankingRestPanel>()->mTop50Ctrl = Get<Top50Controller>();
}

void Top50Controller::OnPressCloseBtn() {
  Qel::Sound::PlayClick();
  Object().SetActive(false);
  // An ordinary close ends here. After a round reset, the flag and the action are both cleared
  // before the action runs, so it runs once and may set up a new one.
  if (!std::exchange(isRoundRest, false)) return;
  if (const auto job = std::exchange(dojob, {})) job();
}

void Top50Controller::OnPressOpenTipsBtn() {
  Qel::Sound::PlayClick();
  goTip->SetActive(true);
}

void Top50Controller::OnPressCloseTipsBtn() {
  Qel::Sound::PlayClick();
  goTip->SetActive(false);
}

void Top50Controller::DisableReset() {
  SetResetUsable(*btnReset, false);
  // The clock is stopped before the tip is written, otherwise its next tick would replace the tip.
  corTimer.Stop();
  textTime->text = RankingManager::strTip();
}

void Top50Controller::OnRoundReset(engine::Action<> callBack) {
  // The flag also keeps OnEnable on the tip if the board is shown again before OnPressCloseBtn
  // clears it.
  isRoundRest = true;
  DisableReset();
  dojob = std::move(callBack);
}

// Unlike OnRoundReset, this leaves isRoundRest alone, so closing the board runs no stored action.
void Top50Controller::OnRankReset() {
  DisableReset();
  Player::Instance().SetCurRankStartOrEnd(false);
  if (mRankingPanel) mRankingPanel->OnRankingReset();
}

engine::Asset<engine::Sprite> RankingCellController::GetFlagSprite(std::string_view name) {
  const auto atlas = engine::Resources::Load<engine::Atlas>(RankingPanel::kFlagAtlas);
  // A missing atlas gives an empty sprite instead of a failed lookup.
  return atlas ? atlas->GetSprite(name) : engine::Asset<engine::Sprite>();
}

// A row is reused for other entries, so an entry without a country shows the flag of none rather than the last one.
void RankingCellController::ShowFlag(const std::string& country) {
  imgFlag->sprite = GetFlagSprite(country.empty() ? RankingManager::DefaultUserCountryCode : std::string_view(country));
  imgFlag->Object().SetActive(true);
}

// Places count from 1. A place of 0 or above 3 hides the three medals and puts the number at its
// plain height.
void RankingCellController::ShowMedal(int place) {
  goGold->SetActive(place == 1);
  goSilver->SetActive(place == 2);
  goCopper->SetActive(place == 3);
  PlacePlaceText(*textPlace, place >= 1 && place <= 3);
}

// rankNumber 0 becomes place 1, with the gold medal. Without an entry the number is ignored, and
// everything a former entry may have left in the row is cleared.
void RankingCellController::InitRankingData(const std::shared_ptr<corvane::data::RankData>& entry, int rankNumber) {
  if (!entry) {
    ShowMedal(0);
    selectBg->SetActive(false);
    textPlace->text = "-";
    textName->text = textTime->text = "---";
    imgFlag->Object().SetActive(false);
    return;
  }
  ShowMedal(rankNumber + 1);
  textName->text = entry->rankingsernum();
  textPlace->text = std::to_string(rankNumber + 1);
  ShowFlag(entry->country());
  textTime->text = RankingManager::ParseTimeSeconds(entry->consumetime(), true);
  selectBg->SetActive(entry->robotid() == 0);
}

// Reads the saved place rather than searching the board, and never highlights itself, since the
// highlight marks the player among the other rows. A place of 0 means unplaced and shows dashes,
// but the name and flag are still filled in.
void RankingCellController::SetSelfInfo() {
  const auto entry = Player::Instance().MRankData();
  selectBg->SetActive(false);
  ShowFlag(entry ? entry->country() : std::string());
  textName->text = entry ? entry->rankingsernum() : std::string();
  const int place = Player::Instance().RankingOrder();
  ShowMedal(place);
  if (place == 0) {
    textPlace->text = "-";
    textTime->text = "---";
    return;
  }
  textPlace->text = std::to_string(place);
  textTime->text = RankingManager::ParseTimeSeconds(entry ? entry->consumetime() : 0, true);
}
