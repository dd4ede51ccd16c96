#pragma once

#include "engine/scene/component.h"

/// Developer grants in the save: every common weapon, the fragments of a mate's equipment, or of one equipment. It
/// leaves as soon as play begins, so that only a developer's command outside play can use it.
class ABTestSelect : public engine::Component {
 public:
  static constexpr int kAllMates = -1;

  void GetAllWeapon();
  /// Fills every equipment of the mate, or of all mates, and quits the game; nothing for an unknown mate.
  void UnLockMate(int mateId);
  /// Adds fragments of one equipment and quits the game; nothing for an unknown one.
  void UnLockEquip(int equipId, int count);

 protected:
  void OnFirstFrame() override { Destroy(); }

 private:
  ENGINE_COMPONENT(ABTestSelect);
};
