#pragma once

#include <vector>

#include "engine/render/shader.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
class Projector;
class Renderer;
}  // namespace engine

/// Gives a moving thing a crisp shadow: a camera that looks along the light draws its silhouette, and the projector on
/// the same object casts that.
class ShadowProjector : public engine::Component {
 public:
  /// Also makes that object the one to follow.
  void addShadowCaster(engine::Ref<engine::SceneObject> trans);
  /// Starts to follow the target, and fits the light camera half a second later.
  void trackMoving();
  void AdjustLightCamera();

 protected:
  void OnFirstFrame() override;
  void OnLateFrame() override;

 private:
  ENGINE_COMPONENT(ShadowProjector, _lightCamera, CasterTarget, m_target, boundsOffset, shadowReplaceShader);

  /// When the template supplies one, all of the set-up is the template's.
  engine::Ref<engine::Camera> _lightCamera;
  std::vector<engine::Ref<engine::Renderer>> CasterTarget;
  engine::Ref<engine::SceneObject> m_target;
  float boundsOffset = 1;
  engine::Asset<engine::Shader> shadowReplaceShader;

  bool m_followTarget = false;
  engine::Vec3 m_localTargetPosition;
};
