#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace engine {

enum class SceneMode { Replace, Additive };

/// A scene on its way in or out; a routine can `co_await` it.
class SceneLoad {
 public:
  struct State;

  SceneLoad() = default;
  explicit SceneLoad(std::shared_ptr<State> state) : state(std::move(state)) {}

  explicit operator bool() const { return state != nullptr; }
  bool IsDone() const;
  /// Rises to 0.9, where it stays while held, and is 1 when done.
  float Progress() const;
  /// While held, the scene does not appear.
  void SetHeld(bool held) const;
  /// Runs at once when the load is already done.
  void WhenDone(Action<> action) const;

 private:
  std::shared_ptr<State> state;
};

/// The loaded scenes. A scene is a document of kind `scene` whose path is its name and whose children are its roots.
class Scenes {
 public:
  /// The scene appears at the start of the next frame. An unknown name logs an error and ends the load.
  static SceneLoad Load(std::string_view name, SceneMode mode = SceneMode::Replace);
  /// Takes a few frames, and reports its progress.
  static SceneLoad LoadAcrossFrames(std::string_view name, SceneMode mode = SceneMode::Replace);
  /// Inside this call; for starting up, tests and tools.
  static void LoadNow(std::string_view name, SceneMode mode = SceneMode::Replace);
  static SceneLoad Unload(std::string_view name);

  static bool Exists(std::string_view name);
  static bool IsLoaded(std::string_view name);
  static bool IsLoading();
  static std::vector<std::string> LoadedNames();
  /// The scene that takes new objects.
  static const std::string& ActiveName();
  static bool SetActive(std::string_view name);
  /// Makes the object a root of a loaded scene; it is then no longer kept across scenes.
  static void MoveTo(SceneObject& object, std::string_view name);

  /// Raised after the scene's objects are created and enabled, and before their first frame.
  static Signal<std::string, SceneMode>& Loaded();
  static Signal<std::string>& Unloaded();
  /// With the old and the new name.
  static Signal<std::string, std::string>& ActiveChanged();

  /// Of all scenes, with the objects that are kept across them.
  static std::vector<Ref<SceneObject>> Roots();
  static std::vector<Ref<SceneObject>> RootsOf(std::string_view name);

  /// The first active object of that name, or whose path ends in these steps; a leading "/" starts at a root.
  static Ref<SceneObject> Find(std::string_view path);
  static Ref<SceneObject> FindTagged(std::string_view tag);
  static std::vector<Ref<SceneObject>> FindAllTagged(std::string_view tag);

  template <class T>
  static std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    for (const Ref<SceneObject>& root : Roots()) {
      if (!root->IsActive() && inactive == Inactive::Skip) continue;
      for (Ref<T>& component : root->GetAllInChildren<T>(inactive)) found.push_back(std::move(component));
    }
    return found;
  }
  template <class T>
  static Ref<T> FindFirst(Inactive inactive = Inactive::Skip) {
    const auto found = FindAll<T>(inactive);
    return found.empty() ? nullptr : found.front();
  }
};

}  // namespace engine
