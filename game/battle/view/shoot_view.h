#pragma once

#include "engine/tween/tween.h"
#include "game/battle/view/base_shoot_view.h"

namespace engine {
class Button;
class ClipPlayer;
class GroupAlpha;
class RectTransform;
class Text;
}  // namespace engine

namespace corvane {
struct LevelDefine;
}

namespace Qel::Data {
struct PlayerShootParam;
}

class CountDownStart;
class GameCountDown;
class GrenadeAttackRangeCtrl;
class LevelFlockController;
class LevelKeyInfo;
class MagazineClipController;
class MateSkillContrl;
class PauseCtrl;
class PauseManager;
class PlayerInfo;
class ResurrectionPanel;
class RewardInfoContrl;
class ScoreInfo;
class TargetStateContrlUI;
class TouchTipsManager;
class UIGuidePanel;
class UIProgressTip;
class UIShootResult;
class UIWind_Indicator;
enum class Shoot_Status;

/// The battle's root panel. It loads the field and the targets, starts turns and waves, draws the wind, keeps its
/// widgets in step with the weapon, and opens the result panels.
class ShootView : public BaseShootView {
 public:
  static constexpr bool isFixedWindVersion = true;

  // Loading.
  /// Starts reading the sprite pages that every battle draws from, so that they are on the device by its first frame.
  static void PreloadPages();
  void StartLoad(engine::Action<> finished, const corvane::ChallengeDataDefine& challengeCfg,
                 const corvane::FieldDataDefine& fieldCfg, const corvane::FieldShapeDataDefine& fieldShapeCfg) override;
  void loadUI(const corvane::ChallengeDataDefine& challengeCfg) override;
  void LoadScene(const std::string& ab_SceneFileName, const corvane::FieldDataDefine& fieldCfg,
                 const corvane::FieldShapeDataDefine& fieldShapeCfg) override;
  void RegisterUI() override;
  /// Winds the battle down so that it can be left.
  bool ForceQuitWork();

  // Turns and waves.
  void RoundStart() override;
  void NewRoundStart() override;
  void OnRoundChanged(int currRoundIndex, int prevRoundCostBullets);
  void OnLevelEnd(int costBullets);
  int GetMaxRound(int challengeID) override;
  void OnPause(bool isPause) override;
  bool IsPaused() const { return paused; }
  /// Stops or restarts the clock, the waves and the targets, and lowers a weapon that a finger holds up. The engine's
  /// time goes on. Each holder lets go once for each time it held; a letting go without a hold does nothing.
  void HoldBattle(bool held);
  void ChangeWeapon(int weaponID);
  PlayerInfo& CurPlayer() const;
  /// The battle's budget with all that was added to it; 0 where bullets are not counted.
  int TotalBullet() const;

  // Widgets.
  void OnShooterAimStatusChanged(Aiming_Status status) override;
  void CancelBtnContrl(bool press);
  void OnShotGunIdle();
  void OnShotGunAim();
  void CheckSwitchWeaponIcon();
  void SetWeaponSysEnable();
  void OnHandleWind(bool isDisable);
  /// The button that switches weapons.
  engine::Ref<engine::Button> weaponDepot() const;
  void showCurrent(PlayerInfo& curPlayer, bool isBelleDie);
  void ShowCurrent(PlayerInfo& curPlayer) { showCurrent(curPlayer, false); }
  void ShowCurrBullets(const PlayerInfo& curPlayer);
  /// By the last level item that counts: 2 for a grenade or pistol, 1 for double gold, else 0.
  int GetUseItemState() const;
  void OnDropKey(int targetId, engine::Vec3 hitPoint);
  void OnRewardBulltes(int count);
  void OnRewardTime(int time);
  void CreatGuidePanel(bool isInitWords, engine::Action<> callback);
  void DoFlyHeartAni(engine::Ref<engine::SceneObject> go, engine::Ref<engine::SceneObject> endTrans, float time,
                     engine::Action<> callback);
  /// Cracks the screen, and returns how long that takes.
  float ScreenFragmentation();

  // The result panels.
  void QuitBattleAni();
  void OnFail();
  void OnDungonQuit(bool isWin, engine::Action<> callBack);
  void OnRankingQuit(bool isWin, engine::Action<> callBack);
  void SettleOfWin(const Qel::Data::PlayerShootParam& param, engine::Action<> callBack);
  void SettleOfCrown(const Qel::Data::PlayerShootParam& param, engine::Action<> callBack);
  void CountdownLevelSettle(const Qel::Data::PlayerShootParam& param);
  /// Slides the widgets out of the way of a result panel.
  void OnSettle();

  /// Whether this battle has wind at all.
  static inline bool IsOpenWindScrene = false;

  /// The clock of a timed level; whoever pauses the battle switches it off.
  bool timerEnable = false;
  float elapsedTime = 0;
  engine::Action<float> OnElapsedTimeUpdate;
  bool hasCrown = false;
  bool isGetCrown = false;
  /// The weapon type whose buttons this view manages.
  GlobalTypes::WeaponType currType = GlobalTypes::WeaponType::Riflt;

  engine::Ref<GameCountDown> countDown;
  engine::Ref<CountDownStart> countDownstart;
  engine::Ref<RewardInfoContrl> rewardCtrl;
  engine::Ref<PauseCtrl> pauseCtrl;
  engine::Ref<PauseManager> pauseMgr;
  engine::Ref<TouchTipsManager> tipsMgr;
  engine::Ref<LevelKeyInfo> levelKeyInfo;
  engine::Ref<UIGuidePanel> guidePanel;
  engine::Ref<GrenadeAttackRangeCtrl> grenadeEffectCtrl;
  engine::Ref<UIProgressTip> uiProgressTip;
  engine::Ref<ScoreInfo> scoreView;
  engine::Ref<ResurrectionPanel> mResurrectPanel;
  engine::Ref<UIShootResult> ringUI;
  engine::Ref<UIWind_Indicator> windUI;
  engine::Ref<TargetStateContrlUI> targetStateContrlUI;
  engine::Ref<MagazineClipController> clipController;
  engine::Ref<MateSkillContrl> mateSkillContrl;
  engine::Ref<engine::Button> btnMateSkillInfo;
  engine::Ref<engine::SceneObject> btn_weapon;
  engine::Ref<engine::SceneObject> btnCancel;
  engine::Ref<engine::SceneObject> cancleAndroid;
  engine::Ref<engine::SceneObject> cancelTips;
  engine::Ref<engine::SceneObject> goHand;
  engine::Ref<engine::SceneObject> gobuff;
  engine::Ref<engine::SceneObject> waveCount_cn;
  engine::Ref<engine::SceneObject> waveCount_en;
  engine::Ref<engine::Text> waveText_cn;
  engine::Ref<engine::Text> waveText_en;
  engine::Ref<engine::Text> textStage;
  engine::Ref<engine::SceneObject> heartPos;
  engine::Ref<engine::SceneObject> gunAttributeInfo;
  engine::Ref<engine::SceneObject> flyCurrency;
  engine::Ref<engine::SceneObject> flyDest;
  engine::Ref<engine::RectTransform> rectTop;
  /// Its first child carries the `ScoreInfo`.
  engine::Ref<engine::SceneObject> TargetScoreStar;
  engine::Ref<engine::SceneObject> boxTrans;
  engine::Ref<engine::SceneObject> useItemListTran;
  engine::Ref<engine::GroupAlpha> itemEffect;
  engine::Ref<engine::ClipPlayer> m_ScreenFragmentation;

 private:
  ENGINE_COMPONENT(ShootView, currType, countDown, countDownstart, rewardCtrl, pauseCtrl, pauseMgr, tipsMgr,
                   levelKeyInfo, uiProgressTip, mResurrectPanel, ringUI, windUI, targetStateContrlUI, clipController,
                   btnMateSkillInfo, btn_weapon, cancleAndroid, cancelTips, goHand, gobuff, waveCount_cn, waveCount_en,
                   waveText_cn, waveText_en, textStage, heartPos, gunAttributeInfo, flyCurrency, flyDest, rectTop,
                   TargetScoreStar, boxTrans, useItemListTran, itemEffect, m_ScreenFragmentation);

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;

  engine::Ref<LevelFlockController> AddFlock(const corvane::LevelDefine& level,
                                             const corvane::FieldShapeDataDefine& shape);
  void PrepareFirstRound();
  void OnShootReady();
  void DrawReward();
  bool HasWaves() const;
  bool IsTimed() const;
  void InitWind();
  void ReadyProjectile();
  void ReturnOwnWeapon();
  void OnWaveChange();
  void ShowWaveTips(int currRound);
  void SetCountDown(float time);
  void CancelSlowDown(int rate);

  void ShopDisableRiflt(Shoot_Status state);
  void CancelBtnContrlRifle(Shoot_Status state);
  void AimCancel(bool enable);
  void AllowWeaponSwitch(bool allowed);
  void DimRemoveWind(bool dimmed);
  void HideWindWidgets();
  void CreatGrenadeAttackRange();

  void CloseWidgets();
  void FadeOutThen(engine::Action<> opener);

  /// Requests for a new wind; the first is not counted.
  int reCalcWindCount = -1;
  bool IsDisableWind = false;
  bool paused = false;
  /// The holds of `HoldBattle` not yet let go.
  int holders = 0;
  bool s_oldBtn_weaponActive = false;
  engine::Tween m_ctrlDelayCall;
  engine::Tween tweenAniStart;
  engine::Tween tweenDungonSettle;
};
