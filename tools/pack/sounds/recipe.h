#pragma once

#include <string>
#include <vector>

#include "engine/asset/data.h"

namespace pack {

/// One strand of a sound: a wave that is shaped and then struck once or several times, or a piece in ABC notation.
/// content/README.md explains the fields.
struct Layer {
  std::string wave;
  std::string abc;
  /// Hertz: one value, or the two ends of a sweep.
  std::vector<float> pitch;
  /// Hertz, one for each strike.
  std::vector<float> notes;
  float seconds = 0;
  std::vector<float> glide;
  std::vector<float> vibrato;
  /// The arguments of the sox effects that the layer goes through.
  std::vector<std::string> effects;

  float attack = 0;
  float decay = 0;
  float release = 0;
  float volume = 1;
  float at = 0;
  int repeat = 1;
  float every = 0;
};

struct Recipe {
  std::vector<Layer> layers;
  float reverb = 0;
  /// Decibels above or below the common level.
  float loudness = 0;
  /// The length of a seamless loop in seconds; 0 for a sound that ends.
  float loop = 0;

  /// Throws `ContentError` at a mistake.
  static Recipe Read(const engine::Data& document);
};

}  // namespace pack
