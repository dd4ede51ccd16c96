#pragma once

#include <span>

#include "engine/scene/object_template.h"

namespace engine {
class Canvas;
class ClipPlayer;
}  // namespace engine

namespace ludra {

class Utils {
 public:
  using ObjectRef = engine::Ref<engine::SceneObject>;
  using Template = engine::Asset<engine::ObjectTemplate>;

  /// An unturned, unscaled instance at a local position. Empty when there is no such template.
  static ObjectRef CreateGameObjectWithName(std::string_view path, ObjectRef parent, engine::Vec3 pos = {});
  static ObjectRef CreateGameObject(const Template& original, ObjectRef parent, engine::Vec3 pos = {});

  /// Plays an instance's particles, and destroys it after them or after `durtion` seconds, whichever is later.
  static void PlayEffect(const Template& original, engine::Vec3 pos, float durtion);
  static void PlayEffect(const Template& original, ObjectRef effectAttach, float durtion);
  static void PlayEffectWithName(std::string_view effectName, engine::Vec3 pos, float durtion);
  static void PlayEffectWithName(std::string_view effectName, ObjectRef effectAttach, float durtion);

  /// Of the default clip; 0 without one.
  static float GetAnimationLen(engine::Ref<engine::ClipPlayer> anim);
  static float GetAnimationLen(const engine::SceneObject& go);

  /// The point before the main camera that shows where `pos` does on the canvas.
  static engine::Vec3 Canvas2World(const engine::Canvas& c, engine::Vec3 pos);
  /// The canvas's local point over a point that the main camera sees.
  static engine::Vec3 World2Canvas(const engine::Canvas& c, engine::Vec3 worldPos);
  /// Gives the object a sorting order of its own, or takes its canvas away.
  static void AttachCavnvas(engine::SceneObject& go, bool flag, int sortOrder);

  /// On the ground plane: heights are ignored.
  static bool IsPointInPolygon(engine::Vec3 point, std::span<const engine::Vec3> vertexs);
  static std::vector<engine::Vec3> GetRectangle(engine::Vec3 center, engine::Vec2 centerOffset, engine::Vec2 size);
};

}  // namespace ludra
