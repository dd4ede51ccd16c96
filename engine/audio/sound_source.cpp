/*
 * Runs one main sound and any number of one-shots. `GiveVoice` starts each at its `position`, and
 * `OnLateFrame` has `Advance` pass on the current controls and move `position` by the engine's
 * clock until it reaches the sound's length. A paused main sound keeps its position but has no
 * voice, so it is skipped until `Resume`.
 */
#include "engine/audio/sound_source.h"

#include "engine/routine/time.h"
#include "engine/scene/registration.h"

namespace engine {

ENGINE_REGISTER(SoundSource, Play, Stop);

void SoundSource::Play() {
  main.reset();
  if (!sound || !IsRunning()) return;
  main = std::make_unique<Playback>();
  main->sound = sound;
  main->isMain = true;
  GiveVoice(*main);
}

void SoundSource::PlayOnce(const Asset<Sound>& other, float volumeScale) {
  if (!other || !IsRunning()) return;
  // Built in place, since a `Voice` cannot be copied or moved.
  Playback& playback = oneShots.emplace_back();
  playback.sound = other;
  playback.volumeScale = volumeScale;
  GiveVoice(playback);
}

void SoundSource::Stop() {
  main.reset();
  oneShots.clear();
}

void SoundSource::Pause() {
  if (main) main->voice.reset();
}

void SoundSource::Resume() {
  if (main && !main->voice) GiveVoice(*main);
}

bool SoundSource::IsPlaying() const { return (main && main->voice) || !oneShots.empty(); }

void SoundSource::OnEnable() {
  if (playOnEnable) Play();
}

void SoundSource::OnLateFrame() {
  if (main && main->voice && !Advance(*main)) main.reset();
  oneShots.remove_if([this](Playback& playback) { return !Advance(playback); });
}

Voice::Controls SoundSource::ControlsOf(const Playback& playback) const {
  return {.volume = mute ? 0 : volume * playback.volumeScale, .pitch = pitch, .loop = loop && playback.isMain};
}

void SoundSource::GiveVoice(Playback& playback) const {
  playback.voice.emplace(*playback.sound, ControlsOf(playback), playback.position);
}

bool SoundSource::Advance(Playback& playback) const {
  const Voice::Controls controls = ControlsOf(playback);
  const float length = playback.sound->Length();
  playback.voice->Apply(controls);
  playback.position += Time::UnscaledDelta() * std::max(pitch, 0.0f);
  // At length 2, position 2.1 wraps to 0.1. The test for 0 avoids a NaN.
  if (controls.loop && length > 0) playback.position = std::fmod(playback.position, length);
  if (playback.position < length) return true;
  // Lets the device finish the last samples; destroying the voice alone would stop them.
  playback.voice->RingOut();
  return false;
}

}  // namespace engine
