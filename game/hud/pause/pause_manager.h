#pragma once

#include "engine/scene/component.h"

/// Makes its object's button open the pause menu.
class PauseManager : public engine::Component {
 public:
  static void QuitGame();

 private:
  ENGINE_COMPONENT(PauseManager);

  void OnFirstFrame() override;
};
