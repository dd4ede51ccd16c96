/*
 * Brings a playtest to the lobby, finds its way about the level map, and writes level results
 * without a battle being played. Results go through SetResult into PlayerProxy; RecordResult then
 * also applies the battle's reward list, while PassLevelsUpTo just saves. The map helpers read
 * GameView::root directly, so the lobby must be loaded before they are called; IsLobbyIdle copes
 * with its absence.
 */
#include "tools/playtest/lobby.h"

#include "engine/scene/scenes.h"
#include "engine/widget/canvas.h"
#include "engine/widget/text.h"
#include "game/core/global.h"
#include "game/core/local_data/player_proxy.h"
#include "game/core/scene_name.h"
#include "game/data/save/player.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/current_level.h"
#include "game/data/state/global_data_source.h"
#include "game/lobby/map/challenge_item.h"
#include "game/lobby/shell/game_view.h"

namespace playtest {
namespace {

using Qel::Data::PlayerProxy;

void SetResult(int level, ShootPhase phase) {
  using Qel::Data::WinOrLose;
  // The level is made current before CurrentLevel() is read for the game type, which would
  // otherwise come from the level before.
  Global::SetCurrLevel(level);
  GlobalDataSource::Instance().gameType = Global::GameType{CurrentLevel().gameType};
  PlayerProxy& proxy = PlayerProxy::Instance();
  proxy.CreateMatch(level);
  proxy.shootParam = {.winLose = phase == ShootPhase::Fail ? WinOrLose::Lose : WinOrLose::Win, .phase = phase};
}

/// Whether the place of that level lies further up the road than the cells that there are.
bool LiesAhead(int level) {
  if (const auto cell = CellOf(level)) return cell->Object().Position().y > GameView::root->Position().y;
  // Without a cell to compare, the ids decide: if the map holds cells 12 to 18, level 30 lies
  // ahead and level 5 does not. Cells with id 0 are left out, as they would count as lower than
  // any real level.
  return std::ranges::any_of(GameView::root->GetAllInChildren<ChallengeItem>(),
                             [&](const auto& cell) { return cell->id != 0 && cell->id < level; });
}

}  // namespace

void RecordResult(int level, ShootPhase phase) {
  SetResult(level, phase);
  BattleDataSource::Instance().GetRewardList();
  PlayerProxy::Instance().Save();
  BattleDataSource::Instance().ApplyRewardList(1);
}

void PassLevelsUpTo(int level, ShootPhase phase) {
  // Animal levels are numbered on from kFirstAnimalLevel, so a level in that range fills that
  // range alone and leaves the levels from 1 on untouched.
  const int first = level < GlobalDataSource::kFirstAnimalLevel ? 1 : GlobalDataSource::kFirstAnimalLevel;
  for (int passed = first; passed <= level; ++passed) {
    // A level that already has a medal keeps it, so calls with different phases can be combined.
    if (PlayerProxy::Instance().getMedal(passed) != ShootPhase::None) continue;
    SetResult(passed, phase);
    PlayerProxy::Instance().Save();
  }
  Global::SetCurrLevel(0);
}

void OpenLobby(Session& game) {
  game.Boot();
  corvane::Player::Instance().OnFirstLogin();
  game.LogIn();
  WaitForLobby(game);
}

void ReturnFromBattle(Session& game, int level, ShootPhase phase) {
  if (GameView::root) GameView::root->DestroyNow();
  RecordResult(level, phase);
  BattleDataSource& battle = BattleDataSource::Instance();
  battle.isLevelEnd = true;
  battle.isLevelEndID = level;
  engine::Scenes::LoadNow(SceneName::GameScene);
  game.RunFrames();
}

bool IsLobbyIdle() {
  return GameView::root && !GameView::root->Child("Mask")->IsActive() && !engine::Scenes::IsLoading();
}

void WaitForLobby(Session& game) {
  constexpr float kLongestSequence = 40;
  game.WaitUntil(
      "the lobby to take touches",
      [&] {
        for (const char* hindrance : {"NewGuidePanel", "ActivityReward/Claim", "Skip"}) {
          if (const auto point = game.PointOf(hindrance)) game.TapAt(*point);
        }
        return IsLobbyIdle();
      },
      kLongestSequence);
}

engine::Ref<ChallengeItem> CellOf(int level) {
  for (const auto& cell : GameView::root->GetAllInChildren<ChallengeItem>()) {
    if (cell->m_LevelID == level) return cell;
  }
  return nullptr;
}

void TapLevel(Session& game, int level) {
  constexpr int kMostDrags = 40;
  // The cell is looked up anew each time, since dragging can change which cells the map has.
  const auto isInReach = [&] { return CellOf(level) && engine::Pointer::ReachablePoint(CellOf(level)->Object()); };
  for (int drags = 0; drags < kMostDrags && !isInReach(); ++drags) {
    // Screen heights count upwards, so a drag from 0.5 to 0.3 pulls the map down and brings the
    // road further up into view.
    game.Drag(game.At(0.5f, 0.5f), game.At(0.5f, LiesAhead(level) ? 0.3f : 0.7f), 1);
    game.RunSeconds(0.5f);
  }
  Expect(isInReach(), fmt::format("level {} is on the map", level));
  game.TapObject(&CellOf(level)->Object());
}

std::string LobbyText(std::string_view label) {
  return GameView::root->FindAllEndingIn(label).at(0)->Get<engine::Text>()->text;
}

}  // namespace playtest
