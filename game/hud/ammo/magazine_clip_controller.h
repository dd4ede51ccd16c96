#pragma once

#include <memory>
#include <optional>

#include "engine/scene/component.h"
#include "game/core/types/global_types.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace corvane {
struct ChallengeDataDefine;
struct WeaponDefine;
}  // namespace corvane

class PlayerInfo;

/// The battle view's bullet counter: one number for a rifle, magazine and reserve for a shotgun, and in a dungeon cell
/// the gun's own stock.
class MagazineClipController : public engine::Component {
 public:
  void OnInit(const corvane::ChallengeDataDefine& challengeCfg, GlobalTypes::WeaponType type,
              std::shared_ptr<PlayerInfo> curPlayer);
  /// `count` is the bullets fired so far, `cartridgeAllowance` those in the magazine.
  void ShowCurrBullets(int count, int cartridgeAllowance);
  /// Fits the record's magazine to the weapon that it now holds.
  void OnChangeWeapon(PlayerInfo& playerInfo, bool isRewardWeapon);
  /// Returns the battle's new budget of bullets.
  int OnRewardBulltes(int count);
  void OnFillBullets(int cartridgeAllowance, const PlayerInfo& currPlay);
  void BulletScaleEffect();

 private:
  ENGINE_COMPONENT(MagazineClipController, rifleBullets, shotGunBullets, text_Rifle, text_shotGun, text_TimeLv,
                   infinityShotGun, infinityRifle, bulletsRifle, bullets, arrows, textBullets, goEndless, bulletIcon);

  void OnCreate() override;

  void InitCounter();
  void InitDungeonCounter();
  /// Nothing when the dungeon has no entry for the gun, or this root has no counter for it.
  std::optional<int> DungeonStock() const;
  void ShowDungeonStock(bool withClip, int stock);
  void LoadDungeonClip(PlayerInfo& player, bool withClip, int stock);
  void OnEnableUpdateBullets();
  void RefreshBulletsCount();
  void SetCurrBullets(int RemainingOfCartridge, int RemainingOfBullets);
  void ShowEndless(int clip);
  void SetBulletIcon(int id, GlobalTypes::WeaponType type);
  void SetBulletIconPos(int count);

  engine::Ref<engine::SceneObject> rifleBullets, shotGunBullets, goEndless, bulletIcon;
  engine::Ref<engine::Text> text_Rifle, text_shotGun, text_TimeLv, textBullets;
  engine::Ref<engine::Image> infinityShotGun, infinityRifle, bulletsRifle;
  engine::Asset<engine::Sprite> bullets, arrows;

  std::shared_ptr<PlayerInfo> curPlayer;
  const corvane::WeaponDefine* curr_Weapon = nullptr;
  GlobalTypes::WeaponType currType = GlobalTypes::WeaponType::Riflt;
  bool isTimed = false;
  int toatlBullets = 0;
  /// A shotgun's reserve, outside its magazine.
  int remainingBullets = 0;
  int bulletsInClip = 0;
};
