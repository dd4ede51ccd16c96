/*
 * Runs one lottery card from payment to its last flight. OnInit or InitByOther fills the card and
 * pays at once, so the animations that follow carry no money and can be cut short without loss.
 * Whether reward is null decides between gold and fragments in both Pay and ShowCount. The flights
 * share OnFlyToTargetPos, and doubling pays a second time before its clip starts.
 */
#include "game/rewards/lottery/lottery_reward_item.h"

#include "engine/animation/clip_player.h"
#include "engine/asset/resources.h"
#include "engine/base/format.h"
#include "engine/render/effects/particles.h"
#include "engine/render/sprite.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "engine/tween/tween.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/types/global_types.h"
#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"
#include "game/rewards/draw/draw_widgets.h"

using corvane::Player;
using engine::Tween;
using engine::Vec3;
using Qel::Sound::SoundManager;
using RewardType = GlobalTypes::LotteryRewardType;

ENGINE_REGISTER(LotteryRewardItem, PlayDoubleAnimation);

namespace {

constexpr std::string_view kLandClip = "ShowLotteryCard";
constexpr std::string_view kDoubleClip = "ShowLotteryCardShake";

void ShowSprite(engine::Image& image, engine::Asset<engine::Sprite> sprite) {
  image.sprite = std::move(sprite);
  image.Object().SetActive(true);
}

}  // namespace

void LotteryRewardItem::Verify() { clips->Require({kLandClip, kDoubleClip}); }

// The card keeps a pointer to the row, so the row must outlive it. A weapon row must have its
// weapon in the tables, since the lookup is dereferenced unchecked; LacksFragments has dropped
// rows without one.
void LotteryRewardItem::OnInit(const corvane::RewardDatasDefine& row) {
  reward = &row;
  textName->text = row.Name;
  if (RewardType{row.RewardType} == RewardType::WeaponFragment) {
    ShowSprite(*levelImg, RewardItemRollCtrl::GetLevelImg(*Tables().GetWeaponByid(row.RewardID)));
    ShowSprite(*iconWeapon, WeaponDiagram(row.RewardID));
  } else if (const auto atlas = engine::Resources::Load<engine::Atlas>("SpriteAtlas/MateIcon")) {
    ShowSprite(*iconMate, atlas->GetSprite(row.RewardIcon));
  }
  ShowCount(1);
  // No reason is needed, because reward is set and the gold branch of Pay is not taken.
  Pay({});
}

// Leaves reward null, which is what makes ShowCount and Pay use goldCount. The fragment count is
// hidden together with its parent.
void LotteryRewardItem::InitByOther() {
  textName->text = "Golds";
  iconGold->Object().SetActive(true);
  textGoldCount->Object().SetActive(true);
  textCount->Object().Parent()->SetActive(false);
  ShowCount(1);
  Pay("buy lottery reward");
}

void LotteryRewardItem::Pay(std::string_view goldReason) const {
  Player& player = Player::Instance();
  if (!reward) return player.SetDollars(player.Dollars() + goldCount, goldReason);
  const int id = reward->RewardID;
  if (RewardType{reward->RewardType} == RewardType::MateFragment) {
    player.AddEquipmentFragments(id, reward->RewardCount);
  } else if (RewardType{reward->RewardType} == RewardType::WeaponFragment) {
    const int most = Tables().GetWeaponByid(id)->maxFragmentCount;
    // Capped because one draw can hold the same row several times: with 48 fragments, a maximum of
    // 50 and a reward of 5, the player ends with 50.
    player.SetFragmentCounts(id, engine::Clamp(player.GetFragmentCounts(id) + reward->RewardCount, 0, most));
  }
}

void LotteryRewardItem::ShowCount(int times) {
  (reward ? textCount : textGoldCount)->text = fmt::format("x{}", times * (reward ? reward->RewardCount : goldCount));
}

void LotteryRewardItem::Sparkle() {
  SoundManager::Instance().Play("SE_STAR");
  mParticle->SetActive(true);
  engine::Particles::PlayAll(*mParticle);
}

// Finishes at the sparkle without waiting for the clip to end, so whoever awaits it goes on after
// 0.35 seconds.
engine::Routine LotteryRewardItem::OnShow() {
  constexpr float kSparkleDelay = 0.35f;
  Object().SetActive(true);
  clips->Play(kLandClip);
  co_await engine::Seconds(kSparkleDelay);
  Sparkle();
}

engine::Routine LotteryRewardItem::FlyIn(Vec3 target) {
  constexpr float kSeconds = 0.25f, kWobbleDegrees = 10, kWobbleSeconds = 0.3f;
  Object().SetActive(true);
  SoundManager::Instance().Play("UI_STAGE_INFO");
  // The wobble swings back and forth until it is cancelled after the flight. It can stop at any
  // angle, so the rotation is then reset before the landing clip plays.
  const Tween wobble = Tween::RotateLocal(&Object(), {0, 0, kWobbleDegrees}, kWobbleSeconds).PingPong();
  co_await OnFlyToTargetPos(target, kSeconds, 1);
  wobble.Cancel();
  Object().SetLocalEuler({});
  co_await engine::Seconds(clips->Play(kLandClip));
  Sparkle();
}

engine::Routine LotteryRewardItem::FlyOut(Vec3 target) {
  constexpr float kDegreesPerSecond = -720, kEndScale = 0.2f;
  SoundManager::Instance().Play("SE_OPEN_BOX");
  // The spin and the shrinking are not awaited; they last as long as the flight, which is. With
  // the default totalTime of 0.5 the card turns by -360 degrees, one full turn.
  Tween::Spin(&Object(), engine::kForward, kDegreesPerSecond * totalTime, totalTime);
  Tween::Scale(&Object(), kEndScale, totalTime);
  co_await OnFlyToTargetPos(target, totalTime, -1);
  Object().SetActive(false);
}

engine::Routine LotteryRewardItem::OnFlyToTargetPos(Vec3 target, float seconds, float side) {
  const Vec3 start = Object().Position();
  // A flight of 1000 units with the default multiply of 0.03 gives a lift of 30, which the curve
  // scales along the way.
  const float lift = side * multiply * glm::distance(start, target);
  for (float t = 0; t < 1; t += engine::Time::Delta() / seconds) {
    Object().SetPosition(glm::mix(start, target, t) + engine::kUp * (animationCurve.Evaluate(t) * lift));
    co_await engine::NextFrame();
  }
  // The loop ends once t reaches 1, so its last position falls short of the target and the card is
  // put there exactly.
  Object().SetPosition(target);
}

// The action is stored before the clip starts, because PlayDoubleAnimation calls it.
void LotteryRewardItem::OnAdDouble(engine::Action<> done) {
  doJob = std::move(done);
  Pay("lottery reward");
  clips->Play(kDoubleClip);
}

void LotteryRewardItem::PlayDoubleAnimation() {
  // Twice the single amount, to match the two payments: a gold card goes from x300 to x600.
  ShowCount(2);
  doJob();
}
