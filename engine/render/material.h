#pragma once

#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine {

/// A shader with values for its properties. One that is not set has the shader's default, or else zero.
/// In content: `{shader: Hologram, _Color: red, _Speed: 2, keywords: [GRAY_ON]}`.
class Material : public Resource {
 public:
  static constexpr std::string_view kKind = "material";
  static constexpr std::string_view kMainColor = "_Color";
  static constexpr std::string_view kMainTexture = "_MainTex";

  static std::shared_ptr<Material> Read(const Data& document);
  /// Throws when there is no such shader.
  static std::shared_ptr<Material> Create(std::string_view shaderPath = "Lit");
  std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

  const std::string& ShaderName() const { return shader->path; }
  /// Keeps the properties. Throws when there is no such shader.
  void SetShader(std::string_view shaderPath);

  bool Has(std::string_view property) const { return Find(property) != nullptr; }
  float GetFloat(std::string_view property) const { return GetVector(property).x; }
  Vec4 GetVector(std::string_view property) const;
  Color GetColor(std::string_view property = kMainColor) const;
  Asset<Texture> GetTexture(std::string_view property = kMainTexture) const;
  void SetFloat(std::string_view property, float value) { SetVector(property, Vec4(value)); }
  void SetVector(std::string_view property, Vec4 value);
  void SetColor(std::string_view property, Color value) { SetVector(property, value.ToVec4()); }
  void SetColor(Color value) { SetColor(kMainColor, value); }
  void SetTexture(std::string_view property, Asset<Texture> value);
  void SetTextureOffset(std::string_view property, Vec2 offset);
  /// Its own value or the shader's default; null when there is neither.
  const ShaderProperty* Find(std::string_view property) const;

  bool HasKeyword(std::string_view keyword) const;
  void SetKeyword(std::string_view keyword, bool on);
  const std::vector<std::string>& Keywords() const { return keywords; }
  /// Grows with every change made through its setters.
  uint32_t Version() const { return version; }

  Asset<Shader> shader;

 private:
  ShaderProperty& Own(std::string_view property, Vec4 initial);

  std::vector<ShaderProperty> properties;
  std::vector<std::string> keywords;
  uint32_t version = 0;
};

}  // namespace engine
