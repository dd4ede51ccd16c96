/*
 * Declares the step between a paid weapon and the next stage: Show opens it, and OnRewardClick
 * closes it and hands control back to the bar.
 */
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace corvane {
struct WeaponDefine;
}

namespace engine {
class Text;
}

class ActivityProgress;

/// Presents a weapon that the crown activity paid, until it is tapped.
class ActivityRewardPanel : public engine::Component {
 public:
  void Show(const corvane::WeaponDefine& weaponDefine);
  void OnRewardClick();
  void Hide();

 private:
  ENGINE_COMPONENT(ActivityRewardPanel, weaponReward, weaponName, activityProgress);

  // Takes its own copy of the name, because the routine goes on after Show has returned.
  engine::Routine ShowWeapon(std::string srcName);

  engine::Ref<engine::SceneObject> weaponReward;
  engine::Ref<engine::Text> weaponName;
  engine::Ref<ActivityProgress> activityProgress;
};
