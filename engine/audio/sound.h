#pragma once

#include <filesystem>
#include <future>
#include <optional>
#include <vector>

#include "engine/asset/resource.h"

namespace engine {

/// A sound effect or a piece of music, which the build has rendered from its recipe.
class Sound : public Resource {
 public:
  static constexpr std::string_view kKind = "sound";
  static constexpr int kSampleRate = 44100;
  static constexpr int kChannels = 2;

  static std::shared_ptr<Sound> Read(const Data& document);
  /// Where a recipe's samples are kept. The name is a digest of the recipe, so a changed one is rendered anew.
  static std::filesystem::path FileOf(const Data& recipe);
  static std::filesystem::path Folder();

  const std::filesystem::path& File() const { return file; }
  /// In seconds.
  float Length() const;

  /// Starts reading the file on a background thread, so that its first play waits for no disk. `Length` and
  /// `TakeSamples` take what was read; the samples themselves are read only while the mixer is open.
  void ReadAhead() const;
  /// Interleaved stereo, read ahead or else from the file now. Handed over once: the mixer keeps its own copy.
  std::vector<short> TakeSamples() const;

 private:
  struct Contents {
    float length = 0;
    std::vector<short> samples;
    /// Why the file could not be read, if it could not.
    std::string fault;
  };
  /// Logs nothing, since it may run on a background thread.
  static Contents ReadFile(const std::filesystem::path& file, bool withSamples);
  /// Keeps what was read, and logs a fault.
  void Keep(Contents contents) const;
  /// Takes what was read ahead, waiting for it if need be.
  void Settle() const;

  std::filesystem::path file;
  mutable std::optional<float> length;
  mutable std::future<Contents> ahead;
  mutable std::vector<short> aheadSamples;
};

}  // namespace engine
