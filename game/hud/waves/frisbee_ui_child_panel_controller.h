#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "game/ui/framework/ui_sub_controller.h"

class ShootView;
class TargetObject;

/// Announces each wave of a shotgun level, counts its targets, and shows how far each has flown and where those are
/// that have not come into view yet.
class FrisbeeUIChildPanelController : public Ludra::UISubController {
 public:
  Ludra::UILayer layer() const override { return Ludra::UILayer::Overlay; }
  void Init(engine::Ref<engine::SceneObject> root) override;
  void OnFrame() override;

 private:
  /// One target's mark on the track, and its arrow.
  struct Markers {
    engine::Ref<TargetObject> target;
    engine::Ref<engine::SceneObject> mark, arrow;
    /// Seconds until the target sets off.
    float delay = 0;
    /// The share of its flight that is behind it.
    float flown = 0;
    bool hasBeenSeen = false;
  };

  void OnEnter() override;
  void OnExit() override;

  void ShowWave();
  void BuildWave();
  void ShowCount();
  void Advance(Markers& markers, float seconds) const;
  /// Moves an arrow at the right edge down below the column of bullets that stands there.
  void KeepBelowBullets(engine::SceneObject& arrow) const;
  void Clear();

  engine::Ref<engine::SceneObject> s_frisbeeUI, s_frisbeeListRoot;
  engine::Ref<engine::ClipPlayer> s_waveAni;
  engine::Ref<ShootView> view;
  /// The count under the battle panel's column of bullets, found once it is there.
  mutable engine::Ref<engine::SceneObject> bulletCount;
  float s_sliderWidth = 0;
  /// The UI's reference size, in which the arrows are placed.
  static constexpr float s_screenWidth = 640, s_screenHeight = 1136;
  std::vector<Markers> wave;
};
