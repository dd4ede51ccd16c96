#pragma once

#include "engine/asset/resource.h"
#include "engine/base/lifetime.h"

namespace engine {
class Image;
class RectTransform;
class SceneObject;
class Sprite;
class Text;
}  // namespace engine

/// One level of a drawn track of levels, on a pooled object: a disc with the level's number, or a mark once passed.
class StageReward_Item {
 public:
  explicit StageReward_Item(engine::Ref<engine::SceneObject> root);

  /// A passed level.
  void SetShowData(engine::Asset<engine::Sprite> sprite);
  /// A level still open.
  void SetShowData(engine::Asset<engine::Sprite> sprite, int levelID);
  void OpenControl(bool over);
  /// Hands the object back to the pool.
  void Destroy();

  engine::Ref<engine::SceneObject> Root() const { return root; }
  bool IsOver() const { return isOver; }

 private:
  engine::Ref<engine::SceneObject> root;
  engine::Ref<engine::Image> s_levelBG;
  engine::Ref<engine::SceneObject> s_overObject;
  engine::Ref<engine::Text> s_levelIDText;
  bool isOver = false;
};

/// A straight connector between two levels of the track, filled as far as the player has come.
class StageReward_Line {
 public:
  static constexpr float kThickness = 10;

  explicit StageReward_Line(engine::Ref<engine::SceneObject> root);

  void SetLineAmount(float amount);
  void SetLineShow(float zAngle, float lineLength);
  void Destroy();

  engine::Ref<engine::SceneObject> Root() const { return root; }

 private:
  engine::Ref<engine::SceneObject> root;
  engine::Ref<engine::RectTransform> s_lineTransform;
  engine::Ref<engine::Image> s_line_animationImage;
};
