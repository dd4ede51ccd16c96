/*
 * Builds the shared record of a level and supplies the worker that starts it.
 */
#include "game/lobby/entry/stage_wrapper_data.h"

#include "engine/message/bus.h"
#include "game/core/local_data/player_proxy.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/shell/level_start.h"

namespace {

void StartStage(const std::shared_ptr<StageWrapperData>& stage) {
  // A stage without challenge data is announced by its ID alone; its chosen items are not passed
  // on.
  if (!stage->challengeData) return engine::Bus::Broadcast("ENTER_LEVEL_CS", stage->stageID);
  LevelStart::Begin(stage->challengeData->ID, GameType::TargetPractice, Qel::Data::PlayerProxy::Instance().curHand(),
                    stage->levelItemList);
}

}  // namespace

std::shared_ptr<StageWrapperData> StageWrapperData::OfLevel(int levelID) {
  // The other fields keep their defaults, so no items are chosen yet.
  return std::make_shared<StageWrapperData>(Tables().GetChallengeDataByID(levelID));
}

StartWorker StandardStartWorker() { return {nullptr, &StartStage}; }
