/*
 * Puts a title card with an optional effect before the practice panel, until the button swaps one
 * for the other.
 */
#include "game/modes/practice/game_main_panel.h"

#include "engine/render/camera.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/widget/button.h"
#include "engine/widget/canvas.h"

ENGINE_REGISTER(GameMainPanel, OnLogin);

void GameMainPanel::OnCreate() {
  if (const auto canvas = Object().Get<engine::Canvas>()) canvas->SetCamera(engine::Camera::Main());
  if (FX) goFx = FX->Instantiate(&Object());
}

void GameMainPanel::OnFirstFrame() {
  btnLogin->clicked.Add(this, [this] { OnLogin(); });
}

void GameMainPanel::OnLogin() {
  if (practiceMainPanel) practiceMainPanel->SetActive(true);
  Object().Destroy();
}

void GameMainPanel::OnDestroy() {
  // goFx is empty if no effect was set, hence the check.
  if (goFx) goFx->Destroy();
}
