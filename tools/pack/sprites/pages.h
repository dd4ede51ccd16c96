#pragma once

#include <span>
#include <vector>

#include "tools/pack/sprites/picture.h"

namespace pack {

/// Where a picture's top left pixel went.
struct Place {
  int page = 0, x = 0, y = 0;
};

struct Pages {
  std::vector<Picture> pages;
  /// In the order of the pictures.
  std::vector<Place> places;
};

/// The longest side of a picture that fits on a page.
inline constexpr int kLargestPicture = 2032;

/// How wide a page may grow: as wide as the largest, or only as wide as the widest picture on it, which packs pieces
/// of different widths tighter.
enum class Fit { Widest, Narrowest };

/// Packs pictures onto as few pages as it can, far enough apart for smaller mip levels not to mix them. Pictures of
/// different `groups` (one for each picture, or none) never share a page.
Pages PackPages(const std::vector<Picture>& pictures, std::span<const int> groups = {}, Fit fit = Fit::Widest);

}  // namespace pack
