/*
 * Opens a reward box that holds one gold reward, and pays it when its card lands. OnFirstFrame
 * fills Datas and ItemList in matching order, then a chain of timed steps runs: the entrance clip,
 * the opening clip, the card's flight and GetReward. The button to go on appears on a timer of its
 * own, 1.5 seconds after the opening starts. AnimTween holds whichever of the entrance and button
 * delays is current, so that OnClose can cancel it.
 */
#include "game/rewards/reward_box/reward_box_viwe.h"

#include "engine/animation/clip_player.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/render/effects/particles.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/widget/button.h"
#include "game/core/global.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/features/contrast_test.h"
#include "game/data/save/player.h"
#include "game/data/state/ui_manager.h"
#include "game/rewards/reward_box/reward_box_item.h"
#include "game/ui/kit/shop_camera.h"

using engine::Tween;

ENGINE_REGISTER(RewardBoxViwe, OnNextLevel, OnClose);

namespace {

void PlaySound(std::string_view name) { Qel::Sound::SoundManager::Instance().Play(name); }

}  // namespace

// With game mates on, the shares are 35% weapon fragments, 15% mate fragments and 50% level items;
// without them, 40% and 60%. A value of 0.42 therefore gives mate fragments in the first case and
// a level item in the second.
RewardItemType RewardBoxViwe::GetRandomRewardType() {
  const float r = engine::Random::Value();
  if (corvane::ContrastTest::AddGameMate()) {
    if (r < 0.35f) return RewardItemType::WeaponFagments;
    return r < 0.5f ? RewardItemType::MateFragments : RewardItemType::LevelItem;
  }
  return r < 0.4f ? RewardItemType::WeaponFagments : RewardItemType::LevelItem;
}

// Reads an id and a count joined by one '#': "12#3" gives 3 of item 12. Text that is empty, has no
// '#' or more than one, or has a part that does not parse gives back the reward as it was
// constructed.
RewardItemData RewardBoxViwe::GetRewardFromLevelItem(std::string_view itemInfo) {
  RewardItemData reward;
  const auto split = itemInfo.find('#');
  if (itemInfo.empty() || split == std::string_view::npos || itemInfo.find('#', split + 1) != std::string_view::npos) {
    return reward;
  }
  const auto id = engine::ParseInt(itemInfo.substr(0, split));
  const auto count = engine::ParseInt(itemInfo.substr(split + 1));
  // Init takes the count before the id, the reverse of their order in the text.
  if (id && count) reward.Init(RewardItemType::LevelItem, *count, *id);
  return reward;
}

void RewardBoxViwe::Verify() { Anim->Require({"RewardBoxViewAni", "RewardBoxOpenAni"}); }

void RewardBoxViwe::OnFirstFrame() {
  constexpr float kNextDelay = 1.5f;
  ShopCamera::Attach(Object());
  FxAnims.clear();
  BtnAd->SetActive(false);
  BtnLoading->SetActive(false);
  BtnNext->Child("Cn")->SetActive(Global::isCnVersion);
  BtnNext->Child("Label")->SetActive(!Global::isCnVersion);
  Fill();
  // Card and data are paired by index, so Fill must have run; the shorter list sets the limit.
  for (size_t i = 0; i < ItemList.size() && i < Datas.size(); ++i) {
    if (ItemList[i]) ItemList[i]->Get<RewardBoxItem>()->InitData(Datas[i]);
  }
  BtnNext->Get<engine::Button>()->clicked.Add(this, [this] { OnNextLevel(); });
  PlaySound("SE_RESULT_TROPHY");
  BtnNext->SetActive(false);
  const float entrance = Anim->Play("RewardBoxViewAni");
  AnimTween = Tween::Delay(this, entrance, [this] {
    PlayOpenBoxAnim(RewardBoxType::Normal);
    // Reuses AnimTween, whose entrance delay has just run out.
    AnimTween = Tween::Delay(this, kNextDelay, [this] { BtnNext->SetActive(true); });
  });
}

void RewardBoxViwe::Fill() {
  Datas.clear();
  ItemList.clear();
  InitRewardGold(1);
  Box_OpenImg->SetActive(false);
  const auto card = engine::Spawn(kItemPath, Container);
  card->SetLocalScale(1);
  card->SetLocalPosition({});
  // Stays hidden until PlayFlyAnim has placed and scaled it for the flight.
  card->SetActive(false);
  ItemList.push_back(card);
}

void RewardBoxViwe::InitRewardGold(int maxRewardCount) {
  constexpr int kFirstDollarsId = 1000;
  DollarWeightNum.InitData(DollarNum, DollarWei);
  for (int i = 0; i < maxRewardCount; ++i) {
    const float stars = UIManager::GetLuckyDrawDollars();
    RewardItemData& reward = Datas.emplace_back();
    // The product is cut to a whole number: 1.5 times 25 is 37.5 and pays 37. Paying dollars does
    // not use the id.
    reward.Init(RewardItemType::Dollars, static_cast<int>(stars * DollarWeightNum.GetData()), kFirstDollarsId + i);
  }
}

void RewardBoxViwe::PlayOpenBoxAnim(RewardBoxType type) {
  PlaySound("SE_OPEN_BOX");
  // Play returns the clip's length, which delays the flight until the box has opened.
  const float opening = Anim->Play("RewardBoxOpenAni");
  Tween::Delay(this, opening, [this, type] { PlayFlyAnim(type); }).On(&Object());
}

void RewardBoxViwe::PlayFlyAnim(RewardBoxType type) {
  constexpr engine::Vec3 kStartScale{0.4f, 0.4f, 1}, kEndScale{1.8f, 1.8f, 1}, kStart{0, -350, 1};
  constexpr float kGrowSeconds = 0.2f, kFlySeconds = 0.3f, kTurns = 720;
  if (ItemList.empty() || !ItemList.front()) return;
  const auto card = ItemList.front();
  PlaySettleFx();
  card->SetLocalScale(kStartScale);
  card->SetLocalPosition(kStart);
  card->SetActive(true);
  PlaySound("UI_TURN_OUT");
  Tween::Scale(card, kEndScale, kGrowSeconds);
  // 720 degrees make two full turns during the flight. The growth is done after 0.2 of its 0.3
  // seconds, so the card lands at full size.
  Tween::Spin(card, {0, 0, 1}, kTurns, kFlySeconds);
  Tween::MoveLocalY(card, 0, kFlySeconds).Then(this, [this, card, type] {
    // The card is checked again because it may have been destroyed during the flight; the reward
    // is then not paid here.
    if (card && card->Get<RewardBoxItem>()) GetReward(type);
  });
}

void RewardBoxViwe::PlaySettleFx() {
  if (!Fx_Box) return;
  const auto effect = Fx_Box->Instantiate(&Object());
  if (Container) effect->SetSiblingIndex(Container->SiblingIndex());  // Behind the card, whose name it would hide.
  effect->SetLocalPosition({});
  engine::Particles::PlayAll(*effect);
  // Kept so that OnClose can destroy it.
  FxAnims.push_back(effect);
}

void RewardBoxViwe::GetReward(RewardBoxType) {
  // Pays the first entry, the one that belongs to the card that has just landed.
  if (!Datas.empty()) GetWeaponReward(Datas.front());
}

void RewardBoxViwe::GetWeaponReward(const RewardItemData& data) {
  corvane::Player& player = corvane::Player::Instance();
  switch (data.Type) {
    case RewardItemType::Dollars: player.SetDollars(player.Dollars() + data.Count, "weapon reward"); break;
    case RewardItemType::WeaponFagments:
      player.SetFragmentCounts(data.Id, player.GetFragmentCounts(data.Id) + data.Count);
      break;
    case RewardItemType::MateFragments: player.AddEquipmentFragments(data.Id, data.Count); break;
    case RewardItemType::LevelItem: player.AddLevelItem(data.Id, data.Count); break;
    case RewardItemType::None: break;
  }
}

void RewardBoxViwe::OnNextLevel() {
  // The action is emptied before it runs, so a second call cannot run it again. It runs while the
  // panel still exists, since OnClose destroys it.
  if (const auto next = std::exchange(OnNextLevelAction, {})) next();
  OnClose();
}

void RewardBoxViwe::OnClose() {
  // The delayed callbacks use this panel, so the current one is cancelled before the object goes.
  AnimTween.Cancel();
  for (const auto& effect : FxAnims) {
    if (effect) effect->Destroy();
  }
  FxAnims.clear();
  Object().Destroy();
}

void RewardBoxViwe::OnDestroy() {
  // Done here and not in OnClose, so that the weapon shows again even when something else destroys
  // the panel.
  if (curWeapon) curWeapon->SetActive(true);
}
