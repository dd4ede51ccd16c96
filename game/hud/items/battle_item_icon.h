#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Atlas;
class GroupAlpha;
class Image;
}  // namespace engine

/// The icon of a level item whose effect lasts.
class BattleItemIcon : public engine::Component {
 public:
  /// For double gold or double score, with its multiplier; other items change nothing.
  void InitShowData(int itemID, const engine::Atlas& atlas);
  /// For the gold multiplier that the draw before the level gave.
  void InitRollerShowData(const engine::Atlas& atlas);
  /// Also makes `group`, the screen's tint, throb.
  void InitSlowDownShowData(int itemID, const engine::Atlas& atlas, engine::GroupAlpha& group);
  /// With the share of the slow motion that is left.
  void SlowDownPlay(float value);
  void SlowHide();
  void InitData(int itemID, const engine::Atlas& atlas, engine::Ref<engine::SceneObject> targetParentPos);
  static void Fly(engine::Ref<engine::SceneObject> item, const engine::SceneObject& target, engine::Action<> callback);

  int ID = 0;
  /// Where a flown copy should land.
  engine::Ref<engine::SceneObject> targetPos;

 private:
  ENGINE_COMPONENT(BattleItemIcon, itemIcon);

  void ShowItem(int itemID, const engine::Atlas& atlas);
  void ShowBadge(int multiplier);

  engine::Ref<engine::Image> itemIcon;
};

/// The battle panels' badge for a gold multiplier.
class GoldItemIconUIClass : public engine::Component {
 public:
  void SetCount(int count);

 private:
  ENGINE_COMPONENT(GoldItemIconUIClass, countImage, s_spriteName);

  void OnEnable() override;

  engine::Ref<engine::Image> countImage;
  std::string s_spriteName = "enter_reward_x{0}";
};
