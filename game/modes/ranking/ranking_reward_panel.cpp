/*
 * Pays the prize as soon as OnInit runs and shows one of two views, depending on whether the sum
 * is above zero. The button only announces the new balance and closes the panel.
 */
#include "game/modes/ranking/ranking_reward_panel.h"

#include "engine/message/bus.h"
#include "engine/scene/registration.h"
#include "engine/widget/button.h"
#include "engine/widget/text.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/save/player.h"
#include "game/modes/ranking/ranking_manager.h"
#include "game/modes/ranking/ranking_panel.h"

ENGINE_REGISTER(RankingRewardPanel, OnClickBtnGet);

void RankingRewardPanel::OnInit() {
  Qel::Sound::SoundManager::Instance().Play("UI_TURN_OUT");
  // The payment happens in this call, so each further OnInit would ask for it again.
  rewardGolds = RankingManager::PayRoundPrize();
  hasReward = rewardGolds > 0;
  goReward->SetActive(hasReward);
  goNoReward->SetActive(!hasReward);
  if (hasReward) textReward->text = "x" + std::to_string(rewardGolds);
  engine::Bus::Broadcast(RankMapCtrl::kRefreshMessage);
}

void RankingRewardPanel::OnClickBtnGet() {
  Qel::Sound::PlayClick();
  if (hasReward) engine::Bus::Broadcast(RankingPanel::kCurrencyMessage);
  Object().Destroy();
}
