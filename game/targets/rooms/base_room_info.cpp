/*
 * Spawns a room's path network, sorts it by type and reports the room to the battle manager.
 * allPaths holds the sorted network, and mAllBoxPaths holds copies of its lists, made on first
 * request.
 */
#include "game/targets/rooms/base_room_info.h"

#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "game/core/local_data/player_proxy.h"
#include "game/targets/monsters/enemy_controller.h"
#include "game/targets/rooms/battle_room_door_ctrl.h"
#include "game/targets/rooms/battle_room_manager.h"

ENGINE_REGISTER(BaseRoomInfo);

void BaseRoomInfo::OnCreate() {
  Init();
  // In target practice no network is spawned, so pathNode stays empty and the room is not entered.
  if (pathNode) BattleRoomManager::Instance().EnterRoom(*this, Qel::Data::PlayerProxy::Instance().param.choosenFieldID);
}

void BaseRoomInfo::OnDestroy() { BattleRoomManager::Instance().LeaveRoom(*this); }

void BaseRoomInfo::Init() {
  if (!LoadPathNodeSuccess()) return;
  for (const auto& path : pathNode->GetAllInChildren<EnemyPathfinding>(engine::Inactive::Include)) {
    if (path->pathType > 0) allPaths[path->pathType].push_back(path);
  }
}

bool BaseRoomInfo::LoadPathNodeSuccess() {
  if (Qel::Data::PlayerProxy::Instance().param.gameType == GameType::TargetPractice) return false;
  pathNode = engine::Spawn(pathNodeTemplate, &Object());
  pathNode->ResetLocalPose();
  return true;
}

BaseRoomInfo::Paths& BaseRoomInfo::GetAllBoxPaths(int pathNum) {
  const auto kept = mAllBoxPaths.find(pathNum);
  if (kept != mAllBoxPaths.end()) return kept->second;
  const auto all = allPaths.find(pathNum);
  // Callers get a reference to the kept copy. An unknown type keeps an empty list, so HasBoxPath()
  // is true for it from then on.
  return mAllBoxPaths[pathNum] = all == allPaths.end() ? Paths{} : all->second;
}

void BaseRoomInfo::RemoveBoxPath(int pathNum, const engine::Ref<EnemyPathfinding>& path) {
  // The paths on offer are those of the room, so a path taken leaves both; none is taken before any is asked for.
  const auto kept = mAllBoxPaths.find(pathNum);
  if (kept == mAllBoxPaths.end()) return;
  std::erase(kept->second, path);
  // With three paths of a type, taking one leaves two in each list, and still two on offer after
  // ClearBoxPathForStage() drops the copies.
  if (const auto all = allPaths.find(pathNum); all != allPaths.end()) std::erase(all->second, path);
}

std::vector<engine::Ref<BattleRoomDoorCtrl>> BaseRoomInfo::Doors() const {
  return Object().GetAllInChildren<BattleRoomDoorCtrl>(engine::Inactive::Include);
}
