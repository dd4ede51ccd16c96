#include "engine/render/gpu/gpu_program.h"

#include <array>
#include <cctype>
#include <glm/gtc/type_ptr.hpp>
#include <map>
#include <utility>

#include "engine/asset/resources.h"
#include "engine/render/gpu/gpu_texture.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/scene/application.h"

namespace engine {
namespace {

constexpr std::string_view kPlacementSuffix = "Placement";
constexpr std::string_view kWithoutFog = "NO_FOG";
constexpr std::string_view kFaceted = "FACETED";

/// Each program holds 0.6-1 MB of the rasteriser's, so shaders whose stages come out the same share one: those that
/// extend another only to meet the picture otherwise, and a material's keywords that its shader never names.
struct Programs : GpuObject {
  std::map<GpuProgram::Sources, GpuProgram> bySources;
};

// Never destroyed, as the shaders' own handles are not: the device may be gone by then.
GpuHandle& ThePrograms() {
  static GpuHandle& programs = *new GpuHandle;
  return programs;
}

/// The compiler makes some 7 MB of its own for a program and keeps them until it is told to let them go. Kept, they
/// would lie beside all that the rest of the frame draws, and a frame's commands take 2-5 MB: so in play they go as
/// soon as the program is linked. Made again, they cost the next program 3-10 ms: so while the views are built up a
/// part a frame under the loading screen, where programs come one after another, they are kept until a frame compiles
/// none. Better still is to compile a scene's programs before it is drawn, where little else is held (`Prepare`).
struct Compiler {
  bool held = false;
  bool usedThisFrame = false;
} compiler;

/// For each way of wrapping, a sampler that reads only a texture's largest level, and which sampler each unit has.
struct LargestLevelSamplers : GpuObject {
  LargestLevelSamplers() {
    glGenSamplers(2, ids.data());
    for (const bool repeats : {false, true}) {
      const GLuint sampler = ids[repeats];
      glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
      glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
  }
  ~LargestLevelSamplers() {
    if (IsCurrent()) glDeleteSamplers(2, ids.data());
  }

  std::array<GLuint, 2> ids{};
  std::array<GLuint, GpuProgram::kDepthUnit> bound{};
};

GpuHandle& TheLargestLevelSamplers() {
  static GpuHandle& samplers = *new GpuHandle;
  return samplers;
}

struct Variants : GpuObject {
  std::map<std::vector<std::string>, GpuProgram*> byKeywords;
};

bool NamesWord(std::string_view source, std::string_view word) {
  const auto isNamePart = [](char letter) { return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_'; };
  for (size_t at = source.find(word); at != std::string_view::npos; at = source.find(word, at + 1)) {
    const size_t end = at + word.size();
    if ((at == 0 || !isNamePart(source[at - 1])) && (end == source.size() || !isNamePart(source[end]))) return true;
  }
  return false;
}

GpuProgram::Sources SourcesOf(const Shader& shader, const std::vector<std::string>& keywords) {
  const Asset<Shader> shared = Resources::Require<Shader>("Shared");
  const std::array<const std::string*, 4> sources{&shared->vertex, &shared->fragment, &shader.vertex, &shader.fragment};
  std::string header = "#version 300 es\nprecision highp float;\n";
  for (const std::string& name : shader.defines) header += fmt::format("#define {}\n", name);
  for (const std::string& name : keywords) {
    const auto names = [&](const std::string* source) { return NamesWord(*source, name); };
    if (std::ranges::any_of(sources, names)) header += fmt::format("#define {}\n", name);
  }
  return {header + shared->vertex + shader.vertex, header + shared->fragment + shader.fragment};
}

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

void Link(GLuint program, std::string_view name) {
  glLinkProgram(program);
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  char log[1024] = {};
  glGetProgramInfoLog(program, sizeof log, nullptr, log);
  if (!linked) throw ContentError(fmt::format("The shader {} does not link: {}", name, log));
}

}  // namespace

GpuProgram::GpuProgram(std::string_view name, const Sources& sources) : id(glCreateProgram()) {
  AttachStage(id, GL_VERTEX_SHADER, sources.vertex);
  AttachStage(id, GL_FRAGMENT_SHADER, sources.fragment);
  Link(id, name);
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

GpuProgram& GpuProgram::Use(const Material& material, bool withoutFog, bool faceted) {
  GpuProgram& program = Of(material, withoutFog, faceted, !Graphics::DrawsWholeViews());
  glUseProgram(program.id);
  program.SetProperties(material);
  return program;
}

void GpuProgram::Prepare(std::span<const Variant> variants, bool keepsCompiler) {
  if (!Graphics::IsStarted()) return;
  const auto& compiled = OnDevice<Programs>(ThePrograms()).bySources;
  const size_t before = compiled.size();
  for (const auto& [material, withoutFog, faceted] : variants) Of(material, withoutFog, faceted, true);
  if (compiled.size() != before && !keepsCompiler) LetCompilerGo();
}

int GpuProgram::CompiledCount() {
  return Graphics::IsStarted() ? static_cast<int>(OnDevice<Programs>(ThePrograms()).bySources.size()) : 0;
}

void GpuProgram::LetCompilerGo() {
  if (!compiler.held) return;
  glReleaseShaderCompiler();
  compiler = {};
  Application::ReturnFreedMemory();
}

std::vector<std::string> GpuProgram::KeywordsOf(const Material& material, bool withoutFog, bool faceted) {
  const Shader& shader = *material.shader;
  std::vector<std::string> keywords = material.Keywords();
  // Fog that reaches nothing still costs a software rasteriser a good part of each pixel to mix in.
  if (withoutFog && shader.fragment.find(kWithoutFog) != std::string::npos &&
      std::ranges::find(shader.defines, kWithoutFog) == shader.defines.end()) {
    keywords.emplace_back(kWithoutFog);
  }
  // And so does blending between corners that are all the same, the fog's colour above all: the shader's own vertex
  // stage says whether it can do without. Where no fog is mixed in, the variant would save too little to be worth a
  // program of its own beside the one that smooth models are drawn with.
  const bool fogless = withoutFog || std::ranges::find(shader.defines, kWithoutFog) != shader.defines.end();
  if (faceted && !fogless && NamesWord(shader.vertex, kFaceted)) keywords.emplace_back(kFaceted);
  return keywords;
}

bool GpuProgram::AreReady(std::span<const Variant> variants) {
  if (!Graphics::IsStarted()) return true;
  const auto& compiled = OnDevice<Programs>(ThePrograms()).bySources;
  return std::ranges::all_of(variants, [&](const Variant& variant) {
    const Shader& shader = *variant.material.shader;
    const std::vector<std::string> keywords = KeywordsOf(variant.material, variant.withoutFog, variant.faceted);
    const auto& made = OnDevice<Variants>(shader.gpu).byKeywords;
    const auto found = made.find(keywords);
    // A variant first met may still share the program of another.
    return (found != made.end() && found->second) || compiled.contains(SourcesOf(shader, keywords));
  });
}

GpuProgram& GpuProgram::Of(const Material& material, bool withoutFog, bool faceted, bool keepsCompiler) {
  const Shader& shader = *material.shader;
  const std::vector<std::string> keywords = KeywordsOf(material, withoutFog, faceted);
  GpuProgram*& program = OnDevice<Variants>(shader.gpu).byKeywords[keywords];
  if (!program) {
    const Sources sources = SourcesOf(shader, keywords);
    auto& bySources = OnDevice<Programs>(ThePrograms()).bySources;
    auto found = bySources.find(sources);
    if (found == bySources.end()) {
      found = bySources.try_emplace(sources, shader.path, sources).first;
      compiler = {.held = keepsCompiler, .usedThisFrame = true};
      if (!keepsCompiler) glReleaseShaderCompiler();
    }
    program = &found->second;
  }
  return *program;
}

void GpuProgram::AfterFrame() {
  const bool compiled = std::exchange(compiler.usedThisFrame, false);
  if (compiler.held && !compiled) {
    glReleaseShaderCompiler();
    compiler.held = false;
  } else if (compiler.held || !compiled) {
    return;
  }
  // What the compiler let go lies among what the frame made since, where the allocator would keep it.
  Application::ReturnFreedMemory();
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

void GpuProgram::Set(std::string_view name, const Texture* value, bool largestLevel) const {
  const Uniform* uniform = Find(name);
  if (!uniform) return;
  glActiveTexture(GL_TEXTURE0 + uniform->unit);
  GpuTexture::Bind(value);
  if (uniform->unit >= kDepthUnit) return;
  auto& samplers = OnDevice<LargestLevelSamplers>(TheLargestLevelSamplers());
  const bool levels = value && value->filter == TextureFilter::Mipmapped;
  const GLuint sampler = largestLevel && levels ? samplers.ids[value->repeats] : 0;
  if (std::exchange(samplers.bound[uniform->unit], sampler) != sampler) glBindSampler(uniform->unit, sampler);
}

}  // namespace engine
