#pragma once

#include <optional>

#include "engine/physics/collider.h"
#include "engine/scene/component.h"

/// A blob of shadow on the ground under an object, or under its animated part, that follows it every frame.
class ShadowPlane : public engine::Component {
 public:
  static constexpr std::string_view kShadowPath = "UnPack/ShadowPlane";

  /// Finds the ground below and lays the shadow on it. Without ground there is no shadow.
  void Initialize();
  engine::Ref<engine::SceneObject> Shadow() const { return m_obShadow; }

 private:
  ENGINE_COMPONENT(ShadowPlane);

  void OnLateFrame() override;

  std::optional<engine::Hit> m_rayhit;
  engine::Ref<engine::SceneObject> m_obShadow, m_obTransform;
};

/// Gives its renderer's material again the shader of the same name, for materials that come from a bundle.
class RefreshShader : public engine::Component {
 private:
  ENGINE_COMPONENT(RefreshShader);

  void OnFirstFrame() override;
};

/// Marks a mirroring surface; the renderer draws it like any other.
class MirrorReflection : public engine::Component {
 private:
  ENGINE_COMPONENT(MirrorReflection);
};
