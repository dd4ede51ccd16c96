#pragma once

#include <filesystem>
#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace pack {

/// Stereo samples at the game's rate.
class Track {
 public:
  /// Both take the samples as bare 32-bit floats.
  static Track FromRaw(std::string_view bytes);
  std::string_view Raw() const;
  void SaveWav(const std::filesystem::path& file) const;

  float Seconds() const;
  float Peak() const;
  /// In LUFS, as ears weigh it (see loudness.h).
  float Loudness() const;

  void Scale(float factor);
  /// Multiplies by a function of the time in seconds.
  void Shape(const std::function<float(float)>& gain);
  /// The track played for some seconds at a speed that is a function of the time.
  Track Warped(float seconds, const std::function<float(float)>& speed) const;
  void Add(const Track& other, float atSeconds, float volume = 1);
  void TrimSilentEnd();
  /// Takes out an offset from 0 and what lies too low to be heard, which only eat into the headroom.
  void RemoveRumble();
  /// Turns down the moments that would go past the ceiling, smoothly and just ahead of them, and leaves the rest.
  void LimitPeaks(float ceiling);
  /// Cuts to a length, and lays what rings on past it over the start.
  void FoldIntoLoop(float seconds);

 private:
  std::vector<glm::vec2> frames;
};

}  // namespace pack
