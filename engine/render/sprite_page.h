#pragma once

#include <filesystem>
#include <functional>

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

  SpritePage(std::filesystem::path file, glm::ivec2 size);

  /// Reads the file anew.
  std::shared_ptr<Texture> Decode() const;
  /// Reads the file anew and hands its pixels to `take` a strip of rows at a time, from the top, so that the page is
  /// never decoded whole beside its copy on the device.
  void DecodeInStrips(const std::function<void(int firstRow, int rows, std::span<const uint8_t> pixels)>& take) const;

 private:
  std::filesystem::path file;
};

}  // namespace engine
