/*
 * Looks up repair lists by name and applies them to objects in the scene, to the parts of an
 * effect, or to a target instance. For fields and effects, a name picks a handler, the handler
 * gives pairs of path and shader, and each object found under its path has the shader set on its
 * material. Paths or components that are not found are passed over without an error. Targets go
 * through their own fix lists and share a pool of bundles that lasts until it is cleaned, while
 * their poses are corrected separately by asset name.
 */
#include "game/devtools/bundles/missing_rebuild.h"

#include <functional>

#include "engine/asset/resources.h"
#include "engine/base/format.h"
#include "engine/render/effects/particles.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/scenes.h"
#include "game/core/loading/res_loader_mgr.h"
#include "game/core/utils/orrin_utils.h"

namespace Qel::Missing {
namespace {

// Kept as a view, so each list below turns it into the `std::string` that `MissingFieldSuit`
// holds.
constexpr std::string_view kUnlitTransparent = "ETC+Alpha/Unlit/Transparent";

/// One repair list, as a handler.
template <class Interface>
struct Suits : Interface {
  explicit Suits(std::vector<MissingFieldSuit> suits) : suits(std::move(suits)) {}
  // Returns a copy, so a caller may keep the list after the handler is gone, as
  // `Field_Missing::getMissing` does.
  std::vector<MissingFieldSuit> getMissing() const override { return suits; }
  std::vector<MissingFieldSuit> suits;
};

// Field paths start at a name in the scene, since `Field_Missing::MakeUp` searches the loaded
// scenes and not below a given object.
struct London_Field_Missing : Suits<IField_Missing_Rebuild> {
  London_Field_Missing() : Suits({{"London/London/Object043", std::string(kUnlitTransparent)}}) {}
};
struct Field_Field_Missing : Suits<IField_Missing_Rebuild> {
  Field_Field_Missing() : Suits({{"field/Object1070", std::string(kUnlitTransparent)}}) {}
};
struct City_Field_Missing : Suits<IField_Missing_Rebuild> {
  City_Field_Missing() : Suits({{"back03/Object001", std::string(kUnlitTransparent)}}) {}
};
// The one field here that takes the cutout shader instead of `kUnlitTransparent`.
struct Archery_Field_Missing : Suits<IField_Missing_Rebuild> {
  Archery_Field_Missing() : Suits({{"Archery/Archery/Archery_alpha", "ETC+Alpha/Unlit/Transparent Cutout"}}) {}
};
struct Citynight_Field_Missing : Suits<IField_Missing_Rebuild> {
  Citynight_Field_Missing() : Suits({{"citynight/Object990", std::string(kUnlitTransparent)}}) {}
};
// Two objects under the same parent need the shader, and each has its own entry because a path
// names a single object.
struct Forest_Field_Missing : Suits<IField_Missing_Rebuild> {
  Forest_Field_Missing()
      : Suits({{"huntingzone/Dummy_huntingzone/Cylinder023", std::string(kUnlitTransparent)},
               {"huntingzone/Dummy_huntingzone/Object1004", std::string(kUnlitTransparent)}}) {}
};

// Unlike the field paths, these start below the effect object that is passed to
// `Env_Missing_Rebuild::MakeUp`.
struct Multiply : Suits<IEnvironment_Missing_Rebuild> {
  Multiply() : Suits({{"rain_drop", "Mobile/Particles/Multiply"}}) {}
};
struct ParticleSoft : Suits<IEnvironment_Missing_Rebuild> {
  ParticleSoft() : Suits({{"rain/fog", "Particles/Additive (Soft)"}}) {}
};

// Walks the table in order and makes only the handler whose key matches, so the first of two equal
// keys would win. The factory's raw pointer goes straight into the returned `unique_ptr`, which
// deletes it through the interface; this relies on the interface's virtual destructor. An unknown
// name gives null.
template <class Handler>
std::unique_ptr<Handler> Choose(std::string_view name,
                                std::initializer_list<std::pair<std::string_view, std::function<Handler*()>>> table) {
  for (const auto& [key, make] : table) {
    if (engine::EqualsIgnoringCase(name, key)) return std::unique_ptr<Handler>(make());
  }
  return nullptr;
}

// A renderer without a given material is left as it is.
void Rebind(engine::Renderer& renderer, std::string_view shader) {
  if (const auto& material = renderer.GivenMaterial()) material->SetShader(shader);
}

}  // namespace

// Keys are whole names, not prefixes: "CityNight" matches "citynight" and never "city". A new
// field needs both a handler type above and a row here.
std::unique_ptr<IField_Missing_Rebuild> Field_Missing::getHandler(std::string_view fieldName) {
  return Choose<IField_Missing_Rebuild>(fieldName, {
                                                       {"london", [] { return new London_Field_Missing; }},
                                                       {"field", [] { return new Field_Field_Missing; }},
                                                       {"city", [] { return new City_Field_Missing; }},
                                                       {"archery", [] { return new Archery_Field_Missing; }},
                                                       {"citynight", [] { return new Citynight_Field_Missing; }},
                                                       {"forest", [] { return new Forest_Field_Missing; }},
                                                   });
}

std::optional<std::vector<MissingFieldSuit>> Field_Missing::getMissing(std::string_view fieldName) {
  const auto handler = getHandler(fieldName);
  // Keeps "no handler" apart from a handler with an empty list; `MakeUp` treats both as nothing to
  // do.
  if (!handler) return std::nullopt;
  return handler->getMissing();
}

void Field_Missing::MakeUp(std::string_view fieldName) {
  // `value_or` returns the list by value, so the loop owns what it walks over. A reference into
  // the temporary optional would dangle once the loop began.
  for (const MissingFieldSuit& suit : getMissing(fieldName).value_or(std::vector<MissingFieldSuit>{})) {
    const auto object = engine::Scenes::Find(suit.GoInHierarchy);
    // The field has to be loaded before this runs, because an object that is not in the scene yet
    // is skipped and not tried again.
    if (!object) continue;
    if (const auto renderer = object->Get<engine::ModelRenderer>()) Rebind(*renderer, suit.ShaderName);
  }
}

// For example, "Environment_Effect_RainDrop" gives `Multiply`, whose list sets
// "Mobile/Particles/Multiply" on the part "rain_drop".
std::unique_ptr<IEnvironment_Missing_Rebuild> Env_Missing_Rebuild::getHandler(std::string_view effectName) {
  return Choose<IEnvironment_Missing_Rebuild>(effectName,
                                              {
                                                  {"environment_effect_raindrop", [] { return new Multiply; }},
                                                  {"environment_effect_rainstorm", [] { return new ParticleSoft; }},
                                              });
}

void Env_Missing_Rebuild::MakeUp(std::string_view effectName, engine::SceneObject& effect) {
  const auto handler = getHandler(effectName);
  if (!handler) return;
  for (const MissingFieldSuit& suit : handler->getMissing()) {
    const auto part = effect.Find(suit.GoInHierarchy);
    if (!part) continue;
    // Weather parts are drawn by particles, so this asks for that component where the field
    // version asks for a model renderer.
    if (const auto particles = part->Get<engine::Particles>()) Rebind(*particles, suit.ShaderName);
  }
}

// Shared by all targets and keyed by bundle file, so a bundle taken for one target serves the next
// until `Clean`.
std::map<std::string, std::shared_ptr<engine::Bundle>>& Target_Missing::AssetPool() {
  static std::map<std::string, std::shared_ptr<engine::Bundle>> pool;
  return pool;
}

std::map<std::string, engine::Ref<engine::SceneObject>>& Target_Missing::GoPool() {
  static std::map<std::string, engine::Ref<engine::SceneObject>> pool;
  return pool;
}

std::vector<Target_Missing_Shader> Target_Missing::ShaderFixes(std::string_view) { return {}; }

std::vector<Target_Missing_Mesh> Target_Missing::MeshFixes(std::string_view) { return {}; }

void Target_Missing::MakeUpMesh(std::string_view targetName) {
  for (const Target_Missing_Mesh& fix : MeshFixes(targetName)) {
    // The lookup adds a null entry for a new file, and the reference lets the load fill it in
    // place. A file already pooled is not loaded again, while an entry that is still null is tried
    // again on the next call.
    auto& bundle = AssetPool()[fix.mesh_asset_file];
    if (!bundle) bundle = Qel::Loader::ResLoaderMgr::loadOnlyAb(fix.mesh_asset_file);
  }
}

// Works on the instance and not on the template, so it has to follow instantiation. A null
// instance is accepted and ignored.
void Target_Missing::MakeUpShader(std::string_view targetName, engine::Ref<engine::SceneObject> instance) {
  if (!instance) return;
  for (const Target_Missing_Shader& fix : ShaderFixes(targetName)) {
    const auto part = instance->Find(fix.go_Hierarchy);
    if (!part) continue;
    if (const auto renderer = part->Get<engine::Renderer>()) Rebind(*renderer, fix.shader_name);
  }
}

void Target_Missing::Clean() {
  // Objects keep what they took from a bundle, so letting the bundles go only frees their files.
  AssetPool().clear();
  GoPool().clear();
}

void Target_Missing::setTransform(std::string_view targetName, engine::SceneObject& instance) {
  // Reduces "VodDefault@MoveTargetCircleWave" to the part that is compared below; a name from
  // which no asset name can be taken is compared whole. These comparisons respect case, unlike the
  // handler lookups.
  const std::string asset = OrrinUtils::findAssetName(targetName, '@').value_or(std::string(targetName));
  const auto at = [&](std::string_view path) { return instance.Find(path); };
  if (asset == "MoveTargetCircleWave") {
    if (const auto dummy = at("move_target_B03/Dummy001")) {
      dummy->SetLocalEuler({0, 0, 0});
      // Searched from the dummy, so its path is relative to it and it is posed only when the dummy
      // exists.
      if (const auto small = dummy->Find("move target_B_S")) {
        small->SetLocalEuler({-90, 0, 0});
        small->SetLocalPosition({0, 0, 0});
      }
    }
    if (const auto board = at("move_target_B03/move target_B")) board->SetLocalPosition({0, 9, 0});
  } else if (asset == "StageMoveTargeWaveLeftRight") {
    // Renaming takes the object off this path, so a second call finds nothing here and leaves the
    // name alone. The mover's own path does not contain the renamed part, so its lookup below is
    // unaffected.
    if (const auto inner = at("move target_B04/target_B_moving04/target_C_moving")) inner->SetName("target_B_moving");
    if (const auto mover = at("move target_B04/target_B_moving04")) {
      mover->SetLocalEuler({-90, 90, 0});
      // The negative y scale mirrors the part along that axis without changing its size.
      mover->SetLocalScale({1, -1, 1});
      mover->SetLocalPosition({-9, 2.5f, 9.65f});
    }
  }
}

}  // namespace Qel::Missing
