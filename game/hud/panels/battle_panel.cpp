/*
 * Wires what battle panels share to clicks and messages. A derived Init must fill
 * s_bulletShowClass before a bullet update arrives or Destroy runs, since both dereference it.
 */
#include "game/hud/panels/battle_panel.h"

#include "game/hud/pause/pause_manager.h"

void BattlePanel::Init(engine::Ref<engine::SceneObject> root) {
  using enum Ludra::UIMessageContent;
  UISubController::Init(root);
  OnClick("MenuBtn", PauseManager::QuitGame);
  AddMessage(OpenCancelBtn, [this] { Child("CancelBtn")->SetActive(true); });
  AddMessage(CloseCancelBtn, [this] { Child("CancelBtn")->SetActive(false); });
  AddMessage(UpdateBattleButtle, [this] { s_bulletShowClass->ShowBattleBullets(true); });
}

void BattlePanel::Destroy() {
  UISubController::Destroy();
  s_bulletShowClass->Destroy();
}
