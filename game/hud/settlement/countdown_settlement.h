#pragma once

#include "engine/tween/tween.h"
#include "game/core/local_data/player_proxy.h"
#include "game/hud/currency/figure_ani_event.h"
#include "game/hud/settlement/settlement_steps.h"

namespace engine {
class Button;
class ClipPlayer;
class Image;
class Sprite;
class Text;
}  // namespace engine

class CurrencyAniCtrl;
class LobbyResult;
class ShootView;

/// The older box that counts up dollars and diamonds and pays them once, or four times after an advert. It closes a
/// timed level, and gives the bonuses of the lobby's result panels and of the weapon unlocks.
class CountdownSettlement : public FigureSettlement {
 public:
  static constexpr int kAdvertMultiple = 4;

  /// What a timed level collected, with the gold mate's and the talent's share.
  void OnSettleCurrency(const Qel::Data::PlayerShootParam& param);
  /// Amounts that an unlock panel gives; `unlockPanel3D` is destroyed when they have been taken.
  void OnSettleRewardCurrency(int dollars, int diamonds, engine::Ref<engine::Component> unlockPanel);
  void OnSettleReward_Currency(int dollars, int diamonds, engine::Ref<engine::Component> unlockPanel3D);
  void ThreeStarCurrency(int level);

  /// Starts the count, which the clip's event times.
  void PalyEnterAni();
  void PlayfigureAni(float length) override;
  void ReceiveCurrency();
  void ReceiveDoubleCurrency();
  void OnDouble(bool isWinPanel);
  /// Pays `multiple` times the amounts.
  void SetCurrency(int multiple);
  void OnReceiveComplete();
  void PlayDoubleAni();

  int Dollars() const { return dollars; }
  int Diamonds() const { return diamonds; }

  engine::Ref<ShootView> view;
  engine::Ref<engine::SceneObject> parents;
  engine::Ref<engine::SceneObject> rectTrans;
  bool isReward = false;
  bool isWinPanel = false;

 private:
  ENGINE_COMPONENT(CountdownSettlement, dollarText, diamondText, clickToReceive, doubleReward, rectTrans, ani, parents,
                   Box, rewardLoading, cn_Get, en_Get, cn_GetDouble, en_GetDouble, doubleTips, buff_1_New, buff_2_New,
                   buff_4_New, winOrLose, battleResultPanel, btn_img, img_new, currencyAniCtrl);

  void Verify() override;
  void OnCreate() override;
  void OnDestroy() override;
  void ShowButtons(bool shown);
  void StopTakingClicks();
  void ShowBanner(const engine::Asset<engine::Sprite>& figure, float speed, std::function<void()> then);
  engine::Ref<LobbyResult> Owner() const;

  engine::Ref<engine::Text> dollarText, diamondText;
  engine::Ref<engine::Button> clickToReceive, doubleReward;
  int dollars = 0, diamonds = 0;
  engine::Ref<engine::ClipPlayer> ani;
  engine::Ref<engine::Image> Box;
  engine::Ref<engine::SceneObject> rewardLoading;
  engine::Ref<engine::SceneObject> cn_Get, en_Get, cn_GetDouble, en_GetDouble;
  engine::Ref<engine::Component> unlockPanel3D;
  engine::Ref<engine::Image> doubleTips;
  engine::Asset<engine::Sprite> buff_1_New, buff_2_New, buff_4_New;
  /// The lobby panel that holds it, if any: the win-or-lose panel or the one with the reward path.
  engine::Ref<LobbyResult> winOrLose, battleResultPanel;
  engine::Ref<engine::Image> btn_img;
  engine::Asset<engine::Sprite> img_new;
  engine::Ref<CurrencyAniCtrl> currencyAniCtrl;
  engine::Tween tween_1, tween_2;
  settlement::Advert advert;
  bool paid = false;
};
