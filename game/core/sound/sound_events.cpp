/*
 * Passes scene events on to SoundManager, each under a fixed sound name or the name that the event
 * carries. The ENGINE_REGISTER lines list methods by name beside their component, so renaming a
 * method means changing its line as well.
 */
#include "game/core/sound/sound_events.h"

#include "engine/scene/registration.h"
#include "game/core/sound/bg_music.h"
#include "game/core/sound/sound_manager.h"

using Qel::Sound::SoundManager;

ENGINE_REGISTER(AudioPlayer, PlaySoundfxOnce, PlaySoundfxLoop, PlayBGM);

void AudioPlayer::PlaySoundfxOnce(const std::string& audioName) { SoundManager::Instance().Play(audioName); }

// A loop takes one of the seven effect channels and keeps it until it is stopped.
void AudioPlayer::PlaySoundfxLoop(const std::string& audioName) {
  SoundManager::Instance().Play(audioName, Qel::Sound::MuteType::SoundEff, true);
}

void AudioPlayer::PlayBGM() { SoundManager::Instance().PlayBGM(BGMusic::kLobbyMusic); }

ENGINE_REGISTER(OnFillAfterEvent, PlayFillSound, PlayGunOpenSound, PlayGunCloseSound, PlayReloadSound, OnFillComplete);

void OnFillAfterEvent::PlayFillSound() { SoundManager::Instance().Play("wep_insert_bul"); }

void OnFillAfterEvent::PlayGunOpenSound() { SoundManager::Instance().Play("gun_S686_open"); }

void OnFillAfterEvent::PlayGunCloseSound() { SoundManager::Instance().Play("gun_S686_close"); }

void OnFillAfterEvent::PlayReloadSound() { SoundManager::Instance().Play("clip_sidefront"); }
