#pragma once

#include "game/targets/animals/behavior_variants.h"

/// Of the battle's commands, a bird heeds only the pause.
class BirdNormalBehavior : public MaBehavior {
 protected:
  void PauseAction() override;
  void PlayAction() override;

 private:
  ENGINE_COMPONENT(BirdNormalBehavior);
};

/// Something lifeless on which birds perch. A near miss scares them off.
class LandingSpotBehavior : public MaBehavior {
 public:
  void Alert() override { ScareAll(); }

 private:
  ENGINE_COMPONENT(LandingSpotBehavior);
};
