#pragma once

#include <array>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"

/// Photographs the world in all six directions from one point.
class RenderToCubeMap : public engine::Component {
 public:
  /// Render targets for +x, -x, +y, -y, +z and -z.
  using CubeMap = std::array<engine::Asset<engine::Texture>, 6>;

  void renderToCubemap();

  engine::Ref<engine::SceneObject> Target;
  std::shared_ptr<CubeMap> newOne;

 private:
  ENGINE_COMPONENT(RenderToCubeMap, Target);
};

/// An author's note of the shaders that some renderers lack.
class Find_Missing_Shader : public engine::Component {
  ENGINE_COMPONENT(Find_Missing_Shader, Shader_Names, Miss_Mats);

  std::vector<std::string> Shader_Names;
  std::vector<engine::Ref<engine::Renderer>> Miss_Mats;
};

/// An author's note of two fields of view and the zoom between them.
class FovComputing : public engine::Component {
 public:
  enum class State { GetFov, GetProportion };

 private:
  ENGINE_COMPONENT(FovComputing, state, fov1, fov2, proportion);

  State state = State::GetFov;
  float fov1 = 0, fov2 = 0, proportion = 0;
};
