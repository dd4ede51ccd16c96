#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

/// The target-practice panel's line, which grows with the score past three stars towards the crown.
class ScoreLine {
 public:
  explicit ScoreLine(engine::SceneObject& line);

  /// The share of the line that a score fills, given the scores of the stars.
  static float ProgressOf(int score, const std::vector<int>& thresholds);

  /// Shows the battle's score at once.
  void Snap();
  /// Starts growing towards it.
  void SetScoreAni();
  void Advance(float seconds);
  engine::Ref<engine::SceneObject> Crown() const;

 private:
  struct StarData {
    void StarShow(bool scoreMode);

    engine::Ref<engine::SceneObject> root;
    /// Until it is earned.
    bool isScoreMode = true;
  };

  void SetScore();
  void SetStar();
  void SetFill(float progress);

  std::array<StarData, 3> s_starDataArray;
  engine::Ref<engine::Image> s_lineImage, s_crownImage;
  engine::Ref<engine::RectTransform> s_lineEffectImage;
  engine::Ref<engine::Text> mScoreContent;
  bool s_isOpenLineAni = false;
  float s_targetProgress = 0;
  float s_changeValue = 0;
};
