/*
 * Runs the practice screen around a room battle. Open swaps the lobby's view for this one and
 * spawns the main panel, and the ENTER_LEVEL_CS message starts a battle through PracticeBattle.
 * The battle's end message, or a direct call with the recorded match, leads to the result panel,
 * which is loaded asynchronously.
 */
#include "game/modes/practice/cs_game_view.h"

#include <algorithm>

#include "engine/message/bus.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/scene/scenes.h"
#include "game/core/game.h"
#include "game/core/loading/res_loader_mgr.h"
#include "game/core/local_data/player_proxy.h"
#include "game/core/types/currency.h"
#include "game/data/save/player.h"
#include "game/lobby/shell/game_view.h"
#include "game/lobby/shell/ui_book_mark_panel.h"
#include "game/modes/practice/pra_battle_result_panel.h"
#include "game/modes/practice/practice_battle.h"

using Qel::Data::PlayerProxy;

ENGINE_REGISTER(CsGameView, ShowMainPanel, OnLevelEnter);

void CsGameView::OnCreate() {
  pProxy = &PlayerProxy::Instance();
  ListenForBattleEnd();
  engine::Bus::Listen("ENTER_LEVEL_CS", this, [](int stageId) { DoJobPractice(stageId); });
}

engine::Ref<CsGameView> CsGameView::Open() {
  // Removed at once, so the old view is gone before the new screen is spawned.
  if (GameView::root) GameView::root->DestroyNow();
  if (const auto bar = engine::Scenes::FindFirst<UIBookMarkPanel>()) bar->Object().SetActive(false);
  const auto view = engine::Spawn(kScreenTemplate)->Get<CsGameView>();
  view->ShowMainPanel();
  return view;
}

void CsGameView::ShowMainPanel() { engine::Spawn(kPanelTemplate, &Object()); }

void CsGameView::DoJobPractice(int stageId) {
  // The room battle sets up the match, fades the music and takes the entry latch itself.
  ListenForBattleEnd();
  PracticeBattle::Begin(stageId);
}

void CsGameView::showWinOrlose(const PlayerProxy& proxy, engine::Action<>) {
  mParam = proxy.shootParam;
  int dollars = 0;
  // Only dollars count: wins of 50 and 20 dollars plus another currency show as 70.
  for (const Currency& won : mParam.getCurrencies) {
    if (won.type == GlobalTypes::CurrencyType::Dollar) dollars += won.value;
  }
  LoadResultPanel(this, mParam.winLose == Qel::Data::WinOrLose::Win, dollars);
}

void CsGameView::ShowPracticeResult(bool won, int coins) {
  // The search may find no practice screen, and the panel then gets an empty view.
  LoadResultPanel(engine::Scenes::FindFirst<CsGameView>(), won, coins);
}

void CsGameView::ListenForBattleEnd() {
  const engine::Tracked* owner = &corvane::Game::Instance();
  // Called from both OnCreate and DoJobPractice, so the old handler goes first; otherwise one
  // battle could open two result panels. The Game instance owns it, which frees it from this
  // screen's lifetime.
  engine::Bus::Remove(PracticeBattle::kEndMessage, owner);
  engine::Bus::ListenPermanently(PracticeBattle::kEndMessage, owner,
                                 [](bool won, int coins) { ShowPracticeResult(won, coins); });
}

void CsGameView::LoadResultPanel(engine::Ref<CsGameView> view, bool won, int coins) {
  // The callback can run after this call returns, so it holds its own copies of the values.
  Qel::Loader::ResLoaderMgr::Instance().LoadAsync(
      kResultTemplate, nullptr, [view, won, coins](const engine::ObjectTemplate& original) {
        const auto panel = original.Instantiate()->Get<PraBattleResultPanel>();
        panel->csView = view;
        panel->Show(won, coins);
      });
}
