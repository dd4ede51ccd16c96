#pragma once

#include "game/rewards/lottery/lottery_panel_contrl.h"

namespace engine {
class Button;
}

class LotteryRewardItem;

/// Deals the cards of a draw, offers to double three of them, and lets them be collected.
class UIGetLotteryReward : public engine::Component {
 public:
  /// The cards that `rewards` does not fill are gold.
  void OnInit(LotteryPanelContrl::LotteryType type, const LotteryPanelContrl::Rewards& rewards);
  void OnClickBtnGet3();
  void OnClickBtn3Ad();
  void OnClickBtnGet10();

 private:
  ENGINE_COMPONENT(UIGetLotteryReward, btnLotteryGet3, btnLotteryAd3, adIcon, BtnLoading, goLottery3, goLottery10,
                   goLotteryItem3, goLotteryItem10, lottery3StartPos, lotteryEndPos, cardPosContent, lottery10Content,
                   goLotter3TitleBtn, goLotter10TitleBtn);

  void OnDestroy() override { AdCor.Cancel(); }
  void CreatLotteryRewardItems(const engine::SceneObject& original, int count,
                               const LotteryPanelContrl::Rewards& rewards);
  engine::Routine DealOneOfThree(int index);
  engine::Routine DealOneOfTen(int index);
  engine::Routine CollectThree();
  engine::Routine CollectTen();
  void StackFirstThree();
  engine::Routine FlyAway(float spacing);
  void SetButtonsAnswer(bool answer);
  void SetLoading(bool loading);
  void OnAdComplete();

  engine::Ref<engine::Button> btnLotteryGet3, btnLotteryAd3;
  engine::Ref<engine::SceneObject> adIcon, BtnLoading;
  /// The first child of each is its backdrop.
  engine::Ref<engine::SceneObject> goLottery3, goLottery10;
  engine::Ref<engine::SceneObject> goLotteryItem3, goLotteryItem10, goLotter3TitleBtn, goLotter10TitleBtn;
  engine::Ref<engine::SceneObject> lottery3StartPos, lotteryEndPos, cardPosContent, lottery10Content;
  std::vector<engine::Ref<LotteryRewardItem>> mLotteryRewardItems;
  corvane::TimedAdRequest AdCor;
};
