/*
 * Lists the attributes a level asks for as pooled rows, and offers the way to the weapon shop or
 * on into the level. OnEnter reads the needs once, and uses the same list for the rows and for the
 * shop link. That link stays in BattleDataSource, where OpenShop picks it up after the panel
 * itself is gone. Both ways onward pass through LeaveLobby, which closes the showcase before it
 * destroys the lobby's root.
 */
#include "game/lobby/entry/popups/pop_tip_gragde_panel.h"

#include "engine/message/bus.h"
#include "engine/render/sprite.h"
#include "engine/scene/registration.h"
#include "engine/widget/text.h"
#include "game/core/global.h"
#include "game/core/scene_name.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/global_data_source.h"
#include "game/lobby/entry/popups/weapon_carousels.h"
#include "game/lobby/shell/game_view.h"
#include "game/progression/shop/weapon_shop_data.h"
#include "game/services/adverts/ad_manager.h"
#include "game/ui/pools/object_pool.h"

using AutoLinkType = WeaponShopData::AutoLinkType;
using PanelState = WeaponShopData::PanelState;

namespace {

constexpr int kPromptText = 60015;
constexpr int kShopText = 60022;
constexpr int kUpgradeText = 60023;

/// Selects the weapon that the link names, and returns the screen on which to go on with it.
PanelState SelectInShop(WeaponShopData& shop, WeaponShopData::AutoLinkData link) {
  constexpr int kHuntingRifles = 2, kHuntingShotguns = 3;
  // Without a link the shop's index and flag keep the values they had.
  if (link.type == AutoLinkType::None) return PanelState::Main;
  const bool isRifle = GlobalDataSource::Instance().WeaponType() == GlobalTypes::WeaponType::Riflt;
  const int list = isRifle ? kHuntingRifles : kHuntingShotguns;
  shop.isAutoSetWeaponIndex = false;
  shop.currentWeaponIndex = link.weaponIndex;
  // Only an OnlyUpgrade link writes the list to weaponType, because the Upgrade state does not say
  // which list is meant. For a rifle, it sets weaponType to 2 and returns Upgrade, while another
  // link returns StateOfList(2) and leaves weaponType alone.
  if (link.type != AutoLinkType::OnlyUpgrade) return WeaponShopData::StateOfList(list);
  shop.weaponType = list;
  return PanelState::Upgrade;
}

/// The popup beneath the tip goes with the lobby, and so cannot put its model away itself.
void LeaveLobby() {
  BattleUI_WeaponShowControll::CloseShowcase();
  if (GameView::root) GameView::root->Destroy();
}

// The link, the flags and the target state are all written before the broadcast, so that a
// listener which reads them finds them complete.
void OpenShop() {
  BattleDataSource& shared = BattleDataSource::Instance();
  shared.gotoWeaponShopState = SelectInShop(shared.GetWeaponShopData(), shared.autoLinkWeaponShopData);
  shared.isMainUIEnter = true;
  shared.weaponNeedUpdate = true;
  LeaveLobby();
  if (engine::Bus::HasListener("OpenWeaponShop")) engine::Bus::Broadcast("OpenWeaponShop");
}

}  // namespace

ENGINE_REGISTER(PopTipGragdePanel, OnEnterWeaponPanel, OnClickNext, OnClosePanel);

void PopTipGragdePanel::OnFirstFrame() {
  promptText->text = Global::GetLanguage(kPromptText);
  OnEnter();
}

void PopTipGragdePanel::OnEnter() {
  BattleDataSource& shared = BattleDataSource::Instance();
  const std::vector<AttributeShowData> needs = shared.WeaponAttributeData();
  UpdateItemData(needs);
  // Has to run before the type is read below, since it is what fills autoLinkWeaponShopData for
  // these needs.
  shared.SetAutoLinkWeaponShopData(GlobalDataSource::Instance().WeaponType(), needs);
  const bool onlyUpgrade = shared.autoLinkWeaponShopData.type == AutoLinkType::OnlyUpgrade;
  upGragdeText->text = Global::GetLanguage(onlyUpgrade ? kUpgradeText : kShopText);
  shared.SetGuideProminent(*m_BtnEnter);
}

// Empties the array before the rows go back, so a second call cannot push the same row twice. It
// also shows the next button again, which UpdateItemData may have hidden for an earlier list.
void PopTipGragdePanel::OnExit() {
  for (const auto& row : std::exchange(weaponChallengeUI_Array, {})) Ludra::ObjectPool::Ensure().Push(row.root);
  m_NextBtn->SetActive(true);
}

void PopTipGragdePanel::UpdateItemData(const std::vector<AttributeShowData>& needs) {
  OnExit();
  const auto icons = GlobalDataSource::Instance().GetAsset(Ludra::PoolType::UI_Game, Ludra::UIAtlas::ItemIcon);
  const auto atlas = GlobalDataSource::Instance().BattleAtlas();
  const WeaponChallengeUI_ItemUI::Marks marks = {atlas->GetSprite("CommonRight"), atlas->GetSprite("EnterYellowIcon"),
                                                 atlas->GetSprite("EnterRedIcon")};
  // One RedWarn among the needs is enough to hide the next button, while YellowWarn leaves it. An
  // empty list makes no rows and keeps the button.
  for (const AttributeShowData& need : needs) {
    weaponChallengeUI_Array.push_back(WeaponChallengeUI_ItemUI::Create("challenge", guadian, need, *icons, marks));
    if (need.state == AttributeWarning::RedWarn) m_NextBtn->SetActive(false);
  }
}

void PopTipGragdePanel::OnClickNext() {
  // Holds a Ref instead of a bare this, because the panel may be gone by the time the advert is
  // over, or go with the lobby's root. Entering the level does not depend on the panel; only the
  // last step does.
  const auto enter = [self = engine::Ref<PopTipGragdePanel>(this)] {
    GlobalDataSource::Instance().EnterLevel(Global::currLevel());
    LeaveLobby();
    if (self) self->Object().SetActive(false);
  };
  corvane::AdManager::instance->TryPlayInterstitialAd({nullptr, enter}, corvane::InterstitialAdType::LEVEL_BEGIN);
}

void PopTipGragdePanel::OnEnterWeaponPanel() {
  // The panel can be destroyed first because GotoWeaponShop is static and its callback, OpenShop,
  // is a free function.
  OnClosePanel();
  GotoWeaponShop();
}

void PopTipGragdePanel::GotoWeaponShop() {
  GlobalDataSource::Instance().AdditiveLoadScene(SceneName::Arsenal_upgrade, {nullptr, OpenShop});
}

void PopTipGragdePanel::OnClosePanel() {
  Qel::Sound::SoundManager::Instance().Play("UI_BUTTON");
  Object().Destroy();
}
