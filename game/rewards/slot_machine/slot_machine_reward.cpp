/*
 * Pays the rewards of a draw, then plays them out as cards until the player dismisses the panel.
 * OnShow takes the list, and InitItem spawns hidden cards, pays at once and starts the timers that
 * pop the cards, end the effects and let the button answer. Because payment comes before the
 * animation, destroying the panel early loses no reward. CancelTween stops the card timers and the
 * button timer together, and runs again on destruction.
 */
#include "game/rewards/slot_machine/slot_machine_reward.h"

#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/widget/button.h"
#include "engine/widget/rect_transform.h"
#include "game/core/global.h"
#include "game/core/types/ui_get_item.h"
#include "game/data/save/player.h"
#include "game/data/state/ui_manager.h"
#include "game/data/tables/data_manager.h"
#include "game/rewards/reward_box/reward_box_item.h"
#include "game/rewards/weapon_card/reward_weapon_panel.h"
#include "game/ui/kit/shop_camera.h"

using corvane::Player;
using engine::Tween;

namespace {

constexpr float kCardXs[] = {-180, 0, 180};
constexpr float kCardY = 50, kCardLandY = -120, kCardScale = 1.2f, kPictureScale = 0.62f;
// Cards start at 0, 0.4 and 0.8 seconds and need two steps of 0.1, so the last one settles at 1.0,
// before the button answers at 1.6.
constexpr float kCardsApart = 0.4f, kCardStep = 0.1f;
constexpr float kRightFxDelay = 1, kAnswerAfter = 1.6f;

}  // namespace

ENGINE_REGISTER(SlotMachineReward, OnGetClick);

void SlotMachineReward::OnFirstFrame() {
  BtnGet->clicked.Add(this, [this] {
    // A click that comes too early is dropped, not remembered.
    if (answers) OnGetClick();
  });
}

void SlotMachineReward::OnShow(std::vector<RewardItemData> datas) {
  ShopCamera::Attach(Object());
  Datas = std::move(datas);
  BtnGet->Object().ChildAt(0)->SetActive(Global::isCnVersion);
  BtnGet->Object().ChildAt(1)->SetActive(!Global::isCnVersion);
  InitItem();
}

void SlotMachineReward::InitItem() {
  for (const float x : kCardXs) {
    const auto card = engine::Spawn(kCard);
    if (!card->Children().empty() && !card->ChildAt(0)->Children().empty()) {
      card->ChildAt(0)->ChildAt(0)->SetLocalScale(kPictureScale);
    }
    card->SetParent(Container, engine::Keep::LocalPose);
    card->SetLocalScale({kCardScale, kCardScale, 1});
    // With the pivot on the bottom edge, the squash in PopCard presses the card down onto that
    // edge instead of shrinking it around its middle.
    if (const auto rect = card->Get<engine::RectTransform>()) rect->SetPivot({0.5f, 0});
    card->SetLocalPosition({x, kCardY, 0});
    card->SetActive(false);
    ItemList.push_back(card);
  }
  // With fewer rewards than cards, the spare cards still pop but get no data. With more, the rest
  // are paid without a card.
  for (int i = 0; i < kCards && i < std::ssize(Datas); ++i) ItemList[i]->Get<RewardBoxItem>()->InitData(Datas[i]);
  Pay();
  for (int i = 0; i < kCards; ++i) {
    cardTweens.push_back(Tween::Delay(this, kCardsApart * static_cast<float>(i), [this, i] { PopCard(i); }));
  }
  PlaySettleFx();
  TweenHandle = Tween::Delay(this, kAnswerAfter, [this] {
    answers = true;
    OfferCompletedWeapon();
    DestroyEffect();
  });
}

void SlotMachineReward::Pay() {
  Player& player = Player::Instance();
  for (const RewardItemData& data : Datas) {
    switch (data.Type) {
      case RewardItemType::WeaponFagments: {
        // The total is read afresh for each reward, so two cards of one weapon add up. With 14
        // fragments saved and 20 needed, a card of 5 gives 19 and a following 3 gives 22, which
        // completes the weapon on the second card.
        const int total = player.GetFragmentCounts(data.Id) + data.Count;
        player.SetFragmentCounts(data.Id, total);
        UIManager::AddGetItem(data.Count, data.Id, GetItemType::AddWeaponEquipment);
        const auto* weapon = Tables().GetWeaponByid(data.Id);
        if (!weapon || total < weapon->maxFragmentCount) break;
        if (player.IsWeaponInactive(data.Id)) player.SetWeaponInStock(data.Id);
        // Further cards of a weapon that is already complete pass the test above again, so the
        // list takes each id once.
        if (std::ranges::count(MaxRewardWeapon, data.Id) == 0) MaxRewardWeapon.push_back(data.Id);
        break;
      }
      case RewardItemType::MateFragments:
        player.AddEquipmentFragments(data.Id, data.Count);
        UIManager::AddGetItem(data.Count, data.Id, GetItemType::AddMateEquipment);
        break;
      case RewardItemType::LevelItem:
        player.AddLevelItem(data.Id, data.Count);
        UIManager::AddGetItem(data.Count, data.Id, GetItemType::AddLevelItem);
        break;
      case RewardItemType::Dollars: player.SetDollars(player.Dollars() + data.Count, "slot machine reward"); break;
      case RewardItemType::None: break;
    }
  }
}

void SlotMachineReward::PopCard(int index) {
  const auto card = ItemList[index];
  if (!card) return;
  // The card drops while it is squashed from a height of 1.2 to 1, then stretches back. The
  // fragment display updates only after that.
  card->SetActive(true);
  cardTweens.push_back(Tween::MoveLocalY(card, kCardLandY, kCardStep));
  cardTweens.push_back(Tween::Scale(card, {kCardScale, 1, 1}, kCardStep).Then(this, [this, card, index] {
    cardTweens.push_back(Tween::Scale(card, {kCardScale, kCardScale, 1}, kCardStep).Then(this, [this, card, index] {
      if (!card || index >= std::ssize(Datas)) return;
      const RewardItemData& data = Datas[index];
      const bool fragments = data.Type == RewardItemType::WeaponFagments || data.Type == RewardItemType::MateFragments;
      if (fragments) card->Get<RewardBoxItem>()->UpdateWeaponData(GetAppendCount(index, data.Id));
    }));
  }));
}

int SlotMachineReward::GetAppendCount(int index, int id) const {
  int sum = 0;
  for (int i = 0; i < index && i < std::ssize(Datas); ++i) {
    // An id is unique only within its type, so both must match. For cards of 5, 4 and 3 fragments
    // of one weapon, the third gets 9.
    if (Datas[i].Id == id && Datas[i].Type == Datas[index].Type) sum += Datas[i].Count;
  }
  return sum;
}

void SlotMachineReward::PlaySettleFx() {
  if (!goFx) return;
  go_fx_left = goFx->Instantiate(&Object());
  go_fx_right = goFx->Instantiate(&Object());
  // Both copies start in the template's pose, so the right one is mirrored by negating its x and
  // its turn about y: an x of -300 becomes 300.
  const engine::Vec3 left = go_fx_right->LocalPosition();
  go_fx_right->SetLocalPosition({-left.x, left.y, left.z});
  const engine::Vec3 turn = go_fx_right->LocalEuler();
  go_fx_right->SetLocalEuler({turn.x, -turn.y, turn.z});
  go_fx_right->SetActive(false);
  cardTweens.push_back(Tween::Delay(this, kRightFxDelay, [this] {
    if (go_fx_right) go_fx_right->SetActive(true);
  }));
}

void SlotMachineReward::OfferCompletedWeapon() {
  if (MaxRewardWeapon.empty()) return;
  const int weaponId = MaxRewardWeapon.front();
  MaxRewardWeapon.erase(MaxRewardWeapon.begin());
  const auto* weapon = Tables().GetWeaponByid(weaponId);
  // Dollars from this same draw are already in the save and count towards the price. Only the
  // first completed weapon is considered: if it is too dear, the next one is not tried.
  if (!weapon || Player::Instance().Dollars() < weapon->price) return;
  engine::Spawn(kWeaponPanel)->Get<RewardWeaponPanel>()->OnInit(weaponId, nullptr);
}

void SlotMachineReward::DestroyEffect() {
  if (go_fx_left) go_fx_left->Destroy();
  if (go_fx_right) go_fx_right->Destroy();
}

void SlotMachineReward::CancelTween() {
  for (const auto& tween : cardTweens) tween.Cancel();
  cardTweens.clear();
  TweenHandle.Cancel();
}

void SlotMachineReward::OnGetClick() {
  DestroyEffect();
  CancelTween();
  Object().Destroy();
}
