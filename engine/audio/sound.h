#pragma once

#include <filesystem>
#include <optional>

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

 private:
  std::filesystem::path file;
  mutable std::optional<float> length;
};

}  // namespace engine
