// The awards of a won cell, and the box of a beaten boss.
#include <utility>

#include "engine/scene/object_template.h"
#include "engine/widget/button.h"
#include "game/core/core.h"
#include "game/core/game.h"
#include "game/core/loading/res_loader_mgr.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"
#include "game/modes/dungeon/dungon_boss_award_item_ctrl.h"
#include "game/modes/dungeon/dungon_cell_controller.h"
#include "game/modes/dungeon/dungon_controller.h"
#include "game/modes/dungeon/dungon_level_awards.h"
#include "game/ui/animation/ui_currency_text_change.h"
#include "game/ui/animation/ui_fly_currency.h"

using corvane::Player;

// An unknown level gives an empty list, for which FlyAward flies nothing.
std::vector<DungonLevelAward> DungonController::ParseLevelAward(int levelID) {
  const auto* level = Tables().GetLevelByID(levelID);
  return level ? dungon::LevelAwards(*level) : std::vector<DungonLevelAward>{};
}

// Flies to the counter's first child if it has one, otherwise to the counter itself. The amount is
// the new total and not the gain. The counter is tested again on landing, as it may be gone by
// then.
void DungonController::FlyTo(engine::Ref<UIFlyCurrency> fly, engine::Ref<UICurrencyTextChange> counter, int amount) {
  if (!fly || !counter) return;
  const engine::Vec3 to =
      counter->Object().ChildCount() > 0 ? counter->Object().ChildAt(0)->Position() : counter->Object().Position();
  fly->FlyCurrency(to, {this, [counter, amount] {
                          if (counter) counter->RefreshCurrencyWithAnim(amount);
                        }});
}

// Pays nothing: the save is taken to hold the awards already, so the counter is first set back and
// then runs up. With 500 dollars saved and an award of 120 it shows 380 and ends at 500. The cell
// must not be null.
void DungonController::FlyAward(const std::vector<DungonLevelAward>& awards, engine::Ref<DungonCellController> cell) {
  using Reward = GlobalTypes::DungonRewardType;
  const Player& save = Player::Instance();
  if (cell->flyCanvas) cell->flyCanvas->SetActive(true);
  for (const DungonLevelAward& award : awards) {
    if (award.awardID != 0) continue;
    if (Reward{award.awardType} == Reward::Gold) {
      textGolds->RefreshCurrency(save.Dollars() - award.awardCount);
      FlyTo(cell->flyGold, textGolds, save.Dollars());
    } else if (Reward{award.awardType} == Reward::TalentPoint) {
      textTalentPoint->RefreshCurrency(save.GetTalentPoint() - award.awardCount);
      FlyTo(cell->flyPoint, textTalentPoint, save.GetTalentPoint());
    }
  }
}

// Needs bossAward to be set, or the box opens without cards. The button is switched on again
// because an earlier box leaves it off.
void DungonController::OpenBoxCanvas() {
  bossAwardList.clear();
  boxCanvas->SetActive(true);
  openAwardBoxBtn->interactable = true;
  if (!bossAwardPrefab) bossAwardPrefab = QelCore::Core::ResLoader->Load("Prefabs/UI/DungonBossAwardItem");
  if (!bossAwardPrefab || !bossAward) return;
  const Player& save = Player::Instance();
  const auto card = [this] {
    const auto item = bossAwardPrefab->Instantiate(awardParent);
    item->SetActive(true);
    const auto controller = item->Get<DungonBossAwardItemCtrl>();
    bossAwardList.push_back(controller);
    return controller;
  };
  // Points and gold get a card whatever their amount, the two kinds of fragments just when their
  // id is above 0.
  card()->InitPointData(bossAward->talentNum);
  card()->InitGoldData(bossAward->gold);
  if (bossAward->weaponFragmentID > 0) {
    card()->InitWeaponData(bossAward->weaponFragmentID, save.GetFragmentCounts(bossAward->weaponFragmentID),
                           bossAward->weaponFragmentCount);
  }
  if (bossAward->equipFragmentID > 0) {
    card()->InitFragmentData(bossAward->equipFragmentID, save.GetEquipmentFragments(bossAward->equipFragmentID),
                             bossAward->equipFragmentCount);
  }
}

// Pays the award into the save at once; the cards' vanishing and the flying currency follow as
// show.
void DungonController::OnPressOpenBoxBtn() {
  constexpr float kVanishSeconds = 0.5f;
  if (!bossAward || !openAwardBoxBtn->interactable) return;
  openAwardBoxBtn->interactable = false;
  Player& save = Player::Instance();
  // Emptying the member together with the switched-off button keeps a second press from paying
  // again.
  const BossAward award = *std::exchange(bossAward, std::nullopt);
  save.SetDollars(save.Dollars() + award.gold, "dungon open box");
  save.SetTalentPoint(save.GetTalentPoint() + award.talentNum);
  // When this answers true, the weapon also gets an item in the gun row.
  if (DungonManager::AddWeaponFragment(award.weaponFragmentID, award.weaponFragmentCount)) {
    AddOwnGun(award.weaponFragmentID);
  }
  if (award.equipFragmentID > 0) save.AddEquipmentFragments(award.equipFragmentID, award.equipFragmentCount);
  for (const auto& card : bossAwardList) {
    if (card) card->DisapearEffect();
  }
  // Gives the cards half a second for their effect. The save is already written, so leaving the
  // screen in this time costs no award.
  cor1 = corvane::Game::DelayedCall(this, [this] { AfterBossAwardDisapear(); }, kVanishSeconds);
}

void DungonController::AfterBossAwardDisapear() {
  constexpr float kPassPanelDelay = 1;
  // Runs backwards so that removing a child cannot shift the ones still to come.
  for (int i = awardParent->ChildCount() - 1; i >= 0; --i) awardParent->ChildAt(i)->Destroy();
  bossAwardList.clear();
  boxCanvas->SetActive(false);
  openAwardBoxBtn->interactable = false;
  // The beaten boss may now be the one that the map is placed by.
  CaculateStandIndexPos();
  flyCanvas->SetActive(true);
  const Player& save = Player::Instance();
  FlyTo(flyGold, textGolds, save.Dollars());
  FlyTo(flyPoint, textTalentPoint, save.GetTalentPoint());
  if (!DungonManager::Instance().IsPassFinalBoss()) return;
  // The flying currency gets a second before the pass panel opens. OnDestroy stops this call
  // through cor2.
  cor2 = corvane::Game::DelayedCall(
      this,
      [this] {
        flyCanvas->SetActive(false);
        ShowPassPanel();
      },
      kPassPanelDelay);
}

void DungonController::OnPressCloseBoxBtn() {
  Qel::Sound::PlayClick();
  for (int i = awardParent->ChildCount() - 1; i >= 0; --i) awardParent->ChildAt(i)->Destroy();
  bossAwardList.clear();
  // The award is dropped here and nothing is written to the save; paying is left to
  // OnPressOpenBoxBtn.
  bossAward.reset();
  boxCanvas->SetActive(false);
  openAwardBoxBtn->interactable = true;
}
