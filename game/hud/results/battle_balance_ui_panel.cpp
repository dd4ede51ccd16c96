/*
 * Shows how an untimed level or a hunt ended and what it earned. OnEnter fills in the kill
 * condition's icons and the rewards, lets JudgePanelType choose between stars, crown, medals and
 * failure from the stored shoot phase, and then writes the title and score. Each nonzero reward
 * becomes a RewardIcon on a pooled widget, which counts up to its value and counts again when the
 * base class reports a multiplied payment through UpdateReward. Payment and leaving belong to
 * ResultPanel; only OnAgain goes its own way, paying once and entering the same level again after
 * an interstitial.
 */
#include "game/hud/results/battle_balance_ui_panel.h"

#include "engine/animation/clip_player.h"
#include "engine/base/format.h"
#include "engine/render/sprite.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/battle/records/player_info.h"
#include "game/core/global.h"
#include "game/core/local_data/player_proxy.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/global_data_source.h"
#include "game/data/tables/data_manager.h"
#include "game/hud/conditions/kill_condition_icons.h"
#include "game/hud/panels/pooled_widgets.h"
#include "game/services/analytics/kpt_ext.h"
#include "game/targets/conditions/condition_manager.h"
#include "game/ui/framework/global_constans.h"

using Ludra::GlobalConstans;
using Qel::Data::PlayerProxy;
using Qel::Data::ShootPhase;

namespace {

const auto kRegistered = Ludra::ControllerType::Of<BattleBalanceUIPanel>(Ludra::UITag::BattleBalancePanel);

constexpr float kCountSeconds = 1.5f;

/// In the order in which they are earned, each with the clip that ends on it.
constexpr struct {
  ShootPhase phase;
  std::string_view path, clip;
} kStars[] = {
    {ShootPhase::Copper, "star/Star_A", "BattleBalanceStarAni"},
    {ShootPhase::Silver, "star/Star_C", "BattleBalanceStar2Ani"},
    {ShootPhase::Gold, "star/Star_B", "BattleBalanceStar3Ani"},
};

bool IsGameType(Global::GameType type) { return GlobalDataSource::Instance().gameType == type; }

// Null for an ad-view reward and for an item that the table does not know; RewardIcon then turns
// its image off.
engine::Asset<engine::Sprite> SpriteOf(const Currency& reward) {
  using enum Global::CurrencyType;
  GlobalDataSource& global = GlobalDataSource::Instance();
  if (reward.type == RewardAdView) return nullptr;
  if (reward.type != Item) return global.CommonlyAtlas()->GetSprite(reward.type == Diamond ? "Masonry" : "Money");
  const auto* item = Tables().GetLevelItemByID(reward.itemID);
  return item ? global.GetAsset(Ludra::PoolType::UI_Game, Ludra::UIAtlas::ItemIcon)->GetSprite(item->itemIcon)
              : nullptr;
}

std::string Title(bool failed) {
  constexpr int kLevelCleared = 61001, kHuntCleared = 61002, kFailed = 61003;
  const int level = GlobalDataSource::Instance().CurrentLevelID();
  const int text = failed ? kFailed : IsGameType(Global::GameType::Animal) ? kHuntCleared : kLevelCleared;
  return engine::Format(Global::GetLanguage(text), level);
}

}  // namespace

RewardIcon::RewardIcon(engine::Ref<engine::SceneObject> root, const Currency& reward)
    : RewardCounter(root->Child("num_1")->Get<engine::Text>()), reward(reward) {
  const auto image = root->Get<engine::Image>();
  image->sprite = SpriteOf(reward);
  image->SetEnabled(static_cast<bool>(image->sprite));
}

bool RewardIcon::IsGold() const {
  return reward.type == Global::CurrencyType::Dollar || reward.type == Global::CurrencyType::Diamond;
}

// Gold's bonus starts when the count ends: the count waits 2.5 seconds and takes 1.5, so the bonus
// begins at 4 and takes 1 more.
void RewardIcon::Present(engine::Ref<engine::SceneObject> badgeParent) {
  constexpr float kWaitForStars = 2.5f, kBonusCountSeconds = 1;
  CountTo(reward.value, kCountSeconds, kWaitForStars);
  if (IsGold()) ShowBonus(reward.value, kWaitForStars + kCountSeconds, kBonusCountSeconds, std::move(badgeParent));
}

// The multiplier goes on first and gold's bonus is taken of the product: a reward of 100 tripled
// gives 300, which an item shows as it is and gold passes through WithBonus.
void RewardIcon::UpdateText(int magnification) {
  const int amount = reward.value * magnification;
  CountTo(IsGold() ? WithBonus(amount) : amount, kCountSeconds);
}

void BattleBalanceUIPanel::Init(engine::Ref<engine::SceneObject> root) {
  ResultPanel::Init(root);
  OnClick("Green_Btn", [this] { OnAgain(); });
  OnClick("Yellow_Btn", [this] { OnClosePanel(); });
}

void BattleBalanceUIPanel::OnEnter() {
  constexpr int kTargetText = 60025, kScoreText = 50005;
  ResultPanel::OnEnter();
  InitHeadIcons();
  InitRewardIcons();
  JudgePanelType();
  Find<engine::Text>("Banner/Label")->text = Title(PlayerProxy::Instance().shootParam.phase == ShootPhase::Fail);
  Find<engine::Text>("Target_BG/Score/Text")->text = std::to_string(BattleDataSource::Instance().CurrentScore());
  Find<engine::Text>("Target_BG/TARGET")->text =
      Global::GetLanguage(IsGameType(Global::GameType::Animal) ? kTargetText : kScoreText);
}

// The first condition alone decides: with a location it shows the organ, with None the heads, and
// an empty list leaves both places as they are.
void BattleBalanceUIPanel::InitHeadIcons() {
  const auto conditions = BattleDataSource::Instance().KillConditions();
  if (conditions.empty()) return;
  if (const Location location = conditions.front()->location; location != Location::None) {
    AnimalOrganIconData_UI::Create(Child("Target_BG/AnimalOrganIconPos"), location);
  } else {
    AnimalHeadIconData_UI::CreateAll(Child("Target_BG/AnimalHeadIconPos"));
  }
}

void BattleBalanceUIPanel::InitRewardIcons() {
  for (const Currency& reward : currencies) {
    // Zero rewards get no icon, so a list holding nothing else still shows the Nothing sign.
    if (reward.value == 0) continue;
    const auto icon = PopWidget(Ludra::UITag::BattleRewardItem, Child("Reward_BG/ItemPos"));
    // A deque does not move its elements as it grows at the end, so each icon keeps its address
    // after Present has begun its count.
    rewardIcons.emplace_back(icon, reward).Present(Child("IteamPos"));
  }
  Child("Reward_BG/Nothing")->SetActive(rewardIcons.empty());
}

void BattleBalanceUIPanel::UpdateReward(int magnification) {
  for (RewardIcon& icon : rewardIcons) icon.UpdateText(magnification);
}

void BattleBalanceUIPanel::JudgePanelType() {
  const ShootPhase phase = PlayerProxy::Instance().shootParam.phase;
  const bool hunt = IsGameType(Global::GameType::Animal), common = IsGameType(Global::GameType::Common);
  // A timed or hunting level shows no stars. The hunt is tested first, so curPlayer is read here
  // only outside hunts.
  if (hunt || BattleDataSource::Instance().curPlayer->IsTimed()) {
    SetShown({"star/Star_1", "star/Star_2", "star/Star_3"}, false);
    if (hunt) ShowHuntResult(phase == ShootPhase::Fail);
    return;
  }
  if (phase == ShootPhase::None) return;
  Child("Target_BG/Score")->SetActive(true);
  if (phase == ShootPhase::Fail) {
    if (common) ShowFailure("BattleBalanceStarFailAni");
    return;
  }
  if (phase != ShootPhase::Crown) {
    for (const auto& star : kStars) {
      // Relies on the phases rising from Copper through Silver to Gold. Silver shows Star_A and
      // Star_C, hides Star_B and plays BattleBalanceStar2Ani.
      Child(star.path)->SetActive(star.phase <= phase);
      if (star.phase == phase) p_animation->Play(star.clip);
    }
  } else if (common) {
    Child("Crown")->SetActive(true);
    p_animation->Play("BattleBalanceCrownAni");
  }
  // Reached by stars and crown alike, whereas a failure has returned above and so starts no
  // closing timer.
  SetADButtonActive(PlayerProxy::Instance().maxlevel() >= GlobalConstans::normalLevelADOpen());
}

void BattleBalanceUIPanel::ShowHuntResult(bool failed) {
  Child(failed ? "FailMedals" : "Medals")->SetActive(true);
  if (failed) return ShowFailure("BattleBalanceMedalsFailAni");
  SetADButtonActive(PlayerProxy::Instance().maxlevelAnimal() >= GlobalConstans::animalLevelADOpen());
  p_animation->Play("BattleBalanceMedalsAni");
}

// Swaps the claim buttons for Green_Btn, which plays the level again, and Yellow_Btn, which pays
// and leaves.
void BattleBalanceUIPanel::ShowFailure(std::string_view clip) {
  SetShown({"Banner", "Btn_Next", "CLAIM"}, false);
  SetShown({"FailBanner", "Green_Btn", "Yellow_Btn"}, true);
  p_animation->Play(clip);
}

void BattleBalanceUIPanel::SetShown(std::initializer_list<std::string_view> paths, bool shown) {
  for (std::string_view path : paths) Child(path)->SetActive(shown);
}

void BattleBalanceUIPanel::OnAgain() {
  // Paying first makes a second click, or a click after another button has paid, do nothing.
  if (!Pay(1)) return;
  Close();
  // An interstitial that stays open for long answers twice.
  GlobalDataSource::Instance().ShowInterstitialAd({nullptr, [entered = false](bool shown) mutable {
                                                     if (shown)
                                                       corvane::KPTExt::LogInterstitialAd(
                                                           corvane::InterstitialAdType::LEVEL_END);
                                                     GlobalDataSource& global = GlobalDataSource::Instance();
                                                     // The flag lives in the closure: the first answer
                                                     // enters the level whether or not an ad was shown,
                                                     // and later ones do not enter it again.
                                                     if (!std::exchange(entered, true))
                                                       global.EnterLevel(global.CurrentLevelID());
                                                   }});
}
