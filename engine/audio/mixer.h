#pragma once

#include <vector>

namespace engine {

class Sound;

/// Where sounds end up. Until it is opened, the game plays silently and otherwise behaves just the same.
class Mixer {
 public:
  /// Stays silent when the machine has no sound device.
  static void OpenDevice();
  /// Mixes into memory in place of a device, for `Listen`.
  static void OpenLoopback();
  static void Close();
  /// Whether sounds are heard, by a device or the loopback.
  static bool IsOpen();

  /// The next seconds of the loopback mix, as interleaved stereo samples.
  static std::vector<float> Listen(float seconds);
  /// Holds every sound where it is while the application is minimised or covered, as the clocks are.
  static void FollowApplication();
};

/// One sound being heard, until this is destroyed. Does nothing while the mixer is closed or out of channels.
class Voice {
 public:
  struct Controls {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
  };

  Voice(const Sound& sound, Controls controls, float fromSeconds = 0);
  ~Voice();
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;

  void Apply(Controls controls) const;
  /// Lets go without cutting the sound, whose end the device reaches a little after the engine's clock does.
  void RingOut();

 private:
  bool HasChannel() const;

  unsigned channel = 0;
  int opening = 0;
};

}  // namespace engine
