/*
 * Takes a battle from its decided end back to the lobby. MatchEnd stops play and, by mode and
 * score, chooses a phase, which Settle records, saves and shows; a room battle, the dungeon and
 * ranking leave by paths of their own. FailAction and HitObstcleGameOver store a failed result
 * without MatchEnd. The ways out meet in Quit, which lets one of them through and loads the lobby
 * once doQuitWork agrees.
 */
#include "engine/message/bus.h"
#include "engine/tween/tween.h"
#include "game/battle/flow/shoot_mediator.h"

#include "game/battle/flow/static_object_manager.h"
#include "game/battle/records/player_info.h"
#include "game/battle/shooter/shooter.h"
#include "game/battle/view/shoot_view.h"
#include "game/core/global.h"
#include "game/core/loading/res_loader_mgr.h"
#include "game/core/local_data/player_proxy.h"
#include "game/core/scene_name.h"
#include "game/core/tasks/mono_async_task.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/global_data_source.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/shell/game_view.h"
#include "game/modes/dungeon/dungon_manager.h"
#include "game/modes/practice/practice_battle.h"
#include "game/modes/ranking/ranking_manager.h"
#include "game/rewards/tasks/task_manager.h"
#include "game/services/adverts/ad_manager.h"
#include "game/services/adverts/ad_perception.h"
#include "game/services/analytics/kpt_ext.h"
#include "game/targets/conditions/condition_manager.h"
#include "game/ui/framework/ui_base_controller.h"

namespace {

using Qel::Data::PlayerProxy;
using Qel::Data::PlayerShootParam;
using Qel::Data::ShootPhase;
using Qel::Data::WinOrLose;

/// The thresholds rise, and stand for copper, silver, gold and the crown.
ShootPhase PhaseByScore(const std::vector<int>& thresholds, int score) {
  constexpr ShootPhase kPhases[] = {ShootPhase::Copper, ShootPhase::Silver, ShootPhase::Gold, ShootPhase::Crown};
  ShootPhase phase = ShootPhase::Fail;
  // The last threshold reached wins: {10, 20, 30, 40} and a score of 25 give Silver. A level with
  // fewer thresholds cannot reach the higher phases, and a score below the first is Fail.
  for (size_t i = 0; i < std::min(thresholds.size(), std::size(kPhases)); ++i) {
    if (score >= thresholds[i]) phase = kPhases[i];
  }
  return phase;
}

void AdvanceTasks(ShootPhase phase, int levelID) {
  if (phase == ShootPhase::Fail) return;
  TaskManager& tasks = TaskManager::Instance();
  tasks.UpdateTaskPrograss(TaskConditionType::PassLevel, levelID);
  tasks.UpdateTaskPrograss(TaskConditionType::PassAnyLevel, 0);
  if (phase == ShootPhase::Crown) tasks.UpdateTaskPrograss(TaskConditionType::CrownPassLevel, levelID);
  // Relies on the order of ShootPhase, and lets a crown count for this task as well.
  if (phase >= ShootPhase::Gold) tasks.UpdateTaskPrograss(TaskConditionType::StarPassLevel, levelID);
}

void Record(PlayerShootParam result) {
  // Must be read before the move below.
  PlayerProxy::Instance().forBGPhase = result.phase;
  PlayerProxy::Instance().shootParam = std::move(result);
}

void ShowLevelEndAdvert() {
  // Reading the skip uses it up, so it holds back one advert only.
  if (std::exchange(corvane::KPTExt::IsSkipNextINTER_Ad, false)) return;
  if (!corvane::AdManager::IsInterstitialLoaded() || !corvane::AdPerception::isOverNoAdLevel()) return;
  corvane::AdManager::instance->ShowInterstitialAd(nullptr);
  corvane::KPTExt::LogInterstitialAd(corvane::InterstitialAdType::LEVEL_END);
}

}  // namespace

void ShootMediator::MatchEnd() {
  // The timer, a declined revive and falling targets can each lead here; the first sets
  // mIsBottleMatch and the others return.
  if (isLeaving || std::exchange(mIsBottleMatch, true)) return;
  StopBattle();
  BattleDataSource::Instance().CloseBattleUI();
  Ludra::SendUIMessage(Ludra::UIMessageContent::ElectricQuantityDepletion);
  if (gameType == GameType::ActualCombat) return EndActualCombat();

  const ConditionManager& conditions = ConditionManager::Instance();
  if (conditions.isCanUse) return Settle(conditions.IsOver() ? ShootPhase::Crown : ShootPhase::Fail);
  // The score plays no part on a timed level: one prize makes it Gold, none makes it Fail.
  if (CurPlayer->IsTimed()) return Settle(acquireCurrency.empty() ? ShootPhase::Fail : ShootPhase::Gold);
  const engine::Action<> leave = WhileAlive(&ShootMediator::OnGameOver);
  if (DungonManager::Instance().IsDungon) return view->OnDungonQuit(IsDecided(), leave);
  if (RankingManager::Instance().IsRanking) return view->OnRankingQuit(IsDecided(), leave);
  const ShootPhase phase = PhaseByScore(challenge->Condition, CurPlayer->CurScore());
  AdvanceTasks(phase, challenge->ID);
  Settle(phase);
}

void ShootMediator::StopBattle() {
  isMatch = true;
  ConditionManager::Instance().Destroy();
  engine::Bus::Broadcast("Pause");
}

void ShootMediator::EndActualCombat() {
  constexpr float kLingerSeconds = 3;
  // A room battle is lost when the player's life has run out, and won when the last wave has fallen.
  const bool won = !CurPlayer->isDie();
  Record({.winLose = won ? WinOrLose::Win : WinOrLose::Lose,
          .phase = won ? ShootPhase::Silver : ShootPhase::Fail,
          .killEnemeys = CurPlayer->kill,
          .headShot = CurPlayer->headShot,
          .residueHp = CurPlayer->curHp,
          .currlevel = challenge->ID});
  Later(kLingerSeconds, [this] {
    engine::Tween::CancelAll();
    Quit(PracticeBattle::AfterBattle());
  });
}

PlayerShootParam ShootMediator::ResultOf(ShootPhase phase) const {
  // A missing threshold counts as 0: with {10, 20} the result has Copper 10, Silver 20 and Gold 0.
  const auto threshold = [this](size_t i) { return i < challenge->Condition.size() ? challenge->Condition[i] : 0; };
  return {.score = CurPlayer->CurScore(),
          .arrowed = CurPlayer->CurArrow(),
          .winLose = phase == ShootPhase::Fail ? WinOrLose::Lose : WinOrLose::Win,
          .phase = phase,
          .GoldScore = threshold(2),
          .SilverScore = threshold(1),
          .CopperScore = threshold(0),
          .residueBullets = std::max(view->TotalBullet() - CurPlayer->CurArrow(), 0),
          .combo = CurPlayer->combo,
          .getCurrencies = acquireCurrency,
          .targetId = CurPlayer->keyTargetId,
          .dropKey = CurPlayer->dropKey,
          .goldItemRate = useGoldItemRate};
}

void ShootMediator::Settle(ShootPhase phase) {
  Record(ResultOf(phase));
  // Cleared only after ResultOf has copied it, or the result would lose the rate.
  useGoldItemRate = 0;
  BattleDataSource& shared = BattleDataSource::Instance();
  shared.rewardList = shared.GetRewardList();
  PlayerProxy::Instance().Save();
  shared.isLevelEnd = true;
  shared.isLevelEndID = challenge->ID;
  if (phase == ShootPhase::Fail) return view->OnFail();
  view->QuitBattleAni();
}

// Some cases must wait: an end already under way, a target still falling, a wave not yet empty. A
// cleared wave before the last leads to the next one, unless a bullet in flight will do so when
// its turn finishes. A timed level whose last wave is empty is left to its clock.
void ShootMediator::MatchEndForBottle() {
  if (mIsBottleMatch || isLeaving || delayTime > 0) return;
  if (!IsDecided()) {
    if (!IsWaveCleared() || gameType != GameType::TargetPractice) return;
    if (CurPlayer->curRound < MaxRound) {
      if (!view->shooter->bulletFlying && !isMatchEnd) NextRoundStart(false);
      return;
    }
    if (CurPlayer->IsTimed()) return;
  }
  if (ChooseEnd()) MatchEnd();
}

void ShootMediator::OnPlayAD() {
  // Sets the count of bullets used back from the full budget: with 10 in the budget and 3 returned
  // it becomes 7.
  CurPlayer->SetCurArrow(CurPlayer->initedArrowCnt - Global::returnOfBullet);
  view->NewRoundStart();
}

void ShootMediator::FailAction() {
  if (std::exchange(s_isFail, true)) return;
  StopBattle();
  // The reference is to the stored result, so the zeros below land there and not in a copy.
  PlayerShootParam& result = PlayerProxy::Instance().shootParam = ResultOf(ShootPhase::Fail);
  result.GoldScore = result.SilverScore = result.CopperScore = 0;
  Later(view->ScreenFragmentation(), [this] { view->OnFail(); });
}

void ShootMediator::HitObstcleGameOver() {
  PlayerShootParam result = ResultOf(ShootPhase::Fail);
  result.targetId = result.goldItemRate = 0;
  result.dropKey = false;
  Record(std::move(result));
  ShowLevelEndAdvert();
  OnGameOver();
}

void ShootMediator::OnGameOver() {
  engine::Tween::CancelAll();
  Quit(nullptr);
}

void ShootMediator::OnFailToQuit() {
  engine::Tween::CancelAll();
  Quit({nullptr, [](const std::string&) { Global::preScene = SceneName::SplashScene; }});
}

void ShootMediator::OnReplay(engine::Action<std::string> dojob) {
  Quit(std::move(dojob));
  GameView::IsOpenWindEnter = ShootView::IsOpenWindScrene;
}

void ShootMediator::Quit(engine::Action<std::string> dojob) {
  // The first way out wins, and its `dojob` is the one kept. From here Later calls are dropped and
  // MatchEnd does nothing.
  if (std::exchange(isLeaving, true)) return;
  Qel::Util::MonoAsyncTask::Instance().addCoroutine(this, QuitCoroutine(this, std::move(dojob)));
}

// Static, with the battle held as a Ref, because the battle may be destroyed between two tries.
// While doQuitWork is unset or answers false it asks again each second, and gives up if the battle
// has gone.
engine::Routine ShootMediator::QuitCoroutine(engine::Ref<ShootMediator> battle, engine::Action<std::string> dojob) {
  constexpr float kRetrySeconds = 1;
  while (battle && !(battle->doQuitWork && battle->doQuitWork())) co_await engine::Seconds(kRetrySeconds);
  if (!battle) co_return;
  // Comes before the load, because it detaches the arms and the bow and marks them to be kept
  // across scenes.
  StaticObjectManager::safeReuse();
  // Leaving has stopped every sound, and after a match the lobby leaves its theme to whatever ended it.
  GlobalDataSource::Instance().PlayMainBGMusic();
  Qel::Loader::ResLoaderMgr::Instance().LoadSceneAsync(SceneName::GameScene, Qel::Loader::ResCacheMode::Prefab, {},
                                                       std::move(dojob));
}
