#pragma once

#include <filesystem>

#include "tools/pack/sounds/recipe.h"
#include "tools/pack/sounds/track.h"

namespace pack {

/// Renders recipes with sox, abc2midi and fluidsynth. One studio serves one thread.
class Studio {
 public:
  /// The folder holds its working files, and goes when the studio does.
  explicit Studio(std::filesystem::path scratchFolder);
  ~Studio();

  /// At the game's common loudness, and never clipped. Throws what the tools complain of.
  Track Render(const Recipe& recipe) const;

 private:
  Track RenderLayer(const Layer& layer) const;
  Track Strike(const Layer& layer, const std::vector<float>& pitch) const;
  Track Perform(const std::string& abc) const;
  Track Process(Track input, const std::vector<std::string>& effects) const;
  Track RunSox(std::vector<std::string> input, const std::vector<std::string>& effects) const;
  /// Returns what the program printed.
  std::string Run(std::vector<std::string> command) const;

  std::filesystem::path folder;
};

}  // namespace pack
