#pragma once

#include "engine/scene/component.h"
#include "game/services/adverts/timed_ad_request.h"

namespace corvane {
struct RewardDatasDefine;
}
namespace engine {
class Text;
}

class LotteryBtnContrl;

/// Sells draws of three or ten cards, which give fragments that the player still lacks.
class LotteryPanelContrl : public engine::Component {
 public:
  enum class LotteryType { None, Lottery_3, Lottery_10 };
  using Rewards = std::vector<const corvane::RewardDatasDefine*>;

  static constexpr int lottery3Gold = 1500;
  static constexpr int lottery10Gold = 5000;
  static constexpr float kAdvertPatience = 3;
  static constexpr std::string_view kRefreshMessage = "REFRESH_LOTTERY_PANEL_INFO";

  static int CardCount(LotteryType type) { return type == LotteryType::Lottery_3 ? 3 : 10; }
  /// The rows whose weapon or equipment still lacks fragments.
  static Rewards GetValidRewardDatas();
  static int GetAllWeight(const Rewards& rows);
  /// Draws by weight, with replacement. Empty when nothing is left to win.
  static Rewards GetRewardsInfo(int count);
  static void ShowNoAdvertTip();

  void OnClickLottery(LotteryType type);
  /// Makes the draw of `curType`.
  void OnClickConfirmPanelGet(bool isAd);
  /// Opens the odds at the button of that draw.
  void OnClickTip(LotteryType type);
  void CloseTip() { goTip->SetActive(false); }
  void OnClickClose();

  LotteryType curType = LotteryType::None;

 private:
  ENGINE_COMPONENT(LotteryPanelContrl, price3, price10, lotteryBtnContrl, goTip, goTipContent, goTipItem, btnTip3,
                   btnTip10, textDollars, textTalents);

  void OnCreate() override;
  void OnFirstFrame() override;
  void RefreshDollarAndTalent();
  void ListOdds();
  int Price() const { return curType == LotteryType::Lottery_3 ? lottery3Gold : lottery10Gold; }

  engine::Ref<engine::Text> price3, price10, textDollars, textTalents;
  engine::Ref<LotteryBtnContrl> lotteryBtnContrl;
  engine::Ref<engine::SceneObject> goTip, goTipContent, goTipItem, btnTip3, btnTip10;
  /// The odds have been listed.
  bool isInit = false;
};

/// Gives a draw of ten cards for an advert, and then counts down to the next.
class LotteryBtnContrl : public engine::Component {
 public:
  void OnClickAd();
  void CanelAdRequset() { AdCor.Cancel(); }

 private:
  ENGINE_COMPONENT(LotteryBtnContrl, lotteryPanelContrl, countDownText, goAdIcon, goLoadoing, goCountDown, interval);

  void OnCreate() override { CheckBtnState(); }
  void OnFrame() override { CheckBtnState(); }
  void OnDestroy() override { CanelAdRequset(); }
  int SecondsLeft() const;
  void CheckBtnState();
  void OnAdComplete();

  engine::Ref<LotteryPanelContrl> lotteryPanelContrl;
  engine::Ref<engine::Text> countDownText;
  engine::Ref<engine::SceneObject> goAdIcon, goLoadoing, goCountDown;
  float interval = 43200;
  corvane::TimedAdRequest AdCor;
};
