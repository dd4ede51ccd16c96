/*
 * Chooses what to build when the scene loads: the dungeon canvas if the player comes from the
 * dungeon or has a level there on record, otherwise the tab bar on the remembered tab. The
 * one-time flags are read and cleared in one step, so each affects a single load.
 */
#include "game/lobby/shell/lobby_entry.h"

#include "engine/routine/time.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "game/core/orrin_facade.h"
#include "game/data/save/player.h"
#include "game/data/state/battle_data_source.h"
#include "game/lobby/shell/game_view.h"
#include "game/lobby/shell/ui_book_mark_panel.h"
#include "game/modes/dungeon/dungon_manager.h"
#include "game/modes/ranking/ranking_manager.h"
#include "game/services/adverts/ad_manager.h"
#include "game/services/adverts/ad_perception.h"
#include "game/services/analytics/kpt_ext.h"

ENGINE_REGISTER(Game);
ENGINE_REGISTER(GameLoaded);

void Game::OnCreate() {
  engine::Time::SetScale(1);
  const bool backFromDungeon = std::exchange(DungonManager::Instance().IsDungon, false);
  if (backFromDungeon || corvane::Player::Instance().GetLastDungonLevelCellInfoID() > 0) {
    OnPlayInterstitialAd();
    engine::Spawn("Prefabs/UI/DungonCanvas");
    return;
  }
  OpenTabBar();
  if (std::exchange(BattleDataSource::Instance().isEnterLevel, false)) OnPlayInterstitialAd();
}

void Game::OpenTabBar() {
  // Reads preBtnType before the next line can change it: the enter animation is allowed only if no
  // tab was remembered. Max stands for none.
  const auto bar = UIBookMarkPanel::Create(UIManager::preBtnType == UIBtnType::Max);
  if (std::exchange(RankingManager::Instance().IsRanking, false)) UIManager::preBtnType = UIBtnType::BtnLeaderboard;
  bar->OnInitByType(UIManager::preBtnType == UIBtnType::Max ? UIBtnType::BtnTargetPractice : UIManager::preBtnType);
  // Cleared only after the tab has been opened, because the tab handlers read it too.
  UIManager::preBtnType = UIBtnType::Max;
}

void Game::OnPlayInterstitialAd() {
  using namespace corvane;
  // Tested first, so the skip is used up even if no advert was ready.
  if (std::exchange(KPTExt::IsSkipNextINTER_Ad, false)) return;
  if (!AdPerception::isOverNoAdLevel() || !AdManager::IsInterstitialLoaded()) return;
  AdManager::instance->ShowInterstitialAd({nullptr, [] { KPTExt::LogInterstitialAd(InterstitialAdType::LEVEL_END); }});
}

void GameLoaded::OnCreate() {
  engine::Spawn(GameView::RootTemplate());
  // Sent once the root exists, so that there is a view to take the levels.
  QelCore::OrrinFacade::Instance().SendNotification(UMessage::GameUI);
}
