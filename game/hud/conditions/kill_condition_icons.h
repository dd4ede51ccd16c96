#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/battle/records/location.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

/// One kill that a level asks for, as an animal's head that pales once it is made.
class AnimalHeadIconData_UI {
 public:
  explicit AnimalHeadIconData_UI(engine::Ref<engine::SceneObject> root);
  /// One pooled icon for each kill that the battle's conditions ask for, as they stand now.
  static std::vector<AnimalHeadIconData_UI> CreateAll(engine::Ref<engine::SceneObject> parent);
  /// Starts drawing the heads that `CreateAll` would show now in the background, so that showing them waits less.
  static void DrawHeadsAhead();

  void InitData(engine::Asset<engine::Sprite> sprite);
  void UpdateShow(bool isOver, bool isForcedUpdate);

  engine::Ref<engine::SceneObject> root;
  bool isOver = false;

 private:
  engine::Ref<engine::Image> articLeSprite;
  engine::Ref<engine::SceneObject> item;
};

/// Counts the kills that must hit one part of the body.
class AnimalOrganIconData_UI {
 public:
  explicit AnimalOrganIconData_UI(engine::Ref<engine::SceneObject> root);
  /// A pooled icon with the battle's kills so far.
  static AnimalOrganIconData_UI Create(engine::Ref<engine::SceneObject> parent, Location location);

  void InitData(Location location);
  void UpdateText(int current, int total);

  engine::Ref<engine::SceneObject> root;

 private:
  engine::Ref<engine::Text> explanatoryText, killText;
  engine::Ref<engine::Image> s_locationImage;
  engine::Ref<engine::SceneObject> item;
  Location s_locationType = Location::None;
};
