/*
 * Answers the GameUI notification by building the level list afresh and passing it to the view,
 * and carries the last match's result and the mute flags between the player proxy and the lobby. A
 * win is stored before anything shows it, so the view and the tasks work from the updated player
 * data. The mute toggles are static and use the proxy alone, which is why they still work without
 * a live mediator.
 */
#include "game/lobby/shell/game_mediator.h"

#include "engine/message/bus.h"
#include "game/core/local_data/player_proxy.h"
#include "game/core/mediator_plug.h"
#include "game/core/orrin_facade.h"
#include "game/core/states/game_play_fsm.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/shell/game_view.h"
#include "game/lobby/shell/level_start.h"
#include "game/rewards/tasks/task_manager.h"
#include "game/services/adverts/ad_types.h"

using engine::Bus;
using Qel::Data::PlayerProxy;

namespace {

// Nothing reads this constant; its initialiser ties GameMediator to the Game entry while static
// objects are being set up.
const auto kPlugged = Qel::Entity::MediatorType::Of<GameMediator>(Qel::Entity::MediatorEnum::Game);

}  // namespace

GameMediator::GameMediator(std::string name, engine::Ref<engine::SceneObject> viewObject)
    : Mediator(std::move(name), viewObject), view(viewObject->Get<GameView>()) {}

std::vector<std::string_view> GameMediator::Interests() const { return {UMessage::GameUI}; }

void GameMediator::OnRegister() { view->registerMediator(); }

void GameMediator::ShowLevels() {
  InitLevel();
  // Must come before showLevels, which passes the view's worker on to the map along with the list.
  view->worker = StandardStartWorker();
  view->showLevels(allChallenges);
  Bus::Broadcast("UI_OPEN", corvane::UIEnum::Level);
}

StageList GameMediator::Challenges() {
  StageList challenges;
  // A reference, so that the wrapper gets the address of the table's row and not of a loop local.
  // Challenges whose ID has no level row are left out like those of the dungeon, and the rest keep
  // the table's order.
  for (const corvane::ChallengeDataDefine& challenge : Tables().ChallengeData) {
    const corvane::LevelDefine* level = Tables().GetLevelByID(challenge.ID);
    if (level && GlobalTypes::GameType{level->gameType} != GlobalTypes::GameType::DungeonExpedition) {
      challenges.push_back(std::make_shared<StageWrapperData>(&challenge));
    }
  }
  return challenges;
}

void GameMediator::InitLevel() { allChallenges = Challenges(); }

void GameMediator::DoJobPractice(int stageId) {
  LevelStart::Begin(stageId, GameType::ActualCombat, PlayerProxy::Instance().curHand());
}

void GameMediator::enterLevel() {
  InitLevel();
  const PlayerProxy& proxy = PlayerProxy::Instance();
  LevelStart::Begin(proxy.param.choosenFieldID, GameType::TargetPractice, proxy.curHand());
}

void GameMediator::showWinOrLose() {
  const PlayerProxy& proxy = PlayerProxy::Instance();
  const bool won = proxy.shootParam.winLose == Qel::Data::WinOrLose::Win;
  if (won) {
    StoreWin();
    Bus::Broadcast("BATTLE_END", proxy.param.choosenFieldID);
    // Trying again runs enterLevel, which takes the level from the proxy at that moment.
    view->showWinOrlose(proxy, {this, [this] { enterLevel(); }});
    TaskManager::Instance().Init(proxy.maxlevel());
  }
  Bus::Broadcast("UI_OPEN", won ? corvane::UIEnum::Vectory : corvane::UIEnum::Failure);
}

// Progress is the difference between the totals on both sides of changeParam. With 40 stars before
// and 43 after, StarNum advances by 3; a replay that improves nothing adds 0.
void GameMediator::StoreWin() {
  TaskManager& tasks = TaskManager::Instance();
  PlayerProxy& proxy = PlayerProxy::Instance();
  const auto before = tasks.CaculateCount();
  proxy.changeParam(proxy.param.gameType);
  const auto after = tasks.CaculateCount();
  tasks.UpdateTaskPrograss(TaskConditionType::StarNum, after.stars - before.stars);
  tasks.UpdateTaskPrograss(TaskConditionType::CrownNum, after.crowns - before.crowns);
}

GameMediator::MuteType GameMediator::checkMuteFlag(MuteType flag) {
  using Flags = Qel::Sound::MuteTypeCls;
  PlayerProxy& proxy = PlayerProxy::Instance();
  const MuteType stored = Flags::FromStored(proxy.MuteType());
  const MuteType toggled = Flags::check(stored, flag) ? Flags::clear(stored, flag) : Flags::set(stored, flag);
  proxy.SetMuteType(static_cast<int16_t>(toggled));
  // The new flags are saved first, because the report reads them back from the proxy. Only the
  // music flag is reported.
  if (flag == MuteType::BG) Qel::FSM::GamePlayFSM::Instance().ReportMuteChanged(proxy.MuteType());
  return toggled;
}
