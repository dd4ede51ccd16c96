/*
 * Passes clip events on: the three figure events start the same count of 1.27 seconds, and the
 * sound event plays the sound it names.
 */
#include "game/hud/currency/figure_ani_event.h"

#include "engine/scene/registration.h"
#include "game/core/sound/sound_manager.h"

ENGINE_REGISTER(FigureAniEvent, PlayAniAll, PlayAniDollar, PlayAniDiamond, PlaySound);
ENGINE_REGISTER(FigureAniEventNew);

void FigureAniEvent::PlayAniAll() {
  constexpr float kCountSeconds = 1.27f;
  settle->PlayfigureAni(kCountSeconds);
}

void FigureAniEvent::PlaySound(const std::string& sound) { Qel::Sound::SoundManager::Instance().Play(sound); }
