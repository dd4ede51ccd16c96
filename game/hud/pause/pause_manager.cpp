/*
 * Turns a click into a QuitView notification; QuitGame is static, so a panel can bind it without
 * an instance.
 */
#include "game/hud/pause/pause_manager.h"

#include "engine/scene/registration.h"
#include "engine/widget/button.h"
#include "game/core/orrin_facade.h"

ENGINE_REGISTER(PauseManager);

void PauseManager::QuitGame() { QelCore::OrrinFacade::Instance().SendNotification(UMessage::QuitView); }

void PauseManager::OnFirstFrame() { Get<engine::Button>()->clicked.Add(this, QuitGame); }
