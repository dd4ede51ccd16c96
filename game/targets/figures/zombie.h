#pragma once

#include <string_view>
#include <vector>

#include "engine/tween/tween.h"
#include "game/targets/model/animation_player.h"

namespace engine {
class ClipPlayer;
}

class FactoryPlugin;

/// Shambles along one of the factory's enemy routes, and claws at the player from its end until it is shot.
class Zombie : public AnimationPlayer {
 public:
  bool StopAnimation() override;
  bool PauseAnimation() override;
  float idle() override;
  float hit(Result sr, Shot data, int life, engine::Vec2 direction) override;
  float death(Result sr, Shot data) override;

 private:
  ENGINE_COMPONENT(Zombie, ctrlAni);

  void Verify() override;
  void OnCreate() override;

  static engine::Ref<FactoryPlugin> mField();
  void ChooseRoute();
  void Resume();
  /// A delay that is cancelled with the zombie's other tweens.
  engine::Tween After(float seconds, void (Zombie::*step)());
  void walk();
  void Groan();
  void moveToPlayer();
  void Attack();
  void Rest();

  /// All zombies share the clips that were drawn for the newest.
  static inline std::string_view WalkAniName, HitAniName, DeathAniName;

  engine::Ref<engine::ClipPlayer> ctrlAni;
  bool isFirstMove = true;
  bool isPaused = false;
  std::vector<engine::Ref<engine::SceneObject>> route;
  /// The waypoint that it heads for.
  size_t routeNodeIdx = 0;
  /// The first starts, which outlast a pause.
  engine::Tween walkStart, moveStart;
  engine::Tween stride, nextGroan;
};
