#pragma once

#include "engine/scene/component.h"
#include "game/core/types/battle_types.h"

namespace engine {
class ClipPlayer;
class Image;
class Sprite;
}  // namespace engine

class ShootView;

enum class Enum_RewardItemType { None, Time, Bullet, AttackRange };

/// The rewards within a battle: it lends the drawn weapon, shows gold multipliers, widens the shotgun's spread, and
/// holds an advert offer for one extra.
class RewardInfoContrl : public engine::Component {
 public:
  void OnObtainsTheReward(LotteryResults rewardResult, int rewardId);
  /// With the stored result of the battle's level.
  void OnObtainsTheReward();
  void OnSettle();

  void OnClickAD();
  void OnReceive();
  void OnReceiveRewardSpeedCut();

  void UseItemAddAttackRange(int range);
  void UseItemReduceAttackRange();

  void OnRewardBuff(int goldRate) { Start(ShowDrawnGold(goldRate)); }
  void LevelItemGoldDouble(int rate, engine::Vec3 pos) { Start(ShowItemGold(rate, pos)); }
  int TotalGoldRate() const { return totalGoldRate; }
  static void PauseOr_Start(bool isPause);

  /// While set, a timed level's clock is held.
  bool Pause = false;

 private:
  using ObjectRef = engine::Ref<engine::SceneObject>;
  using SpriteAsset = engine::Asset<engine::Sprite>;

  ENGINE_COMPONENT(RewardInfoContrl, Pause, btnAD, offerIcon, getReward, go_time, go_bullet, go_attackRange, go_ball,
                   pos_time, pos_bullet, pos_speedCut, rewardBG, lightCircul, rewardAni, weapon, posWeapon, buff1,
                   buff2, buff1_multiple, buff2_multiple, posBuff, sprite_time, sprite_bullet, sprite_attackRange,
                   sprite_x2, sprite_x3, sprite_x4, sprite_x6, crosshairCircle, crosshairPoint, crosshairItemCircle);

  void Verify() override;
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  ShootView& View() const;
  void Init();

  engine::Routine ShowExtra();
  engine::Routine Receive();
  engine::Routine ReceiveAttackRange();
  engine::Routine SlowTargets();
  void SetRangeRatio(float ratio);
  /// Gives the crosshair the sprites of its spread once their page is on the device.
  engine::Routine ReplaceCrossHair();

  engine::Routine FlyAndLendWeapon();
  void LendWeapon(int ownWeapon);

  engine::Routine ShowDrawnGold(int rate);
  engine::Routine ShowItemGold(int rate, engine::Vec3 pos);
  /// Pulses the badge that came, or merges it into the other when that already shows a multiplier.
  engine::Routine AddGoldRate(int rate, ObjectRef come, ObjectRef other, engine::Ref<engine::Image> otherMultiple);
  void ChangeBuffx(engine::Image& multiple, int rate) const;
  void AimCancelHideBuff(bool show);

  ObjectRef btnAD, go_time, go_bullet, go_attackRange, go_ball, rewardBG, lightCircul, weapon, buff1, buff2;
  ObjectRef pos_time, pos_bullet, pos_speedCut, posWeapon, posBuff;
  /// The crosshair whose sprites show the spread, taken when the spread is widened.
  ObjectRef crosshairObj;
  engine::Ref<engine::ClipPlayer> getReward, rewardAni;
  engine::Ref<engine::Image> offerIcon, buff1_multiple, buff2_multiple;
  SpriteAsset sprite_time, sprite_bullet, sprite_attackRange, sprite_x2, sprite_x3, sprite_x4, sprite_x6;
  SpriteAsset crosshairCircle, crosshairPoint, crosshairItemCircle;

  Enum_RewardItemType Type = Enum_RewardItemType::None;
  int rewardID = 0;
  int totalGoldRate = 1;
  bool mReceiveADAttackRange = false;
  /// The multiplier of the range item in use, or 0.
  int mUseItemAttackRange = 0;
};
