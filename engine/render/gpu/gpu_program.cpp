#include "engine/render/gpu/gpu_program.h"

#include <glm/gtc/type_ptr.hpp>
#include <map>

#include "engine/asset/resources.h"
#include "engine/render/gpu/gpu_texture.h"
#include "engine/render/material.h"

namespace engine {
namespace {

constexpr std::string_view kPlacementSuffix = "Placement";
constexpr std::string_view kWithoutFog = "NO_FOG";

struct Variants : GpuObject {
  std::map<std::vector<std::string>, GpuProgram> byKeywords;
};

void AttachStage(GLuint program, GLenum stage, const std::string& source) {
  const GLuint id = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(id, 1, &text, nullptr);
  glCompileShader(id);
  GLint compiled = 0;
  glGetShaderiv(id, GL_COMPILE_STATUS, &compiled);
  char log[1024] = {};
  glGetShaderInfoLog(id, sizeof log, nullptr, log);
  glAttachShader(program, id);
  glDeleteShader(id);
  if (!compiled) throw ContentError(fmt::format("A shader does not compile: {}\n{}", log, source));
}

void Link(GLuint program, const Shader& shader) {
  glLinkProgram(program);
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  char log[1024] = {};
  glGetProgramInfoLog(program, sizeof log, nullptr, log);
  if (!linked) throw ContentError(fmt::format("The shader {} does not link: {}", shader.path, log));
}

}  // namespace

GpuProgram::GpuProgram(const Shader& shader, const std::vector<std::string>& keywords) : id(glCreateProgram()) {
  std::string header = "#version 300 es\nprecision highp float;\n";
  for (const auto* names : {&shader.defines, &keywords}) {
    for (const std::string& name : *names) header += fmt::format("#define {}\n", name);
  }
  const Asset<Shader> shared = Resources::Require<Shader>("Shared");
  AttachStage(id, GL_VERTEX_SHADER, header + shared->vertex + shader.vertex);
  AttachStage(id, GL_FRAGMENT_SHADER, header + shared->fragment + shader.fragment);
  Link(id, shader);
  ListUniforms();
}

GpuProgram::~GpuProgram() {
  if (IsCurrent()) glDeleteProgram(id);
}

void GpuProgram::ListUniforms() {
  glUseProgram(id);
  GLint count = 0;
  glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
  int nextUnit = 0;
  for (GLint i = 0; i < count; ++i) {
    char name[64] = {};
    GLint size = 0;
    Uniform& uniform = uniforms.emplace_back();
    glGetActiveUniform(id, i, sizeof name, nullptr, &size, &uniform.type, name);
    uniform.name = name;
    uniform.location = glGetUniformLocation(id, name);
    if (uniform.type != GL_SAMPLER_2D) continue;
    uniform.unit = uniform.name == "_DepthTex" ? kDepthUnit : nextUnit++;
    glUniform1i(uniform.location, uniform.unit);
  }
}

GpuProgram& GpuProgram::Use(const Material& material, bool withoutFog) {
  const Shader& shader = *material.shader;
  auto& variants = OnDevice<Variants>(shader.gpu).byKeywords;
  GpuProgram* program = nullptr;
  // Fog that reaches nothing still costs a software rasteriser a good part of each pixel to mix in.
  if (withoutFog && shader.fragment.find(kWithoutFog) != std::string::npos &&
      std::ranges::find(shader.defines, kWithoutFog) == shader.defines.end()) {
    std::vector<std::string> keywords = material.Keywords();
    keywords.emplace_back(kWithoutFog);
    program = &variants.try_emplace(keywords, shader, keywords).first->second;
  } else {
    program = &variants.try_emplace(material.Keywords(), shader, material.Keywords()).first->second;
  }
  glUseProgram(program->id);
  program->SetProperties(material);
  return *program;
}

void GpuProgram::SetProperties(const Material& material) const {
  for (const Uniform& uniform : uniforms) {
    const std::string_view name = uniform.name;
    if (!name.starts_with('_') || uniform.unit == kDepthUnit) continue;
    if (uniform.type == GL_SAMPLER_2D) {
      Set(name, material.GetTexture(name).Get());
    } else if (name.ends_with(kPlacementSuffix)) {
      const ShaderProperty* texture = material.Find(name.substr(0, name.size() - kPlacementSuffix.size()));
      Set(name, texture ? texture->value : Vec4(1, 1, 0, 0));
    } else {
      Set(name, material.GetVector(name));
    }
  }
}

const GpuProgram::Uniform* GpuProgram::Find(std::string_view name) const {
  const auto found = std::ranges::find(uniforms, name, &Uniform::name);
  return found == uniforms.end() ? nullptr : &*found;
}

void GpuProgram::Set(std::string_view name, Vec4 value) const {
  const Uniform* uniform = Find(name);
  if (!uniform) return;
  switch (uniform->type) {
    case GL_FLOAT: glUniform1f(uniform->location, value.x); break;
    case GL_FLOAT_VEC2: glUniform2f(uniform->location, value.x, value.y); break;
    case GL_FLOAT_VEC3: glUniform3f(uniform->location, value.x, value.y, value.z); break;
    default: glUniform4fv(uniform->location, 1, glm::value_ptr(value));
  }
}

void GpuProgram::Set(std::string_view name, const Mat4& value) const {
  if (const Uniform* uniform = Find(name)) glUniformMatrix4fv(uniform->location, 1, GL_FALSE, glm::value_ptr(value));
}

void GpuProgram::Set(std::string_view name, const Texture* value) const {
  const Uniform* uniform = Find(name);
  if (!uniform) return;
  glActiveTexture(GL_TEXTURE0 + uniform->unit);
  GpuTexture::Bind(value);
}

}  // namespace engine
