#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"

class EnemyPathfinding;

/// A room of the practice battles. It brings in the network of paths that its monsters walk, sorted by path type.
class BaseRoomInfo : public engine::Component {
 public:
  using Paths = std::vector<engine::Ref<EnemyPathfinding>>;

  static constexpr std::string_view kPathNodeTemplate = "PathNode/PathPointnew";

  void Init();
  /// Brings in the path network, except in target practice. Whether it did.
  bool LoadPathNodeSuccess();
  /// The paths of that type that no box monster has taken yet.
  Paths& GetAllBoxPaths(int pathNum);
  bool HasBoxPath(int pathNum) const { return mAllBoxPaths.contains(pathNum); }
  void RemoveBoxPath(int pathNum, const engine::Ref<EnemyPathfinding>& path);
  void ClearBoxPathForStage() { mAllBoxPaths.clear(); }
  /// Every door of the room.
  std::vector<engine::Ref<class BattleRoomDoorCtrl>> Doors() const;

  engine::Ref<engine::SceneObject> pathNode;
  std::map<int, Paths> allPaths;
  /// How long a door stays open in each wave once a monster has come through.
  float doorOpenSeconds = 3;

 private:
  ENGINE_COMPONENT(BaseRoomInfo, pathNodeTemplate, doorOpenSeconds);

  void OnCreate() override;
  void OnDestroy() override;

  std::string pathNodeTemplate{kPathNodeTemplate};
  std::map<int, Paths> mAllBoxPaths;
};
