/*
 * Offers to give up the current run for a price. Top50Controller spawns the panel and then sets
 * mTop50Ctrl, so the link is missing while OnCreate runs and each use checks it.
 */
#include "game/modes/ranking/ranking_rest_panel.h"

#include "engine/message/bus.h"
#include "engine/scene/registration.h"
#include "engine/widget/text.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/save/player.h"
#include "game/modes/ranking/ranking_manager.h"
#include "game/modes/ranking/ranking_panel.h"
#include "game/modes/ranking/top50_controller.h"

using corvane::Player;

ENGINE_REGISTER(RankingRestPanel, OnClickGet, OnClickClose);

void RankingRestPanel::OnCreate() {
  textPrice->text = std::to_string(RankingManager::RankingResetCost);
  Qel::Sound::SoundManager::Instance().Play("UI_TURN_OUT");
}

void RankingRestPanel::OnFrame() {
  // Mirrors the board's own clock text, so both show the same time or tip.
  if (mTop50Ctrl) textTime->text = mTop50Ctrl->TimeText()->text;
}

void RankingRestPanel::OnClickClose() {
  Qel::Sound::PlayClick();
  Object().Destroy();
}

void RankingRestPanel::OnClickGet() {
  Qel::Sound::PlayClick();
  Player& player = Player::Instance();
  // The balance is not compared here; OnPressResetBtn opens this panel only when Dollars() covers
  // the cost.
  player.SetDollars(player.Dollars() - RankingManager::RankingResetCost, "ranking gold");
  if (mTop50Ctrl) mTop50Ctrl->OnRankReset();
  // Broadcast after the charge, so that listeners read the reduced balance.
  engine::Bus::Broadcast(RankingPanel::kCurrencyMessage);
  Object().Destroy();
}
