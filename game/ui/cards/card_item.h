#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
class Slider;
class Sprite;
class Text;
}  // namespace engine

/// A reward card. One for fragments counts up towards the whole, and turns green when it is complete.
class CardItem : public engine::Component {
 public:
  /// `held` is the number of fragments before the reward.
  void InitByWeaponFragment(int weaponId, int held, int addCount);
  void InitByEquipmentFragment(int equipmentId, int held, int addCount);
  void InitByLevelItem(int itemID, int addCount);
  void InitByGold(int addCount);
  void InitByTalentPoint(int addCount);

  /// `callback` runs only if this reward completes the card.
  void PlayAddAnimation(engine::Action<> callback = {});
  /// Raises the amount on the card to `addCount`.
  void OnAddCount(int addCount);

 private:
  ENGINE_COMPONENT(CardItem, levelImg, gunIcon, goldIcon, equipmentIcon, talentPointIocn, mLvSprites, textName,
                   textProgress, goProgressBlue, goPressGreen, mSlider, bgImg, bgGreen, goldCountText, textCount,
                   itemBg);

  void OnCreate() override;
  void OnDestroy() override { tween.Cancel(); }
  void ShowFragments(std::string title, int held, int addCount, int needed);
  void ShowPlainReward(std::string title, int addCount);
  void ShowAmount(int addCount);
  void ShowProgress(float count);
  void ShowComplete();
  void TurnGreen();

  engine::Ref<engine::Image> levelImg, gunIcon, goldIcon, equipmentIcon, talentPointIocn;
  /// By the weapon's grade.
  std::vector<engine::Asset<engine::Sprite>> mLvSprites;
  engine::Ref<engine::Text> textName, textProgress;
  /// The progress bar, and the highlight of a complete card.
  engine::Ref<engine::SceneObject> goProgressBlue, goPressGreen;
  engine::Ref<engine::Slider> mSlider;
  engine::Ref<engine::Image> bgImg;
  engine::Asset<engine::Sprite> bgGreen;
  /// The amount of a plain reward, and that of fragments, which lies on a badge.
  engine::Ref<engine::Text> goldCountText, textCount;
  engine::Ref<engine::SceneObject> itemBg;

  engine::Tween tween;
  /// Fragments before the reward, after it, and needed.
  int preCount = 0, targetCount = 0, maxCount = 0;
  int mAddCount = 0;
  bool isNotFragment = false;
};
