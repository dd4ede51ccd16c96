/*
 * Keeps one hidden tab bar reachable through a static reference for players without a visible one;
 * for others the component removes itself.
 */
#include "game/lobby/shell/stab_close.h"

#include "engine/scene/registration.h"
#include "game/data/features/contrast_test.h"
#include "game/lobby/shell/ui_book_mark_panel.h"

ENGINE_REGISTER(StabClose);

void StabClose::OnCreate() {
  if (!corvane::ContrastTest::IsNoStab()) return DestroyNow();
  // Removes the older holder's whole object, so that only one hidden bar remains.
  if (single) single->Object().DestroyNow();
  single = this;
}

void StabClose::OnFirstFrame() {
  s_uIBookMarkPanel = Get<UIBookMarkPanel>();
  Object().SetActive(false);
}

void StabClose::OnClickWeapon() {
  if (s_uIBookMarkPanel) s_uIBookMarkPanel->OpenWeaponShop();
}

void StabClose::OnClickMain() {
  if (s_uIBookMarkPanel) s_uIBookMarkPanel->OnClickBtnTargetPractice();
}
