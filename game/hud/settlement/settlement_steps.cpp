/*
 * Works out what a won level pays and runs the two timed steps of a settlement, the counting text
 * and the rewarded advert. The coin functions read the level table and give 0 for a level without
 * a row. The gold buff lives in RewardRandomInfo, where HasGoldBuff only looks and TakeGoldBuff
 * resets it. An Advert belongs to its panel, which has to cancel it on the way out.
 */
#include "game/hud/settlement/settlement_steps.h"

#include <cmath>

#include "engine/base/format.h"
#include "engine/widget/text.h"
#include "game/core/global.h"
#include "game/core/local_data/player_proxy.h"
#include "game/data/tables/data_manager.h"
#include "game/hud/widgets/purchase_tip.h"
#include "game/rewards/draw/reward_random_info.h"
#include "game/services/adverts/ad_types.h"
#include "game/services/analytics/kpt_ext.h"

using Qel::Data::ShootPhase;

namespace settlement {

int BattleLevel() { return Qel::Data::PlayerProxy::Instance().param.choosenFieldID; }

// Stars add up: with 10, 20 and 30 coins, Copper pays 10, Silver 30 and Gold 60.
int StarCoins(int level, ShootPhase phase, bool crownPays) {
  const corvane::LevelDefine* row = Tables().GetLevelByID(level);
  if (!row) return 0;
  switch (phase) {
    case ShootPhase::Copper: return row->coinsStar1;
    case ShootPhase::Silver: return row->coinsStar1 + row->coinsStar2;
    case ShootPhase::Gold: return ThreeStarCoins(level);
    case ShootPhase::Crown: return crownPays ? ThreeStarCoins(level) : 0;
    default: return 0;
  }
}

int ThreeStarCoins(int level) {
  const corvane::LevelDefine* row = Tables().GetLevelByID(level);
  return row ? row->coinsStar1 + row->coinsStar2 + row->coinsStar3 : 0;
}

bool HasGoldBuff(int level) { return RewardRandomInfo::CheckReward(level) == LotteryResults::RewardBuff; }

int TakeGoldBuff(int level) {
  constexpr int kDouble = 2, kTriple = 3;
  if (!HasGoldBuff(level)) return 1;
  // Read before Reset, so the multiplier does not depend on what the reset leaves behind.
  const int item = RewardRandomInfo::GetRewardItemID(level);
  RewardRandomInfo::Reset(level);
  return item == RewardRandomInfo::kDoubleGold ? kDouble : kTriple;
}

engine::Tween Count(engine::Ref<engine::Text> text, int from, int to, float seconds, std::string format) {
  const auto show = [text, format = std::move(format)](float value) {
    text->text = engine::Format(format, static_cast<int>(std::lround(value)));
  };
  // Puts the starting number on screen at once, without waiting for the tween's first step.
  show(static_cast<float>(from));
  return engine::Tween::Value(nullptr, static_cast<float>(from), static_cast<float>(to), seconds, show)
      .On(&text->Object());
}

void Advert::Ask(engine::Owner owner, engine::Ref<engine::SceneObject> wait, std::string_view tag,
                 corvane::RewardedAdType type, std::function<void()> watched) {
  // A second press must not replace the spinner or the callback of the request under way.
  if (IsPending()) return;
  spinner = std::move(wait);
  if (spinner) spinner->SetActive(true);
  // The tag is copied because the caller's view may be gone when the answer comes. The callback
  // also holds `this`, so the Advert must outlive the request or cancel it.
  request.Start(owner, kPatience, [this, tag = std::string(tag), type, watched = std::move(watched)](bool seen) {
    if (spinner) spinner->SetActive(false);
    if (!seen) return Global::TipOfNoEnoughCoin()->TipsOfNoAd();
    corvane::KPTExt::LogRewardedAd(tag, type);
    watched();
  });
}

void Advert::Cancel() {
  request.Cancel();
  // Hides the spinner here instead of relying on the request's callback to do it.
  if (spinner) spinner->SetActive(false);
}

}  // namespace settlement
