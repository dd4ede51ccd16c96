#pragma once

#include "engine/asset/resource.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class ObjectTemplate;
}  // namespace engine

/// A title card in front of the practice panel. Its button takes it away and shows the panel.
class GameMainPanel : public engine::Component {
 public:
  void OnLogin();

 private:
  ENGINE_COMPONENT(GameMainPanel, btnLogin, practiceMainPanel, FX);

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

  engine::Ref<engine::Button> btnLogin;
  engine::Ref<engine::SceneObject> practiceMainPanel;
  engine::Asset<engine::ObjectTemplate> FX;
  engine::Ref<engine::SceneObject> goFx;
};
