/*
 * Plays sounds through OpenAL, on the machine's device or into memory. The device, its context,
 * the channels (OpenAL sources) and the buffers live in one shared `Output`. A `Voice` takes a
 * channel, attaches the sound's cached buffer and plays it; letting go only marks the channel
 * free, and `TakeChannel` reuses it once it is silent. Closing deletes them all and raises
 * `opening`, by which `HasChannel` tells that a voice's channel is stale.
 */
#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <utility>

#include "engine/audio/sound.h"
#include "engine/base/log.h"
#include "engine/scene/application.h"

namespace engine {
namespace {

constexpr size_t kMostChannels = 64;
constexpr float kLowestPitch = 0.01f;

struct Output {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  bool loopback = false;
  bool held = false;
  /// Counts the openings, so that a voice from an earlier one leaves the new channels alone.
  int opening = 0;
  /// Whether a voice holds each channel.
  std::map<ALuint, bool> channels;
  std::map<std::filesystem::path, ALuint> buffers;
};

// Never destroyed, because voices may outlive any static.
Output& TheOutput() {
  static Output& output = *new Output;
  return output;
}

/// No effects are sent anywhere, and each voice of the context would otherwise keep room for two sends.
bool Open(ALCdevice* device, const ALCint* attributes) {
  Output& output = TheOutput();
  output.device = device;
  output.context = device ? alcCreateContext(device, attributes) : nullptr;
  if (output.context && alcMakeContextCurrent(output.context)) return true;
  Mixer::Close();
  return false;
}

ALuint BufferOf(const Sound& sound) {
  // Sounds of the same file share one buffer. The slot is 0 the first time, and the reference
  // writes the new name straight into the map.
  ALuint& buffer = TheOutput().buffers[sound.File()];
  if (buffer == 0) {
    const std::vector<short> samples = sound.TakeSamples();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), samples.size() * sizeof(short), Sound::kSampleRate);
  }
  return buffer;
}

bool IsSounding(ALuint channel) {
  ALint state = AL_STOPPED;
  alGetSourcei(channel, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

/// 0 when all are busy.
ALuint TakeChannel() {
  auto& channels = TheOutput().channels;
  // A channel let go by `RingOut` is not taken but may still be sounding, and reusing it then
  // would cut its tail.
  for (auto& [channel, taken] : channels) {
    if (taken || IsSounding(channel)) continue;
    taken = true;
    return channel;
  }
  ALuint channel = 0;
  if (channels.size() < kMostChannels) alGenSources(1, &channel);
  if (channel != 0) channels[channel] = true;
  return channel;
}

const FrameTask kFollow(FrameStep::Audio, Mixer::FollowApplication);

}  // namespace

void Mixer::OpenDevice() {
  Close();
  const ALCint noSends[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};
  if (!Open(alcOpenDevice(nullptr), noSends)) LogInfo("There is no sound device, so the game plays silently");
}

void Mixer::OpenLoopback() {
  Close();
  const ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT,
                           ALC_STEREO_SOFT,
                           ALC_FORMAT_TYPE_SOFT,
                           ALC_FLOAT_SOFT,
                           ALC_FREQUENCY,
                           Sound::kSampleRate,
                           ALC_MAX_AUXILIARY_SENDS,
                           0,
                           0};
  TheOutput().loopback = Open(alcLoopbackOpenDeviceSOFT(nullptr), format);
  if (!TheOutput().loopback) LogError("Cannot open the loopback mixer");
}

void Mixer::Close() {
  Output& output = TheOutput();
  if (output.context) {
    // OpenAL refuses to delete a buffer that a source still uses, so the sources go first. Both
    // need the context, which must in turn stop being current before it is destroyed.
    for (const auto& [channel, taken] : output.channels) alDeleteSources(1, &channel);
    for (const auto& [file, buffer] : output.buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(output.context);
  }
  if (output.device) alcCloseDevice(output.device);
  // Resets `held` too, so after a reopening during a pause `FollowApplication` sees a change and
  // pauses the new device.
  output = {.opening = output.opening + 1};
}

bool Mixer::IsOpen() { return TheOutput().context != nullptr; }

std::vector<float> Mixer::Listen(float seconds) {
  const Output& output = TheOutput();
  // Half a second is 22050 frames, or 44100 floats in stereo. They stay zero, so silent, when
  // nothing is rendered.
  const int frames = static_cast<int>(seconds * Sound::kSampleRate);
  std::vector<float> samples(frames * Sound::kChannels);
  if (output.loopback && !output.held) alcRenderSamplesSOFT(output.device, samples.data(), frames);
  return samples;
}

void Mixer::FollowApplication() {
  Output& output = TheOutput();
  const bool hold = Application::IsPaused() || Application::IsModal();
  // `held` is updated before the loopback test, as `Listen` reads it; only a change gets through
  // to the device.
  if (!output.device || std::exchange(output.held, hold) == hold || output.loopback) return;
  hold ? alcDevicePauseSOFT(output.device) : alcDeviceResumeSOFT(output.device);
}

Voice::Voice(const Sound& sound, Controls controls, float fromSeconds) : opening(TheOutput().opening) {
  // An unreadable file has length 0, so it takes no channel and leaves no empty buffer in the
  // cache.
  if (!TheOutput().context || sound.Length() <= 0) return;
  channel = TakeChannel();
  if (channel == 0) return;
  alSourcei(channel, AL_BUFFER, BufferOf(sound));
  alSourcei(channel, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  alSourcef(channel, AL_SEC_OFFSET, fromSeconds);
  Apply(controls);
  alSourcePlay(channel);
}

Voice::~Voice() {
  if (HasChannel()) alSourceStop(channel);
  RingOut();
}

void Voice::Apply(Controls controls) const {
  if (!HasChannel()) return;
  alSourcef(channel, AL_GAIN, std::clamp(controls.volume, 0.0f, 1.0f));
  // OpenAL rejects a pitch of 0 or less.
  alSourcef(channel, AL_PITCH, std::max(controls.pitch, kLowestPitch));
  alSourcei(channel, AL_LOOPING, controls.loop);
}

void Voice::RingOut() {
  // Without the test, a stale number could free another voice's channel, or add one to the map
  // that this context does not have.
  if (HasChannel()) TheOutput().channels[channel] = false;
  channel = 0;
}

bool Voice::HasChannel() const { return channel != 0 && opening == TheOutput().opening; }

}  // namespace engine
