#pragma once

#include "engine/scene/component.h"
#include "game/core/types/match_types.h"

namespace engine {
class Camera;
class ObjectTemplate;
}  // namespace engine

/// The root of the battle rig. It brings up the battle's root panel, which starts the battle.
class Shoot : public engine::Component {
 public:
  void Init(GameType gameType);
  /// Reads the root panel that `Init` makes, so that a frame before the one that makes it can take the reading.
  static void ReadRootPanelAhead();

  /// Carries the `Shooter`.
  engine::Ref<engine::SceneObject> mTranShooter;
  std::vector<engine::Ref<engine::Camera>> mAllCamera;

 private:
  ENGINE_COMPONENT(Shoot, mTranShooter, mAllCamera, m_navmeshobstacle);

  void OnDisable() override;
  void LoadFinished(const engine::ObjectTemplate& rootPanel);

  /// Keeps animals from walking through the player.
  engine::Ref<engine::SceneObject> m_navmeshobstacle;
};
