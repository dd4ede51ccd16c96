#pragma once

#include "engine/scene/component.h"

namespace corvane {
struct WeaponDefine;
}
namespace engine {
class ClipPlayer;
class Image;
class Sprite;
}  // namespace engine

class PreLevelPanel;

/// The picture of the image in the template at `path` + `name`; empty when there is none.
engine::Asset<engine::Sprite> LoadSprite(std::string_view name, std::string_view path);
/// The large picture of a weapon or another draw item.
engine::Asset<engine::Sprite> WeaponDiagram(int itemId);
/// Empty for an unknown grade.
engine::Asset<engine::Sprite> GradeBadge(const corvane::WeaponDefine& row);
/// Shows a draw item's large picture on the image.
void ShowDiagram(engine::Image& image, int itemId);

/// One cell of the draw's reel.
class RewardItemRollCtrl : public engine::Component {
 public:
  void SetRewardNativeSize(int id, engine::Asset<engine::Sprite> sprite);
  void SetReward80size(int id, engine::Asset<engine::Sprite> sprite);
  /// The picture of the weapon's grade letter.
  static engine::Asset<engine::Sprite> GetLevelImg(const corvane::WeaponDefine& row);

 private:
  ENGINE_COMPONENT(RewardItemRollCtrl, rewardIcon, goldNumX2, goldNumX3, grade);

  void DisplayWeaponAttribute(int id);

  engine::Ref<engine::Image> rewardIcon, grade;
  engine::Ref<engine::SceneObject> goldNumX2, goldNumX3;
};

/// Shows what the draw gave, in the groups without level items, and leads straight into the level.
class RandomRewardExhibition : public engine::Component {
 public:
  void OnExhibitionReward(int level);
  void OnExhibitionReward_stage(int level);
  void OnClickEnter();
  void OnClickClose();

 private:
  ENGINE_COMPONENT(RandomRewardExhibition, go_bg, ani, reward, light, buffImg, enterViewPanel);

  void Verify() override;
  void Show(engine::Image& image, int itemId);

  /// The rest of the pre-level panel.
  engine::Ref<engine::SceneObject> go_bg;
  engine::Ref<engine::SceneObject> light;
  engine::Ref<engine::ClipPlayer> ani;
  engine::Ref<engine::Image> reward, buffImg;
  engine::Ref<PreLevelPanel> enterViewPanel;
};
