#pragma once

#include <vector>

#include "engine/asset/resource.h"
#include "engine/base/math.h"
#include "engine/render/gpu_handle.h"

namespace engine {

class Texture;

enum class Blend { Opaque, Alpha, Additive, Multiply, Premultiplied };

/// Where a shader lays the flattened shape of what it draws.
enum class PlanarShadow {
  None,
  /// Along "_LightDir" onto the level plane whose height is that vector's fourth value, in "_ShadowColor".
  OnPlane,
  /// Along the sunlight onto the terrain below.
  OnGround,
};

/// A named input of a shader. A number is `value.x`; a texture's `value` is its scale and offset.
struct ShaderProperty {
  static ShaderProperty Read(const Data& entry);

  std::string name;
  Vec4 value;
  Asset<Texture> texture;
};

/// A program from content/shaders/ with the way in which its output meets the picture.
class Shader : public Resource {
 public:
  static constexpr std::string_view kKind = "shader";
  static std::shared_ptr<Shader> Read(const Data& document);
  /// By its path, such as "Lit". Empty when there is none.
  static Asset<Shader> Find(std::string_view path);

  std::string vertex, fragment;
  /// Macros that are always defined; a material's keywords add to them.
  std::vector<std::string> defines;
  std::vector<ShaderProperty> defaults;
  Blend blend = Blend::Opaque;
  PlanarShadow shadow = PlanarShadow::None;
  bool twoSided = false;
  bool depthTest = true;
  mutable GpuHandle gpu;
};

}  // namespace engine
