#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/targets/model/animation_player.h"

namespace engine {
class SoundSource;
}

/// The behaviour of a room's monster. A hit shows its damage; its death shuts down its life bar, its walk, its skills
/// and its blast prompt, and bursts into gold.
class BeAttackController : public AnimationPlayer {
 public:
  static constexpr std::string_view kGoldEffect = "Prefabs/Effect/GoldExplodEffect";

  float hit(Result sr, Shot data, int life, engine::Vec2 direction) override;
  float death(Result sr, Shot data) override;

  /// Breaks the monster into its pieces, or into boards when it has none.
  void Explode();
  void OtherExplode(float force);
  void PlayDeathEffect(float delayTime);
  /// Kills the shields that this monster threw in that round.
  void DestroyChildShield(int round);
  engine::Ref<engine::SceneObject> DisplayUnTarget(const std::string& name, engine::Vec3 pos);

  /// Shuts down what a dying monster has running, as every room monster's behaviour does.
  static void CloseMonster(TargetObject& target);

 private:
  ENGINE_COMPONENT(BeAttackController, partsOuterRoot, partsInnerRoot, splashSounds, defaultExplosionForce, deathFx,
                   woodScale);

  void OnFirstFrame() override;

  engine::Ref<engine::SceneObject> partsOuterRoot, partsInnerRoot;
  std::vector<engine::Ref<engine::SoundSource>> splashSounds;
  float defaultExplosionForce = 300;
  engine::Ref<engine::SceneObject> deathFx;
  bool useBreakEffect = false;
  std::map<engine::SceneObject*, engine::Vec3> mOrigPositions;
  std::map<engine::SceneObject*, engine::Quat> mOrigRotations;
  float woodScale = 1;
};
