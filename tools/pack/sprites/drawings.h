#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace pack {

/// Sharp on a screen 1280 pixels wide. A drawing that is denser is shown larger than its size, and one that is less
/// dense is soft anyway.
inline constexpr float kDefaultDensity = 2;

/// One sprite as an SVG document that stands alone.
struct Drawing {
  std::string name;
  /// The first folder under content/sprites/. A topic's sprites share their pages.
  std::string topic;
  /// The file and line where it is written.
  std::string where;
  std::string svg;
  std::array<float, 2> size{};
  std::array<float, 4> border{};
  std::array<float, 2> pivot{};
  /// Pixels to a design unit.
  float density = 0;
};

/// Every drawing under `content`/sprites, with its variants spelt out, palette names replaced and the definitions that
/// it refers to copied in. Throws, naming the file and line, at the first mistake.
std::vector<Drawing> ReadDrawings(const std::filesystem::path& content);

}  // namespace pack
