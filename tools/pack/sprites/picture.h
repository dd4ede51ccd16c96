#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace pack {

struct Drawing;

/// RGBA pixels with straight alpha, top row first.
struct Picture {
  using Pixel = std::array<uint8_t, 4>;

  Picture(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}
  /// Rasterises a drawing, unless `cache` already holds it.
  static Picture Of(const Drawing& drawing, const std::filesystem::path& cache);

  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  /// Copies `other` here and repeats its edges `margin` pixels outwards.
  void Paste(const Picture& other, int left, int top, int margin);
  void Save(const std::filesystem::path& file) const;

  int width, height;
  std::vector<Pixel> pixels;
};

/// Changes whenever the drawing's pixels would.
std::string DigestOf(const Drawing& drawing);

}  // namespace pack
