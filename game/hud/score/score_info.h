#pragma once

#include "engine/scene/component.h"
#include "game/core/types/global_types.h"

namespace engine {
class Image;
class Slider;
class Sprite;
class Text;
}  // namespace engine

class CrownAccessInfo;
class PlayerInfo;

/// The battle view's score bar, whose three thirds end at the copper, silver and gold scores. In the dungeon and the
/// ranking race it runs up to the mode's own goal instead.
class ScoreInfo : public engine::Component {
 public:
  void Init(int lowScore, int topScore, int copperScore, int silverScore, int goldScore, int lv, bool hasCrown);
  /// `isBelleDie` says that an obstacle has been killed.
  void showCurrentScore(PlayerInfo& curPlayer, bool isBelleDie);

 private:
  ENGINE_COMPONENT(ScoreInfo, copper, silver, gold, mSlider, crownAccessInfo, Score, mImageHeart, herat_gray);

  void ShowText(int score);
  void OnVauleChange(int score);
  void OnValueChangeDungon(int maxScore, int score);
  void checkShowMedalAnim(int cur);
  engine::Routine SetVaule(float start, float end);
  engine::Routine SetVauleReduce(float start, float end);

  /// The first child of each is its lit picture.
  engine::Ref<engine::SceneObject> copper, silver, gold;
  engine::Ref<engine::Slider> mSlider;
  engine::Ref<CrownAccessInfo> crownAccessInfo;
  engine::Ref<engine::Text> Score;
  engine::Ref<engine::Image> mImageHeart;
  engine::Asset<engine::Sprite> herat_gray;

  int mTopScore = 0;
  int mCopperScore = 0, mSilverScore = 0, mGoldScore = 0;
  GlobalTypes::WeaponType type = GlobalTypes::WeaponType::Riflt;
  bool hasCrown = false;
  bool isHitMate = false;
};
