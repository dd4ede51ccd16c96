#pragma once

#include "engine/tween/tween.h"
#include "game/core/local_data/player_proxy.h"
#include "game/core/types/global_types.h"
#include "game/hud/settlement/lobby_result.h"
#include "game/progression/unlocks/unlock_host.h"

namespace engine {
class Button;
class ClipPlayer;
class Text;
}  // namespace engine

class CountdownSettlement;
class GameView;
class UnlockPanel3D;
class UnlockProgressInfo;

/// The older lobby result of a classic level: a win shows the track towards the next weapon milestone, what the level
/// unlocks and the parachute bonus; a loss shows the score. Every way out destroys it.
class WinOrLosePanel : public LobbyResult, public UnlockHost {
 public:
  static constexpr std::string_view kPath = "UnPack/WinOrLosePanel";
  /// Frames of the track's clip for each level.
  static constexpr int kFramesPerLevel = 7;

  void ShowWinOrLose(const Qel::Data::PlayerShootParam& param, engine::Action<> tryMore) override {
    showWinOrLose(param, std::move(tryMore));
  }
  void showWinOrLose(const Qel::Data::PlayerShootParam& param, engine::Action<> tryMore);
  void OnClickReward();
  void SetCurrency() override;
  void SetScrollViewActive(bool able) override;
  void ShowPurchaseTips() {}
  void BackBtnOnClick();
  void enterLevelOnClick();
  void Replay();

  /// The first frame of the track's step for a level, and the frames that it lasts.
  static int CuttingStart(int level);

  /// What a currency reward of the level is worth.
  int DollarsReward() const { return dollarsReward; }
  int DiamondReward() const { return diamondReward; }

 private:
  ENGINE_COMPONENT(WinOrLosePanel, txtScoreFail, replay_Win, CurrentLevelBtn, NextLevelBtn, nextLevelBtnCountDown,
                   winAni, fail_Home, unlockPanel3D, sliderOne, sliderSecond, btnBack, go_curr_EN, go_next_EN,
                   go_countdown_EN, btnReward, settle, diamondTxt, CoinTxt, coveredByWeapons);

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnFrame() override;
  void CoverWithWeapons(bool covered);
  void PlayParachuteAni();
  void SetWeaponUnLock();
  void InitSliderVaule(int level);
  void CurrCuttingAniPlay(int level);
  void ShowUnlockPanel();
  void ShowWinButtons(bool shown);
  engine::Ref<UnlockProgressInfo> SliderFor(int level) const;
  void LevelSwitch(int level);
  static void OnPhysicalVauleNone(int level);
  void Later(float seconds, std::function<void()> call);

  engine::Ref<engine::ClipPlayer> animation, winAni, sliderAnimation;
  engine::Ref<engine::Text> txtScoreFail, diamondTxt, CoinTxt;
  engine::Ref<engine::Button> replay_Win, CurrentLevelBtn, NextLevelBtn, nextLevelBtnCountDown, fail_Home, btnBack,
      btnReward;
  engine::Action<> doJob;
  Qel::Data::PlayerShootParam param_;
  engine::Ref<UnlockPanel3D> unlockPanel3D;
  int MaxLevel = 0, endVaule = 0, currLevel = 0, shownLevel = 0;
  engine::Ref<UnlockProgressInfo> sliderOne, sliderSecond;
  GlobalTypes::RewardedItemType itemType = GlobalTypes::RewardedItemType::WeaponItem;
  int dollarsReward = 0, diamondReward = 0;
  engine::Ref<engine::SceneObject> go_curr_EN, go_next_EN, go_countdown_EN;
  engine::Ref<CountdownSettlement> settle;
  bool isUnlock = false;
  bool won = false;
  engine::Tween sliderTween;
  /// What makes way for the carousel of unlocked weapons, which is seen beneath the panel's widgets.
  std::vector<engine::Ref<engine::SceneObject>> coveredByWeapons;
  bool covered = false;
};
