/*
 * Plays clips on a fixed set of channels, each a sound source with a volume fade of its own. The
 * play calls choose a channel and go through `PlayOn`, which starts the fade that `OnFrame` then
 * carries on. In a mask, bit i stands for channel i, so mask 5 means channels 0 and 2.
 */
#include "game/core/sound/sound_engine.h"

#include <bit>

#include "engine/base/format.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"

namespace Qel::Sound {
namespace {

bool InMask(int channel, int mask) { return (mask >> channel & 1) != 0; }

}  // namespace

ENGINE_REGISTER(SoundEngine);

bool SoundEngine::Channel::Holds(std::string_view soundName) const {
  return source->sound && engine::EqualsIgnoringCase(source->sound->name, soundName);
}

void SoundEngine::OnAwake() {
  // The other methods use these sources without a check, so none may be called before this has
  // run.
  for (Channel& channel : channels) channel.source = Object().Add<engine::SoundSource>();
  AttachToGlobal();
  if (const auto camera = engine::Scenes::FindTagged("MainCamera")) Object().SetPosition(camera->Position());
}

void SoundEngine::OnFrame() {
  for (const Channel& channel : channels) {
    engine::SoundSource& source = *channel.source;
    if (!source.IsPlaying()) continue;
    const float elapsed = engine::Time::Now() - channel.transitionStart;
    // A fade without length counts as complete, which also avoids dividing by zero.
    const float progress = channel.transitionTime > 0 ? elapsed / channel.transitionTime : 1;
    source.volume = engine::Lerp(channel.oldVolume, channel.newVolume, progress);
    // A fade to silence ends by stopping the source, so `FirstIdle` can hand out the channel
    // again.
    if (channel.newVolume <= 0 && source.volume <= 0) source.Stop();
  }
}

int SoundEngine::FirstIdle(int mask) const {
  for (int i = 0; i < AUDIO_SOURCE_MAX_COUNT; ++i) {
    if (InMask(i, mask) && !Source(i).IsPlaying()) return i;
  }
  return kNoChannel;
}

int SoundEngine::PlayOn(int i, Clip c, bool loop, float volume, float fadeSeconds) {
  // With no free channel the clip is not played, and the caller gets `kNoChannel` back.
  if (i == kNoChannel) return i;
  engine::SoundSource& source = *channels[i].source;
  source.sound = std::move(c);
  source.loop = loop;
  SetVolume(i, volume, fadeSeconds);
  source.Play();
  return i;
}

int SoundEngine::PlayClip(Clip c, bool loop, float time) {
  return PlayOn(FirstIdle(kAllChannels), std::move(c), loop, 1, time);
}

int SoundEngine::PlayClip(Clip c, int mask, bool loop, float volumn) {
  return PlayOn(FirstIdle(mask), std::move(c), loop, volumn, 0);
}

// Takes the lowest channel in the mask even if it is busy, replacing its clip: mask 6 gives
// channel 1. A mask without a known channel is caught first, since `countr_zero` of 0 would give
// an index past the channels.
int SoundEngine::PlayClipForce(Clip c, int mask, bool loop, float volumn) {
  const unsigned known = mask & kAllChannels;
  return PlayOn(known == 0 ? kNoChannel : std::countr_zero(known), std::move(c), loop, volumn, 0);
}

bool SoundEngine::IsPlaying(std::string_view soundName, int mask) const {
  for (int i = 0; i < AUDIO_SOURCE_MAX_COUNT; ++i) {
    if (InMask(i, mask) && Source(i).IsPlaying() && channels[i].Holds(soundName)) return true;
  }
  return false;
}

void SoundEngine::SetVolume(int i, float newVol, float time) {
  Channel& channel = channels.at(i);
  if (time <= 0) channel.source->volume = newVol;
  // A fade starts from the source's present volume, so one begun halfway through another carries
  // on without a jump.
  channel.oldVolume = channel.source->volume;
  channel.newVolume = newVol;
  channel.transitionStart = engine::Time::Now();
  channel.transitionTime = time;
}

void SoundEngine::SetVolume(const Clip& c, float newVol, float time) {
  for (int i = 0; i < AUDIO_SOURCE_MAX_COUNT; ++i) {
    // Every channel that holds the clip is changed, whether it is playing or not.
    if (Source(i).sound == c) SetVolume(i, newVol, time);
  }
}

void SoundEngine::StopClip(const Clip& c) {
  for (const Channel& channel : channels) {
    if (channel.source->sound == c) channel.source->Stop();
  }
}

void SoundEngine::Stop(std::string_view clipName) {
  for (const Channel& channel : channels) {
    if (channel.Holds(clipName)) channel.source->Stop();
  }
}

void SoundEngine::StopChannel(int i) {
  if (i >= 0 && i < AUDIO_SOURCE_MAX_COUNT) channels[i].source->Stop();
}

// Mask 1 spares channel 0 alone, and mask 0 stops them all.
void SoundEngine::StopAllExcept(int mask) {
  for (int i = 0; i < AUDIO_SOURCE_MAX_COUNT; ++i) {
    if (!InMask(i, mask)) StopChannel(i);
  }
}

}  // namespace Qel::Sound
