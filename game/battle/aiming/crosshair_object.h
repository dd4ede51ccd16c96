#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/battle/shooter/shooter_types.h"

namespace engine {
class ClipPlayer;
class WorldSprite;
}  // namespace engine

/// The crosshair that floats in front of the weapon. It plays a clip for each state of the draw, and hides during the
/// opening show.
class CrosshairObject : public engine::Component {
 public:
  /// Both do nothing when it is in that state already.
  void PlayAnim(Bow_Anim toStatus);
  void PlayAnimWithMachinegun(Bow_Anim toStatus, float speed);
  void OnChangeShotGun() { PlayAtWeaponSpeed(Bow_Anim::idle); }
  void SetLayer(int layerIndex) { Object().SetLayerRecursively(layerIndex); }

  std::vector<engine::Ref<engine::WorldSprite>> list;

 private:
  ENGINE_COMPONENT(CrosshairObject, m_anim);

  void OnCreate() override;
  void OnFirstFrame() override;

  void Play(Bow_Anim state);
  void PlayAtWeaponSpeed(Bow_Anim state);

  engine::Ref<engine::ClipPlayer> m_anim;
  Bow_Anim mCurStatus = Bow_Anim::intro;
  int s_localLayerIndex = 0;
};
