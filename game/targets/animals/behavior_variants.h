#pragma once

#include "game/targets/animals/normal_behavior.h"

/// An animal that has no route and keeps the settings of its template.
class TreeBehavior : public NormalBehavior {
 public:
  void SetRoute(int routeID) override {}
  void SetHitWeight(std::vector<StateData> behaviorArray) override {}
  void SetReturnWeight(int weight) override {}
  void SetMoveMultiplier(float multiplier) override {}
  void Show(bool resetPosition) override {}
  void Hide() override {}
  void SetWholeSpeed(float magnification) override {}
  void ResetWholeSpeed() override {}

 protected:
  void OnFirstFrame() override {}

 private:
  ENGINE_COMPONENT(TreeBehavior);
};

/// One that ignores the battle's commands as well.
class MaBehavior : public TreeBehavior {
 public:
  void CameraAnimationEnd() override {}
  void Alert() override {}

 protected:
  void PauseAction() override {}
  void PlayAction() override {}

 private:
  ENGINE_COMPONENT(MaBehavior);
};
