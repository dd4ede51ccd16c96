/*
 * Runs the race tab with its level items and its road map. The number of levels won, kept in
 * Player, decides what they show: levels up to it are done, the next can be played and the rest
 * are locked. The panel checks the round's end on its first frame and on each later one; when time
 * is up it starts the next round, resets the items and has the reward panel shown. A click on an
 * item draws a level, unless one is already drawn, and the panel opens the entry panel for it.
 */
#include "game/modes/ranking/ranking_panel.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/message/bus.h"
#include "engine/render/sprite.h"
#include "engine/routine/time.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/widget/button.h"
#include "engine/widget/image.h"
#include "engine/widget/rect_transform.h"
#include "engine/widget/text.h"
#include "game/core/global.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/utils/corvane_utils.h"
#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"
#include "game/modes/ranking/ranking_level_enter.h"
#include "game/modes/ranking/ranking_manager.h"
#include "game/modes/ranking/ranking_reward_panel.h"
#include "game/modes/ranking/top50_controller.h"
#include "game/modes/ranking/user_rank_info_panel.h"
#include "game/services/telemetry/kpt.h"
#include "proto/PlayerInfo.pb.h"

using corvane::Player;

ENGINE_REGISTER(RankingPanel, OnClickBtnLeaderBoard, OnClickChangeUserInfo);
ENGINE_REGISTER(RankingLvItem, OnClick);
ENGINE_REGISTER(RankMapCtrl);

namespace {

constexpr int kCodeDigits = 8;

int SecondsLeftInRound() {
  // Zero or less means that the round is over, the same limit as in IsRoundOver. A round that
  // began 200000 seconds ago has 59200 left.
  return Player::Instance().RankActRefreshTime() - corvane::Utils::timestamp() + RankingManager::RANK_TIME;
}

bool IsKnownCountry(std::string_view code) {
  return std::ranges::any_of(Tables().CountryData, [code](const auto& row) { return row.CountryCode == code; });
}

}  // namespace

void RankingPanel::OnCreate() {
  engine::Bus::ListenPermanently(kCurrencyMessage, this, [this] { SetCurrency(); });
}

void RankingPanel::OnFirstFrame() {
  // This comes before OnInit because it may start a new round, which sets the levels won back to
  // 0; the items made afterwards then read the new count.
  HandleTextShow();
  SetCurrency();
  OnInit();
  // Set last, so that OnFrame does nothing until the items exist.
  started = true;
}

void RankingPanel::OnFrame() {
  if (!started) return;
  UpdateTimeConsum();
  UpdateEndTime();
}

void RankingPanel::OnDestroy() {
  PayDeferredReward();
  if (mTop50Controller) mTop50Controller->Object().Destroy();
}

// A round's reward that waited for the leaderboard to close must not be lost when the tab is left first.
void RankingPanel::PayDeferredReward() {
  if (!mTop50Controller || !mTop50Controller->IsRoundRest()) return;
  RankingManager::PayRoundPrize();
}

void RankingPanel::HandleTextShow() {
  RefreshTimeConsum();
  const int left = SecondsLeftInRound();
  if (left <= 0) OnNextRoundStart();
  textEndTime->text = RankingManager::ParseTimeSeconds(std::max(left, 0), false);
}

void RankingPanel::RefreshTimeConsum() {
  // UpdateTimeConsum reads this copy on each frame, so RefreshTimeConsum has to run whenever a run
  // starts or ends while the tab is open.
  isStartRank = Player::Instance().IsStartCurRank();
  textTimeConsum->text =
      isStartRank ? RankingManager::ParseTimeSeconds(RankingManager::RunSeconds(), true) : RankingManager::strTip();
}

void RankingPanel::UpdateTimeConsum() {
  // With the last level won the time no longer changes, so the label is left alone.
  if (!isStartRank || Player::Instance().RankingLv() >= RankingManager::RankingLevelCount) return;
  timer += engine::Time::Delta();
  if (timer < 1) return;
  timer = 0;
  textTimeConsum->text = RankingManager::ParseTimeSeconds(RankingManager::RunSeconds(), true);
}

void RankingPanel::UpdateEndTime() {
  int left = SecondsLeftInRound();
  if (left <= 0) {
    OnNextRoundStart();
    left = RankingManager::RANK_TIME;
  }
  textEndTime->text = RankingManager::ParseTimeSeconds(left, false);
}

void RankingPanel::SetCurrency() {
  textTalentPoint->text = std::to_string(Player::Instance().GetTalentPoint());
  textGold->text = Global::CurrencyScaleConversion(Player::Instance().Dollars());
}

void RankingPanel::OnInit() {
  // The player's number is drawn only while there is no entry yet; after that the entry keeps it.
  // Robot id 0 tells this entry from the rivals'.
  if (!Player::Instance().MRankData()) {
    const std::string code = HandleRoleInfo();
    if (code.empty()) return;
    auto entry = std::make_shared<corvane::data::RankData>();
    entry->set_robotid(0);
    entry->set_rankingsernum(std::string(RankingManager::kPlayerNamePrefix) + code);
    entry->set_consumetime(0);
    Player::Instance().InitMRankData(std::move(entry));
  }
  SetRankPlayerInfo();
  // The template is hidden and only its copies are shown, which is why each copy is switched on
  // after it is made.
  goLvItem->SetActive(false);
  for (int lv = 1; lv <= RankingManager::RankingLevelCount; ++lv) {
    const auto item = goLvItem->Instantiate(goLvItem->Parent())->Get<RankingLvItem>();
    item->Object().SetActive(true);
    item->mRankingPanel = Get<RankingPanel>();
    item->OnInit(lv);
    RankingItemLvs.push_back(item);
  }
}

std::string RankingPanel::HandleRoleInfo() {
  // Rivals' serials may be written with the prefix that the player's name gets, or without it.
  const auto taken = [](const std::string& code) {
    return std::ranges::any_of(Tables().RankRobot, [&](const auto& row) {
      return row.robotSerNum == code || row.robotSerNum == std::string(RankingManager::kPlayerNamePrefix) + code;
    });
  };
  std::string code;
  do code = RandCode(kCodeDigits);
  while (taken(code));
  return code;
}

std::string RankingPanel::RandCode(int N) {
  std::string code;
  // The first digit runs from 1 to 9 and the others from 0 to 9, so a code never begins with zero;
  // eight digits allow 90 million codes.
  for (int i = 0; i < N; ++i) code += static_cast<char>('0' + engine::Random::Range(i == 0 ? 1 : 0, 10));
  return code;
}

void RankingPanel::SetRankPlayerInfo() {
  const auto entry = Player::Instance().MRankData();
  if (!entry) return;
  textPlayerId->text = entry->rankingsernum();
  // A country already in the entry wins over the detected one. A detected country is used only if
  // the country table knows it, and is then stored for the player.
  if (!entry->country().empty()) return LoadNationalFlag(entry->country());
  const std::string& found = corvane::KPT::Instance().mCountry;
  if (found.empty() || !IsKnownCountry(found)) return;
  Player::Instance().SetRankCountry(found);
  LoadNationalFlag(found);
}

void RankingPanel::LoadNationalFlag(std::string_view name) {
  imgFlag->sprite = RankingCellController::GetFlagSprite(name);
  imgFlag->Object().SetActive(true);
}

void RankingPanel::OnNextRoundStart() {
  // This moves the round's start first, so the next frame finds time left and does not start yet
  // another round. The player's place is not touched here, because the prize is still to be paid
  // from it.
  RankingManager::StartNextRound();
  RankingManager::Instance().curLv = 0;
  ResetLvItemState();
  RefreshTimeConsum();
  // An open panel receives the reward step as a callback instead of having the reward appear over
  // it; the leaderboard goes first if both exist. The callback captures nothing and calls a static
  // method, so it does not depend on this tab.
  if (mTop50Controller) {
    engine::Bus::Broadcast(Top50Controller::kRoundMessage, engine::Action<>(nullptr, [] { ShowRewardPanel(); }));
  } else if (rankingLevelEnter) {
    engine::Bus::Broadcast(RankingLevelEnter::kRoundMessage, engine::Action<>(nullptr, [] { ShowRewardPanel(); }));
  } else {
    ShowRewardPanel();
  }
}

void RankingPanel::ResetLvItemState() {
  // The items are set directly and do not read the count of levels won, so the order of these two
  // lines does not matter.
  for (const auto& item : RankingItemLvs) item->ResetItemState();
  Player::Instance().SetRankingLv(0);
}

void RankingPanel::ShowRewardPanel() {
  engine::Spawn("Prefabs/UI/RankingRewardPanel")->Get<RankingRewardPanel>()->OnInit();
}

// After a bought reset the round and its rivals stay as they are; only the level progress and the
// drawn level go. The run flag is read here and not cleared, so it must be up to date before this
// call.
void RankingPanel::OnRankingReset() {
  RankingManager::Instance().curLv = 0;
  ResetLvItemState();
  RefreshTimeConsum();
  engine::Bus::Broadcast(RankMapCtrl::kRefreshMessage);
}

void RankingPanel::OnClickBtnLeaderBoard() {
  // The leaderboard is spawned on the first click and reused after that; OnDestroy removes it
  // along with the tab.
  if (!mTop50Controller) {
    mTop50Controller = engine::Spawn("Prefabs/UI/Top50Canvas")->Get<Top50Controller>();
    mTop50Controller->mRankingPanel = Get<RankingPanel>();
  }
  Qel::Sound::PlayClick();
  mTop50Controller->Show();
}

void RankingPanel::OnClickChangeUserInfo() {
  Qel::Sound::PlayClick();
  const auto editor = engine::Spawn("Prefabs/UI/UserRankInfoPanel")->Get<UserRankInfoPanel>();
  editor->rankingPanel = Get<RankingPanel>();
  editor->OnInit();
}

void RankingPanel::OpenLevelEnter(int serNum, int lvId) {
  rankingLevelEnter = engine::Spawn("Prefabs/UI/RankingLeveLEnter")->Get<RankingLevelEnter>();
  rankingLevelEnter->OnInit(serNum, lvId);
}

engine::Ref<engine::SceneObject> RankingLvItem::PlayButton() const { return &mBtn->Object(); }

void RankingLvItem::OnCreate() {
  mBtn->clicked.Add(this, [this] { OnClick(); });
}

void RankingLvItem::ShowOnly(const engine::Ref<engine::SceneObject>& state) {
  // At most one of the three states is visible; an object that is none of them would hide them
  // all.
  for (const auto& each : {goBefore, PlayButton(), goAfter}) each->SetActive(each == state);
}

void RankingLvItem::OnInit(int lv) {
  curLv = lv;
  Object().SetName("Level" + std::to_string(lv));
  textLv->text = std::to_string(lv);
  const int won = Player::Instance().RankingLv();
  // With 3 levels won, items 1 to 3 show as done, item 4 has the play button and items 5 to 20 are
  // locked.
  ShowOnly(lv <= won ? goBefore : lv == won + 1 ? PlayButton() : goAfter);
}

void RankingLvItem::ResetItemState() { ShowOnly(curLv == 1 ? PlayButton() : goAfter); }

void RankingLvItem::OnClick() {
  const corvane::RankingDataDefine* row = Tables().GetRankingDataByID(curLv);
  if (!row || row->LeaderboardLevels.empty()) return;
  // A reference into the manager, so the draw outlives the click: closing the entry panel and
  // clicking again gives the same level, not a new draw. A new round or a reset puts it back to 0.
  int& drawn = RankingManager::Instance().curLv;
  if (drawn == 0) {
    const auto& levels = row->LeaderboardLevels;
    drawn = levels[engine::Random::Range(0, static_cast<int>(levels.size()))];
  }
  Qel::Sound::PlayClick();
  mRankingPanel->OpenLevelEnter(curLv, drawn);
}

void RankMapCtrl::OnCreate() {
  engine::Bus::ListenPermanently(kRefreshMessage, this, [this] { OnSetProgress(); });
  OnSetProgress();
}

void RankMapCtrl::OnSetProgress() {
  const int won = Player::Instance().RankingLv();
  goFlag->SetActive(won < RankingManager::RankingLevelCount);
  goMial->SetActive(won >= RankingManager::RankingLevelCount);
  constexpr int kStagesPerMarker = 5;
  // 7 levels won give k = 1, the second stop, with the bar at 0.2; all 20 give k = 4 and a full
  // bar.
  const int k = std::clamp(won / kStagesPerMarker, 0, static_cast<int>(std::size(mSliderConfig)) - 1);
  // With fewer stops in the scene than bar values the marker stays where it is, while the bar
  // still moves.
  if (k < goPoints->ChildCount()) goMarker->SetPosition(goPoints->ChildAt(k)->Position());
  imgSlider->fillAmount = mSliderConfig[k];
}
