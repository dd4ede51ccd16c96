#pragma once

#include <string>

#include "engine/scene/component.h"

/// Base of the settlements whose numbers count up at a moment that their clip chooses.
class FigureSettlement : public engine::Component {
 public:
  virtual void PlayfigureAni(float seconds) = 0;
};

/// Hears the events of the countdown settlement's clips.
class FigureAniEvent : public engine::Component {
 public:
  void PlayAniAll();
  void PlayAniDollar() { PlayAniAll(); }
  void PlayAniDiamond() { PlayAniAll(); }
  void PlaySound(const std::string& sound);

 private:
  ENGINE_COMPONENT(FigureAniEvent, settle);

  engine::Ref<FigureSettlement> settle;
};

/// The same for the gift's settlement.
class FigureAniEventNew : public FigureAniEvent {
 private:
  ENGINE_COMPONENT(FigureAniEventNew);
};
