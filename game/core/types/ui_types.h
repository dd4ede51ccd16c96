#pragma once

namespace Ludra {

/// The panels, and the smaller widgets that panels take from the pool.
enum class UITag {
  BattleNormal,
  BattleTimer,
  BulletItem,
  BulletItemBG,
  ShotBulletItemBG,
  ReplenishBullet,
  FrisbeeUI,
  FrisbeeItem,
  EnterArrow,
  GoldUIItem,
  TextUI,
  HitUIItem,
  DangerArrow,
  AnimalInformationUI,
  Quasimirror,
  HuntTaskUIPanel,
  AnimalHeadIcon,
  AnimalOrganIcon,
  AnimalMainBattle,
  BattleBalancePanel,
  CountDownPanel,
  BattleRewardItem,
  FrisbeeUIChild,
  EnterArrowFrisbee,
  FailReason,
  WeaponMainUIPanel,
  WeaponNameToggle,
  WeaponChooseUIPanel,
  WeaponUpgradeUIPanel,
  WeaponBuyPop,
  WeaponEquipPop,
  CurrencyBuyTipPanel,
  WaitUI,
  /// Has no template, so it can only be closed.
  StorePanel,
  TouchEdgeTipPanel,
};

/// Effects and widgets that are taken from the pool by name.
enum class PrefabTag {
  gun_shengji_shanguang,
  CelebrationsFXCrown,
  CelebrationsFX,
  UpgradeEffect,
  MixedImageAndTextLable = 11,
  Tag,
  ProminentArrow,
  ReceiveFreeRewards,
  ShowLevel_Line,
  ShowLevel_LevelBG,
  StageRewardBoxPanelItem,
  Money,
  Trophy,
  ItemShowIcon,
  BattleItemIcon,
  LevelItemReward,
};

/// What open panels can be told.
enum class UIMessageContent {
  LoadingAssetOver,
  UpdateLoadingProgress,
  OpenTitleUseShow,
  OpenTitleHpShow,
  OpenTitleGoldShow,
  OpenMainButton,
  AutoUpdateMaskBGColor,
  UpdateBattleScore,
  UpdateBattleButtle,
  UpdateBattleButtle2,
  OpenCancelBtn,
  CloseCancelBtn,
  UpdateGoldShow,
  UpdateBattleTimer,
  InitFrisbeeData,
  UpdateFrisbeeData,
  ShowWaveUI,
  AddGoldUI,
  OpenTimerAnimation,
  OpenEndTimerAnimation,
  GunAttributeFlyUI,
  UpdateTimerGoldUI,
  AnimationEventProgress,
  UpdateShowRewardWeaponToArrow,
  ResetShowRewardWeapon,
  OpenWeaponStrength,
  ShowSwitchWeaponBtn,
  UpdateObjectName,
  AddHitUI,
  UpdateShowDANGER,
  AnimalInformationShow,
  SetScopeImage,
  UpdateItemData,
  UpdateHuntTaskData,
  UpdateKillCondition,
  UpdateLevelTimer,
  UpdateAlertTimer,
  UpdateBatteryElectricQuantity,
  ElectricQuantityDepletion,
  WeaponDimBuy,
  WeaponGolBuy,
  WeaponRefresh,
  GotoWeaponShopUp,
  ClickToggle,
  UpdatePanel,
  UpdateMaxLeveBtn,
  UpdateExpenses,
  IntoGame,
  UpdateCoin,
  UpdateFreeAndADText,
  FreeAndADTimerOver,
  CloseCurrentPanel,
  OpenCurrentPanel,
  UpdateWeaponEquipPop_StageReward_Data,
  InitStageRewardPanelMoney,
  CreatStageRewardPanelMoneyAnimation,
  CreatStageRewardPanelMoneyAnimation_BOX,
  TouchEdgeTipPanelShowSet,
  UpdateSlowDownCallback,
  SlowDownDepletion,
  ItemUIOpen_GunClip,
  ItemUIOpen_ScoreBag,
  ItemUIOpen_DoubleGold,
  ItemUIOpen_SlowDown,
  ItemUIOpen_TargetDoubleScore,
  ItemUIOpen_ShotgunFireRange,
  ItemUIOpen_Grenade,
  ItemUIOpen_Pistol,
  ItemUIOpen_Battery,
  Roller_CurrencyRewardUI,
  LevelItemUIQueueOver,
  BuffTimer,
  BuffTimerOver,
};

/// The canvases that panels are shown on, from back to front.
enum class UILayer { Noraml, Overlay, Popup, Tip };

/// Whether a panel is hidden, shown and updated, or shown and held still.
enum class ViewState { Noraml, Play, Pause };

enum class UIAtlas { Commonly, Battle, AnimalIcon, ItemIcon };

enum class PoolType { Normal, UI_permanent, UI_Main, UI_Game };

/// Timers in one group share a time scale.
enum class TimerGroup { Normal, Alert_special, Infrared_Battery, NoScale };

}  // namespace Ludra
