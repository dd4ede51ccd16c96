#pragma once

#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

/// The level map's popup that points at the first hunt.
class GuidePabelClass : public engine::Component {
 public:
  void Close() { Object().SetActive(false); }
  /// Closes it and lets the map go on with its presentations.
  void Enter();

 private:
  ENGINE_COMPONENT(GuidePabelClass, m_bgButton, m_enterButton, m_text, aniHead, m_NewGuide);

  void OnFirstFrame() override;

  engine::Ref<engine::Button> m_bgButton, m_enterButton;
  engine::Ref<engine::Text> m_text;
  engine::Ref<engine::Image> aniHead;
  engine::Ref<engine::SceneObject> m_NewGuide;
};
