/*
 * Adapts the shared pre-level panel for play without level items, mainly through its own texts,
 * layout and weapon picture. The base class calls these overrides while it fills the panel, and
 * has set mDisplayEnterPop by the time Play is tapped, which decides between the warning and
 * entering at once.
 */
#include "game/lobby/entry/enter_view_panel.h"

#include "engine/base/format.h"
#include "engine/render/sprite.h"
#include "engine/scene/registration.h"
#include "engine/widget/button.h"
#include "engine/widget/image.h"
#include "engine/widget/rect_transform.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/shell/game_view.h"
#include "game/lobby/stamina/physical_contrl.h"

namespace {

constexpr int kShotgunWeapon = 2, kRifleWeapon = 0;

struct Layout {
  engine::Vec2 panel, play;
};
constexpr Layout kWithRecommand{{554, 826}, {0, -360}};
constexpr Layout kWithoutRecommand{{554, 626}, {0, -180}};

}  // namespace

ENGINE_REGISTER(EnterViewPanel, OnClickEnter, CloseSelf, OnClickAd, OnClickShortfall);

// A need of 30 reads "+30", in red when the weapon falls short and in green otherwise.
std::string EnterViewPanel::RecommandText(int need, bool falls_short) const {
  return engine::Format(falls_short ? "<color=#ff0309>+{0}</color>" : "<color=#16F317>+{0}</color>", need);
}

void EnterViewPanel::ShowRecommandLayout(bool shown) {
  // Hiding the recommendation makes the panel 200 units shorter, so Play moves up by 180 to stay
  // inside it.
  const Layout& layout = shown ? kWithRecommand : kWithoutRecommand;
  bg->SetSize(layout.panel);
  engine::RectTransform::Of(btnPlay->Object()).SetAnchoredPosition(layout.play);
}

void EnterViewPanel::ShowWeaponType(const StageWrapperData& stage) {
  // A stage without challenge data gets the gatlin picture; a weapon that is neither shotgun nor
  // rifle keeps the picture already set.
  if (!stage.challengeData) {
    weaponType->sprite = gatlin;
  } else if (const auto* level = Tables().GetLevelByID(stage.challengeData->ID)) {
    if (level->fittedWeapon == kShotgunWeapon) weaponType->sprite = sprayer;
    if (level->fittedWeapon == kRifleWeapon) weaponType->sprite = commonWeapon;
  }
  weaponType->SetNativeSize();
}

void EnterViewPanel::OnClickEnter() {
  Qel::Sound::SoundManager::Instance().Play("UI_BUTTON");
  // Gone by the next frame, so that an impatient second tap starts nothing.
  Object().Destroy();
  mDisplayEnterPop ? WarnOfShortfall() : NoPopEnterLevel();
}

void EnterViewPanel::OnEnterLevel() {
  if (!PhysicalContrl::AdmitsOrOffersRefill()) return Object().Destroy();
  GameView::IsOpenWindEnter = false;
  mLoadWoker(mWrapperData);
}
