#include "game/lobby/entry/stage_wrapper_data.h"

#include "engine/message/bus.h"
#include "game/battle/flow/static_object_manager.h"
#include "game/core/local_data/player_proxy.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/utils/prvent_multiple_call.h"
#include "game/data/tables/data_manager.h"

namespace {

void StartStage(const std::shared_ptr<StageWrapperData>& stage) {
  if (!stage->challengeData) return engine::Bus::Broadcast("ENTER_LEVEL_CS", stage->stageID);
  if (PrventMultipleCall::entry()) return;
  auto& proxy = Qel::Data::PlayerProxy::Instance();
  const auto hand = proxy.curHand();
  proxy.CreateMatch(stage->challengeData->ID, GameType::TargetPractice, stage->levelItemList);
  proxy.param.hand = hand;
  Qel::Sound::SoundManager::Instance().FadeOutSound(0, 1);
  StaticObjectManager::LoadBattleField(stage->challengeData->ID, GameType::TargetPractice);
}

}  // namespace

std::shared_ptr<StageWrapperData> StageWrapperData::OfLevel(int levelID) {
  return std::make_shared<StageWrapperData>(Tables().GetChallengeDataByID(levelID));
}

StartWorker StandardStartWorker() { return {nullptr, &StartStage}; }
