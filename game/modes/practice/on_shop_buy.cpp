/*
 * Shows a bought gun with its name, a sound and an effect, and returns to the main panel on either
 * button. OnInit fills the popup and keeps the panel; OnPurchaseSucc takes the popup down and
 * brings that panel up to date.
 */
#include "game/modes/practice/on_shop_buy.h"

#include "engine/asset/resources.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/widget/button.h"
#include "engine/widget/canvas.h"
#include "engine/widget/text.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/tables/data_manager.h"
#include "game/modes/practice/practice_main_panel.h"
#include "game/modes/practice/weapon_exhibition_data.h"
#include "game/ui/kit/language_label.h"

ENGINE_REGISTER(OnShopBuy, OnPurchaseSucc, PlaySettleFx);

void OnShopBuy::OnInit(engine::Ref<PracticeMainPanel> panel, const corvane::WeaponDefine& weapon) {
  using Type = WeaponExhibitionData::ExhibitionModelType;
  auto& sound = Qel::Sound::SoundManager::Instance();
  if (sound.IsSoundOn()) sound.Play("SE_CLASSIC_RESULT_WIN");
  mainPanel = panel;
  if (const auto canvas = Object().Get<engine::Canvas>(); canvas && panel) canvas->SetCamera(panel->Camera());
  weaponName->text = Translated(weapon.name);
  const auto original =
      engine::Resources::Load<engine::ObjectTemplate>(std::string(PracticeMainPanel::kGunFolder) + weapon.name);
  if (original) {
    const auto place = WeaponExhibitionData::GetModelData(weapon.id, Type::MainPanelBuy);
    // Instantiated without a parent, so OnPurchaseSucc has to destroy the model separately from
    // the popup.
    gunModel = original->Instantiate();
    gunModel->SetPosition(place.postion);
    gunModel->SetLocalEuler(place.rotation);
    gunModel->SetLocalScale(place.scale);
  }
  PlaySettleFx();
}

void OnShopBuy::OnFirstFrame() {
  btnContinue->clicked.Add(this, [this] { OnPurchaseSucc(); });
  btnClose->clicked.Add(this, [this] { OnPurchaseSucc(); });
}

void OnShopBuy::OnPurchaseSucc() {
  if (gunModel) gunModel->Destroy();
  Object().Destroy();
  if (!mainPanel) return;
  mainPanel->SetWeaonShowOrHide(true);
  // Owning the gun opens the next one for sale.
  mainPanel->OnWeaponUpgradeComplete();
  // The next gun must be up for sale before HandleGuide runs, which offers the right arrow only if
  // the gun in use is no longer the upgrade gun. EndGuide comes first because HandleGuide keeps a
  // finger that is already there.
  mainPanel->OnUpgradeComPlete();
  mainPanel->EndGuide();
  mainPanel->HandleGuide();
}
