#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/lifetime.h"

namespace engine {
class Bundle;
class SceneObject;
}  // namespace engine

/// Repairs what a bundle build can lose: materials whose shader went missing on battlefields and weather effects, and
/// the poses of two moving targets.
namespace Qel::Missing {

/// An object, by its path of names, and the shader that its material should have.
struct MissingFieldSuit {
  std::string GoInHierarchy;
  std::string ShaderName;
};

/// The repairs of one battlefield.
struct IField_Missing_Rebuild {
  virtual ~IField_Missing_Rebuild() = default;
  virtual std::vector<MissingFieldSuit> getMissing() const = 0;
};

/// The repairs of one weather effect; paths lead from the effect's own object.
struct IEnvironment_Missing_Rebuild {
  virtual ~IEnvironment_Missing_Rebuild() = default;
  virtual std::vector<MissingFieldSuit> getMissing() const = 0;
};

/// Gives the objects of a loaded battlefield the shaders that its bundle lost.
class Field_Missing {
 public:
  /// Gives each object of the battlefield's list that is in the scene its shader back; skips those that are not.
  static void MakeUp(std::string_view fieldName);
  /// Nothing for a battlefield that needs no repair. Ignores case.
  static std::optional<std::vector<MissingFieldSuit>> getMissing(std::string_view fieldName);
  static std::unique_ptr<IField_Missing_Rebuild> getHandler(std::string_view fieldName);
};

/// Gives the parts of a weather effect the shaders that its bundle lost.
class Env_Missing_Rebuild {
 public:
  static void MakeUp(std::string_view effectName, engine::SceneObject& effect);
  /// Null for an effect that needs no repair. Ignores case.
  static std::unique_ptr<IEnvironment_Missing_Rebuild> getHandler(std::string_view effectName);
};

enum class Render_Enum { Mesh_Render = 0, Skinned_Mesh_Render = 1 };

/// A target object whose shader must be set again.
class Target_Missing_Shader {
 public:
  Target_Missing_Shader(std::string hierarchy, std::string shader, Render_Enum mode = Render_Enum::Mesh_Render)
      : go_Hierarchy(std::move(hierarchy)), shader_name(std::move(shader)), mode(mode) {}

  Render_Enum RenderMode() const { return mode; }

  std::string go_Hierarchy;
  std::string shader_name;

 private:
  Render_Enum mode;
};

/// A target mesh to be taken from another bundle.
struct Target_Missing_Mesh {
  std::string mesh_asset_file;
  std::string mesh_asset_name;
};

/// Fixes targets around their loading. No target needs a shader or mesh fix at present, so the pools stay empty.
class Target_Missing {
 public:
  static void MakeUpMesh(std::string_view targetName);
  static void MakeUpShader(std::string_view targetName, engine::Ref<engine::SceneObject> instance);
  static void MakeUpAnimation(std::string_view targetName, engine::Ref<engine::SceneObject> instance) {}
  /// Lets go of the pooled bundles; what was loaded from them stays.
  static void Clean();
  /// Puts the parts of two moving-target templates where the game expects them.
  static void setTransform(std::string_view targetName, engine::SceneObject& instance);

  static std::map<std::string, std::shared_ptr<engine::Bundle>>& AssetPool();
  static std::map<std::string, engine::Ref<engine::SceneObject>>& GoPool();

  static std::vector<Target_Missing_Shader> ShaderFixes(std::string_view targetName);
  static std::vector<Target_Missing_Mesh> MeshFixes(std::string_view targetName);
};

}  // namespace Qel::Missing
