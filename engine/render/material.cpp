/*
 * Resolves each property in two layers: the material's own list first, then the defaults of its
 * shader. Reads go through `Find` and add nothing. Value and texture writes go through `Own`,
 * which first copies an inherited property into the own list, so the shader's defaults stay as
 * they are for its other users. Each setter raises `version`, by which a holder can notice a
 * change.
 */
#include "engine/render/material.h"

#include "engine/asset/fields.h"
#include "engine/asset/resources.h"

namespace engine {
namespace {

const ResourceKind kRegistered = ResourceKind::Of<Material>();
const Vec4 kWholeTexture{1, 1, 0, 0};

const ShaderProperty* FindIn(const std::vector<ShaderProperty>& properties, std::string_view name) {
  const auto found = std::ranges::find(properties, name, &ShaderProperty::name);
  return found == properties.end() ? nullptr : &*found;
}

}  // namespace

std::shared_ptr<Material> Material::Read(const Data& document) {
  // Starts from the default shader, so a document without `shader` still has one.
  auto material = Create();
  for (const Data& entry : document.Entries()) {
    if (entry.key == "shader") {
      ReadInto(material->shader, entry);
    } else if (entry.key == "keywords") {
      for (const Data& keyword : entry.Items()) material->SetKeyword(keyword.Text(), true);
    } else if (entry.key.starts_with('_')) {
      material->properties.push_back(ShaderProperty::Read(entry));
    } else {
      entry.Fail("a material has `shader`, `keywords` and properties that start with \"_\", but no " + entry.key);
    }
  }
  return material;
}

std::shared_ptr<Material> Material::Create(std::string_view shaderPath) {
  auto material = std::make_shared<Material>();
  material->SetShader(shaderPath);
  return material;
}

void Material::SetShader(std::string_view shaderPath) {
  shader = Resources::Require<Shader>(shaderPath);
  ++version;
}

const ShaderProperty* Material::Find(std::string_view property) const {
  const ShaderProperty* own = FindIn(properties, property);
  return own || !shader ? own : FindIn(shader->defaults, property);
}

// The reference points into `properties` and holds only until that list next grows.
ShaderProperty& Material::Own(std::string_view property, Vec4 initial) {
  ++version;
  const auto own = std::ranges::find(properties, property, &ShaderProperty::name);
  if (own != properties.end()) return *own;
  const ShaderProperty* inherited = Find(property);
  // Copying the default keeps what the caller does not set: a new texture keeps the default's
  // placement. `initial` counts only when the shader lacks the property too.
  return properties.emplace_back(inherited ? *inherited : ShaderProperty{std::string(property), initial});
}

Vec4 Material::GetVector(std::string_view property) const {
  const ShaderProperty* found = Find(property);
  return found ? found->value : Vec4(0);
}

Color Material::GetColor(std::string_view property) const {
  const Vec4 value = GetVector(property);
  return {value.r, value.g, value.b, value.a};
}

Asset<Texture> Material::GetTexture(std::string_view property) const {
  const ShaderProperty* found = Find(property);
  return found ? found->texture : nullptr;
}

void Material::SetVector(std::string_view property, Vec4 value) { Own(property, value).value = value; }

void Material::SetTexture(std::string_view property, Asset<Texture> value) {
  Own(property, kWholeTexture).texture = std::move(value);
}

void Material::SetTextureOffset(std::string_view property, Vec2 offset) {
  Vec4& placement = Own(property, kWholeTexture).value;
  // The first two numbers stay and the last two are the offset: {2, 2, 0, 0} with offset (0.5, 0)
  // becomes {2, 2, 0.5, 0}.
  placement = {Vec2(placement), offset};
}

bool Material::HasKeyword(std::string_view keyword) const { return std::ranges::binary_search(keywords, keyword); }

void Material::SetKeyword(std::string_view keyword, bool on) {
  ++version;
  // Erasing first keeps a keyword from being listed twice. Inserting at the lower bound keeps the
  // list sorted, which the binary search in `HasKeyword` needs.
  std::erase(keywords, keyword);
  if (on) keywords.emplace(std::ranges::lower_bound(keywords, keyword), keyword);
}

}  // namespace engine
