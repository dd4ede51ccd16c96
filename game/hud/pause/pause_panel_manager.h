#pragma once

#include "engine/scene/component.h"

namespace engine {
class Button;
class ClipPlayer;
}  // namespace engine

/// A plain pause panel, whose main button leaves the battle for the lobby.
class PausePanelManager : public engine::Component {
 public:
  /// Both return how long the panel takes to come or go.
  float OnPause();
  float OnResume();
  void OnClickBtnMain();
  static void DoJob(int stageId);

 private:
  ENGINE_COMPONENT(PausePanelManager, btnMain, btnReplay, btnClose, mAnimation, goPoint);

  void OnFirstFrame() override;

  engine::Ref<engine::Button> btnMain, btnReplay, btnClose;
  engine::Ref<engine::ClipPlayer> mAnimation;
  engine::Ref<engine::SceneObject> goPoint;
};
