/*
 * Plays the opening of a treasure box and books what was in it. OpenBox works out the new fragment
 * total without saving it and starts Reveal, which waits for the clip and then takes one of two
 * ways out. Equipment or an unfinished weapon gets the close button, and OnCloseBtnClick saves the
 * fragments and marks the box. A finished weapon goes to CreateWeapon, which saves at once and
 * leaves it to RewardWeaponPanel to close both screens.
 */
#include "game/rewards/treasure/treasure_award_controller.h"

#include <algorithm>

#include "engine/animation/clip_player.h"
#include "engine/base/format.h"
#include "engine/render/sprite.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/widget/image.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/save/player.h"
#include "game/data/state/ui_manager.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/shell/ui_book_mark_panel.h"
#include "game/rewards/treasure/treaseure_manager.h"
#include "game/rewards/weapon_card/reward_weapon_panel.h"
#include "game/ui/cards/card_item.h"

using corvane::Player;

ENGINE_REGISTER(TreasureAwardController, OnCloseBtnClick);

namespace {

constexpr std::string_view kOpenClip = "TreasurePanelAni";

}  // namespace

void TreasureAwardController::Verify() { anim->Require({kOpenClip}); }

// Takes the first row with that gunID and throws when there is none, so OpenBox stops before it
// touches the card.
const corvane::TreasureBoxDefine& TreasureAwardController::GetTreasureBoxData(int gunID) {
  const auto row = std::ranges::find(Tables().TreasureBox, gunID, &corvane::TreasureBoxDefine::gunID);
  if (row == Tables().TreasureBox.end()) throw std::invalid_argument(engine::Format("No treasure holds {0}", gunID));
  return *row;
}

void TreasureAwardController::OpenBox(int gunID, int addFragment, int boxIndex) {
  const Player& player = Player::Instance();
  mGunID = gunID;
  mBoxIndex = boxIndex;
  isEquipment = TreaseureManager::HoldsEquipment(GetTreasureBoxData(gunID));
  const int held = isEquipment ? player.GetEquipmentFragments(gunID) : player.GetFragmentCounts(gunID);
  mCurFragmentNum = held + addFragment;
  if (isEquipment) {
    mMaxFragmentNum = Tables().GetMateEquipmentByID(gunID)->maxFragmentCount;
    mCardItm->InitByEquipmentFragment(gunID, held, addFragment);
  } else {
    mMaxFragmentNum = Tables().GetWeaponByid(gunID)->maxFragmentCount;
    mCardItm->InitByWeaponFragment(gunID, held, addFragment);
  }
  // Boxes count from 1 and the sprite lists from 0; `at` throws when a list is too short.
  boxClose->sprite = boxSp_close.at(boxIndex - 1);
  boxOpen->sprite = boxSp_open.at(boxIndex - 1);
  Qel::Sound::SoundManager::Instance().Play("SE_OPEN_BOX");
  // Uses the count from before the box was opened: with a maximum of 20, 18 + 5 fills the card
  // now, while 20 + 5 finds it full already.
  Start(Reveal(held >= mMaxFragmentNum));
}

engine::Routine TreasureAwardController::Reveal(bool wasFull) {
  constexpr float kPause = 0.3f;
  co_await engine::Seconds(anim->Play(kOpenClip) + kPause);
  boxOpen->Object().SetActive(false);
  // Equipment takes this way even at its maximum, as there is no weapon to hand over.
  if (isEquipment || mCurFragmentNum < mMaxFragmentNum) {
    mCardItm->PlayAddAnimation();
    OnComplete();
  } else if (wasFull) {
    CreateWeapon();  // A card that is already full reports no completion.
  } else {
    mCardItm->PlayAddAnimation({this, [this] { CreateWeapon(); }});
  }
}

void TreasureAwardController::OnComplete() {
  constexpr float kFadeSeconds = 1;
  closeBtn->SetActive(true);
  engine::Tween::Alpha(closeBtn, 1, kFadeSeconds);
}

void TreasureAwardController::CreateWeapon() {
  engine::Spawn("UnPack/ModelShowPanel")->Get<RewardWeaponPanel>()->OnInitDirectWithTreasure(mGunID, &Object());
  Player::Instance().SetWeaponOwn(mGunID);
  // The surplus carries over: 18 held, 5 added and a maximum of 20 leave 3.
  Player::Instance().SetFragmentCounts(mGunID, mCurFragmentNum - mMaxFragmentNum);
  TreaseureManager::MarkBoxOpened(mGunID, mBoxIndex);
}

void TreasureAwardController::OnCloseBtnClick() {
  Player& player = Player::Instance();
  if (isEquipment) {
    // Measured against the save as it is now: a total of 17 with 12 saved adds 5.
    const int gained = mCurFragmentNum - player.GetEquipmentFragments(mGunID);
    player.AddEquipmentFragments(mGunID, gained);
    UIManager::AddGetItem(gained, mGunID, GetItemType::AddMateEquipment);
  } else {
    player.SetFragmentCounts(mGunID, mCurFragmentNum);
    UIManager::AddGetItem(0, mGunID, GetItemType::AddWeaponEquipment);
  }
  TreaseureManager::MarkBoxOpened(mGunID, mBoxIndex);
  Object().Destroy();
  UIBookMarkPanel::Create()->OnClickBtnTargetPractice();
}
