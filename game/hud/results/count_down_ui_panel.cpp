/*
 * Counts up the gold of a timed level and offers or withholds the ad buttons; UpdateReward counts
 * again with the multiplied amount and its bonus.
 */
#include "game/hud/results/count_down_ui_panel.h"

#include "engine/widget/text.h"
#include "game/core/local_data/player_proxy.h"
#include "game/ui/framework/global_constans.h"

namespace {

const auto kRegistered = Ludra::ControllerType::Of<CountDownUIPanel>(Ludra::UITag::CountDownPanel);

constexpr float kCountSeconds = 1.5f;

}  // namespace

void CountDownUIPanel::OnEnter() {
  constexpr float kBonusDelay = 1.8f;
  ResultPanel::OnEnter();
  SetADButtonActive(Qel::Data::PlayerProxy::Instance().maxlevel() >= Ludra::GlobalConstans::normalLevelADOpen());
  if (!ScoreText) ScoreText.emplace(Find<engine::Text>("GoldPanel/GoldIcon/Text"));
  ScoreText->CountTo(Gold(), kCountSeconds);
  // The first count ends at 1.5 seconds; the bonus starts at 1.8 and ends at 3.3.
  ScoreText->ShowBonus(Gold(), kBonusDelay, kCountSeconds, Child("GoldPanel/ParentPos"));
}

void CountDownUIPanel::UpdateReward(int magnification) {
  ScoreText->CountTo(RewardCounter::WithBonus(Gold() * magnification), kCountSeconds);
}
