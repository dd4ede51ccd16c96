/*
 * Shows a paid weapon and holds the activity until the player taps. The weapon's model is asked
 * for through messages on the bus; the tap sends the closing message and hands control to
 * ActivityProgress for the next stage.
 */
#include "game/lobby/activity/activity_reward_panel.h"

#include "engine/message/bus.h"
#include "engine/scene/registration.h"
#include "engine/widget/text.h"
#include "game/data/tables/weapon_rows.h"
#include "game/lobby/activity/activity_progress.h"
#include "game/lobby/shell/game_bg_view.h"
#include "game/ui/kit/language_label.h"

using engine::Bus;

ENGINE_REGISTER(ActivityRewardPanel, OnRewardClick);

void ActivityRewardPanel::Show(const corvane::WeaponDefine& weaponDefine) {
  Object().SetActive(true);
  weaponReward->SetActive(true);
  weaponName->text = Translated(weaponDefine.name);
  Start(ShowWeapon(weaponDefine.srcName));
}

engine::Routine ActivityRewardPanel::ShowWeapon(std::string srcName) {
  constexpr int kMostLooks = 50;
  constexpr float kSecondsBetweenLooks = 0.02f;
  // Waits for the flag for at most 50 looks of 0.02 seconds, about 1 second, and then sends the
  // messages whether or not it was set.
  for (int look = 0; look < kMostLooks && !GameBGView::isAddArsenal_upgradeOver; ++look) {
    co_await engine::Seconds(kSecondsBetweenLooks);
  }
  Bus::Broadcast("OpenWeaponShow");
  Bus::Broadcast("WeaponShop_CreatWeapon", "NewWeaponModel/" + srcName);
}

void ActivityRewardPanel::OnRewardClick() {
  Hide();
  activityProgress->StartNextActivity();
}

void ActivityRewardPanel::Hide() {
  Object().SetActive(false);
  weaponReward->SetActive(false);
  Bus::Broadcast("CloseWeaponShow");
}
