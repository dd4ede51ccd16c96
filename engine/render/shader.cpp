/*
 * Reads shader documents into programs with their drawing state and default properties, and finds
 * shaders by path.
 */
#include "engine/render/shader.h"

#include "engine/asset/fields.h"
#include "engine/asset/resources.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

const ResourceKind kRegistered = ResourceKind::Of<Shader>();

}  // namespace

ShaderProperty ShaderProperty::Read(const Data& entry) {
  // The ending of the name decides before the value is looked at: a texture's entry holds only the
  // texture, and its scale starts at 1 and its offset at 0.
  if (entry.key.ends_with("Tex") || entry.key.ends_with("Map")) {
    return {entry.key, {1, 1, 0, 0}, engine::Read<Asset<Texture>>(entry)};
  }
  // A single value that is not a number is taken for a colour. The rest is read as a vector, so a
  // list of four numbers stays a vector even when the shader uses it as a colour.
  const bool isColor = entry.IsScalar() && !entry.IsNumber();
  return {entry.key, isColor ? engine::Read<Color>(entry).ToVec4() : engine::Read<Vec4>(entry)};
}

std::shared_ptr<Shader> Shader::Read(const Data& document) {
  document.AllowKeys({"vertex", "fragment", "defines", "properties", "blend", "shadow", "twoSided", "depthTest"});
  auto shader = std::make_shared<Shader>();
  shader->vertex = document.Required("vertex").Text();
  shader->fragment = document.Required("fragment").Text();
  ReadInto(shader->defines, document["defines"]);
  ReadInto(shader->blend, document["blend"]);
  ReadInto(shader->shadow, document["shadow"]);
  ReadInto(shader->twoSided, document["twoSided"]);
  ReadInto(shader->depthTest, document["depthTest"]);
  for (const Data& entry : document["properties"].Entries()) shader->defaults.push_back(ShaderProperty::Read(entry));
  return shader;
}

Asset<Shader> Shader::Find(std::string_view path) { return Resources::Load<Shader>(path); }

}  // namespace engine
