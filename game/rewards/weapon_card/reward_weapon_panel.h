#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace corvane {
struct WeaponDefine;
}
namespace engine {
class ClipPlayer;
class Image;
class Text;
class TextureImage;
}  // namespace engine

/// Presents a weapon that was just won: as a completed card that can be bought, or as a turning model.
class RewardWeaponPanel : public engine::Component {
 public:
  static constexpr std::string_view WeaponModelPath = "Weapon/RewardWeaponModel/";
  static constexpr std::string_view TaskWeaponModelPath = "Weapon/TaskWeaponAward/";
  static constexpr std::string_view RewardCameraPrefab = "UnPack/UIObjectCamera";

  /// Completes the weapon's fragments and offers it for sale. `box` is the reward box that they came from, if any.
  void OnInit(int weaponId, engine::Ref<engine::SceneObject> box);
  /// Gives the weapon.
  void OnInitDirect(int weaponId);
  /// These two only show it. The treasure screen ends with the card.
  void OnInitDirectWithTreasure(int weaponId, engine::Ref<engine::SceneObject> screen);
  void OnInitDirectWithTask(int weaponId) { ShowDirect(weaponId, TaskWeaponModelPath); }

  void OnClickBuy();
  void OnClickClose();
  void AnimtionEvent(std::string sound);

  /// A model of the opener's, which shows again when a card that was for sale closes.
  engine::Ref<engine::SceneObject> curWeapon;

 private:
  ENGINE_COMPONENT(RewardWeaponPanel, weaponName, weaponNameModel, fragmentCount, price, go_Next, go_Buy, point_Card,
                   point_Model, mAni, mImageList, goFx, modelView);

  void Verify() override;
  void OnFrame() override;
  void OnDestroy() override;
  void SetWeapon(int weaponId);
  void SetCardInfo();
  void ShowDirect(int weaponId, std::string_view modelPath);
  void ShowModelView(bool model);
  void RevealAfter(float seconds, std::string_view modelPath);
  void CreatWeaponModel(std::string_view modelPath);
  void PlaySettleFx();

  engine::Ref<engine::Text> weaponName, weaponNameModel, fragmentCount, price;
  engine::Ref<engine::SceneObject> go_Next, go_Buy, point_Card, point_Model, goFx;
  engine::Ref<engine::ClipPlayer> mAni;
  std::vector<engine::Ref<engine::Image>> mImageList;
  /// Shows what `mWeaponCamera` films, so that the model can stand between the card's widgets.
  engine::Ref<engine::TextureImage> modelView;

  const corvane::WeaponDefine* weapon = nullptr;
  engine::Ref<engine::SceneObject> goWeapon, mWeaponCamera, rewardBoxView, mTreasureCtrl;
  engine::Tween tweenHandle;
  bool giveWeaponDirect = false;
  bool bought = false;
};
