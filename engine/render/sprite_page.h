#pragma once

#include <filesystem>
#include <future>

#include "engine/render/texture.h"

namespace engine {

/// A sheet of packed drawings. Its pixels stay in its file until it is drawn, and are then held by the device alone,
/// which gives them up when the scene is replaced.
class SpritePage : public Texture {
 public:
  /// The one page of that file.
  static std::shared_ptr<SpritePage> At(const std::filesystem::path& file);
  /// Sends the pages of a topic to the device now, so that their first use does not hold up a frame.
  static void Preload(std::string_view topic);
  /// Starts decoding the pages of a topic on background threads, side by side, so that they are ready or nearly
  /// so when first drawn. Does nothing when nothing is drawn.
  static void DecodeAhead(std::string_view topic);

  SpritePage(std::filesystem::path file, glm::ivec2 size);

  /// Reads the file anew, or takes what was decoded ahead of time.
  std::shared_ptr<Texture> Decode() const;

 private:
  std::filesystem::path file;
  mutable std::future<std::shared_ptr<Texture>> decodedAhead;
};

}  // namespace engine
