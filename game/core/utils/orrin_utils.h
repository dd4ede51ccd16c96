#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace Qel::FSM {
class GamePlayFSM;
}

/// Operations on hierarchies, widgets and table texts. A missing object makes each of them do nothing.
class OrrinUtils {
 public:
  using ObjectRef = engine::Ref<engine::SceneObject>;

  /// Keeps the child's local pose; `inheritLayer` gives it and its active descendants the parent's layer.
  static void AddChild(ObjectRef child, ObjectRef parent, bool inheritLayer = true);
  /// Depth first, starting with `root` itself.
  static ObjectRef FindChild(ObjectRef root, std::string_view name);
  /// These two add every match to `found`, without looking below a match.
  static void FindChilds(ObjectRef root, std::string_view name, std::vector<ObjectRef>& found);
  static void FindChildren(ObjectRef root, int layer, std::vector<ObjectRef>& found);
  static void DeleteChild(ObjectRef root, std::string_view name) { SafeDestroy(FindChild(root, name)); }
  static void SafeDestroy(ObjectRef object);

  /// Adds the topmost `T`s below `root`.
  template <class T>
  static void GetCompDeepTop(ObjectRef root, std::vector<engine::Ref<T>>& found) {
    if (!root) return;
    for (const ObjectRef& child : root->Children()) {
      if (const engine::Ref<T> component = child->Get<T>()) {
        found.push_back(component);
      } else {
        GetCompDeepTop(child, found);
      }
    }
  }
  /// The `T`s of the active objects of the whole hierarchy that `object` is in, except those of its root.
  template <class T>
  static std::vector<engine::Ref<T>> GetCompNoRoot(ObjectRef object) {
    if (!object) return {};
    const ObjectRef root = object->Root();
    std::vector<engine::Ref<T>> found = root->GetAllInChildren<T>();
    std::erase_if(found, [&](const engine::Ref<T>& component) { return root == &component->Object(); });
    return found;
  }

  /// Whether the pointer is over a widget that does not have that tag.
  static bool IsPointerOverUIObject(std::string_view exceptTag = {});
  /// Whether a widget of the canvas on that object is at a point of the screen.
  static bool IsPointerOverUIObject(ObjectRef canvas, engine::Vec2 screenPosition);
  static bool IsTouchTaggedUI(std::string_view tag);
  static bool IsTouchNameedUI(std::string_view name);

  static void Set_Size(ObjectRef object, float width, float height);
  static void Set_Width(ObjectRef object, float width);
  static void Set_Height(ObjectRef object, float height);

  /// The last step of a path, without any ".ab".
  static std::string getAssetName(std::string_view path);
  /// Empty, or "none" in any case.
  static bool isNullOrEmprty(std::string_view text);
  /// From "x,y,z"; a part that is missing or no number is 0.
  static engine::Vec3 toVec3(std::string_view text);
  /// The second and the first part of a text that has exactly two.
  static std::optional<std::string> findAssetName(std::string_view text, char separator);
  static std::optional<std::string> findDefaultHandle(std::string_view text, char separator);

  /// Reports that scene `cur` has given way to `target`.
  static void JumpToScene(Qel::FSM::GamePlayFSM* machine, std::string cur, std::string target);
};
