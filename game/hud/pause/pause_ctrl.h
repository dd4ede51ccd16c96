#pragma once

#include "engine/scene/component.h"

class ShootView;

/// Holds the battle while a popup is up. The engine's time goes on.
class PauseCtrl : public engine::Component {
 public:
  void PauseOrStart(bool isPause);

  engine::Ref<ShootView> view;
  bool Pause = false;

 private:
  ENGINE_COMPONENT(PauseCtrl);

  void OnCreate() override;
};
