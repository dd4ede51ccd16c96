#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Animator;
class Image;
class Sprite;
class Text;
}  // namespace engine

/// A chest animation of the progress track.
enum class TreasureBoxAni { BoxIdle = 0, BoxOpen = 1, CoverIdle = 2, CoverOpen = 3 };

/// One milestone of the track: a plain button, or a box for a timed level, lit once the level is passed.
class UnlockLevelInfo : public engine::Component {
 public:
  void OnSetBtnInfo(int level);
  void SetBtnInfo(int level, bool isCommon);

  /// A milestone above this is hidden.
  int currMaxLevel = 433;

 private:
  ENGINE_COMPONENT(UnlockLevelInfo, btn_common, btn_box, btn_later, btn_pass, box_later, box_pass, common_btn, box_btn,
                   text_common, text_box_open, text_box_close, currMaxLevel);

  engine::Ref<engine::Image> btn_common, btn_box;
  engine::Asset<engine::Sprite> btn_later, btn_pass, box_later, box_pass;
  engine::Ref<engine::SceneObject> common_btn, box_btn;
  engine::Ref<engine::Text> text_common, text_box_open, text_box_close;
};

/// Where a level stands on the track of its block of levels: three milestones, the gun of its band and the chest.
class UnlockProgressInfo : public engine::Component {
 public:
  struct Milestones {
    int levels[3];
    /// The frame of the track's animation at which the level stands.
    int frame;
  };
  static Milestones MilestonesOf(int level);
  /// 0 for levels 1 to 10, then 1, 2 and 3 for the bands ending at 20, 40 and 60, and 4 above.
  static int BandOf(int level);

  /// Lays the track out for the level and gives its frame.
  int SetButtonInfo(int level);
  /// The length of the animation, or 0 for no such animation.
  float PlayAni(TreasureBoxAni aniType);

 private:
  ENGINE_COMPONENT(UnlockProgressInfo, level_1, level_2, level_3, boxAni, coverAni, goBox, goCover, gunLock, gunOpen,
                   spritLock, spritOpen);

  void SetImage(int level);
  void SetSprite(int index);
  static float OnPlayAnimation(engine::Animator& animation, std::string_view name);

  engine::Ref<UnlockLevelInfo> level_1, level_2, level_3;
  engine::Ref<engine::Animator> boxAni, coverAni;
  int level = 0;
  engine::Ref<engine::SceneObject> goBox, goCover;
  engine::Ref<engine::Image> gunLock, gunOpen;
  std::vector<engine::Asset<engine::Sprite>> spritLock, spritOpen;
};
