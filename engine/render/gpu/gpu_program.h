#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/render/gpu/device.h"

namespace engine {

class Material;

/// A shader compiled with one set of keywords.
class GpuProgram : public GpuObject {
 public:
  /// The texture unit from which "_DepthTex" reads.
  static constexpr int kDepthUnit = 7;

  /// Makes the material's program current and gives it the material's properties. Throws when it does not compile.
  /// `withoutFog` takes the shader's variant that leaves the fog out, where it has one, and `faceted` the one for a
  /// mesh whose triangles are each lit as one (`Mesh::Faceted`).
  static GpuProgram& Use(const Material& material, bool withoutFog = false, bool faceted = false);
  /// A material as a draw will use it.
  struct Variant {
    const Material& material;
    bool withoutFog = false;
    bool faceted = false;
  };
  /// Compiles those of the variants' programs that are not compiled yet, and lets the compiler's memory go after the
  /// last: compiled where little else is held, they spare the frames that first draw them the compiler's memory beside
  /// all that those frames hold. Does nothing until the device is started. `keepsCompiler` leaves the letting go to
  /// `LetCompilerGo`, for a frame that has room for it; failing that, the first frame that compiles none lets it go.
  static void Prepare(std::span<const Variant> variants, bool keepsCompiler = false);
  /// Lets go of what the compiler made, if it is kept, and gives back what it held.
  static void LetCompilerGo();
  /// Whether drawing with each of the variants would compile nothing: its program is made, or one that it shares.
  static bool AreReady(std::span<const Variant> variants);
  /// How many programs have been compiled since the device started: for checks that a moment compiles none.
  static int CompiledCount();
  /// Lets go of what the compiler made, once a frame that needs it no longer follows.
  static void AfterFrame();

  /// What each stage is compiled from.
  struct Sources {
    std::string vertex, fragment;
    auto operator<=>(const Sources&) const = default;
  };

  /// `name` is the shader's, for the message when it does not link.
  GpuProgram(std::string_view name, const Sources& sources);
  ~GpuProgram();

  /// Each does nothing when the program has no use for the value.
  void Set(std::string_view name, Vec4 value) const;
  void Set(std::string_view name, const Mat4& value) const;
  /// `largestLevel` reads a texture that has smaller levels at its largest alone.
  void Set(std::string_view name, const Texture* value, bool largestLevel = false) const;
  bool Uses(std::string_view name) const { return Find(name) != nullptr; }

 private:
  struct Uniform {
    std::string name;
    GLint location = -1;
    GLenum type = 0;
    int unit = 0;
  };

  /// The program that drawing with the material takes, compiled if it is not yet, with the compiler kept after it
  /// or not.
  static GpuProgram& Of(const Material& material, bool withoutFog, bool faceted, bool keepsCompiler);
  /// Those of the material's keywords that its program is compiled with, and the variant's.
  static std::vector<std::string> KeywordsOf(const Material& material, bool withoutFog, bool faceted);

  void ListUniforms();
  const Uniform* Find(std::string_view name) const;
  void SetProperties(const Material& material) const;

  GLuint id = 0;
  std::vector<Uniform> uniforms;
};

}  // namespace engine
