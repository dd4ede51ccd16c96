#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/asset/resource.h"
#include "engine/base/math.h"
#include "engine/render/gpu_handle.h"

namespace engine {

/// Works out the smaller levels of a picture whose rows come from the top, a strip at a time: each level from the
/// last by averaging squares of four pixels, a last odd row or column left out, down to one pixel. Each level's rows
/// are handed on as soon as the rows that they average have come, so that no level need be held whole.
class SmallerLevelRows {
 public:
  /// Level 1 onwards, `rows` of them from `firstRow`, `width` pixels each.
  using Take = std::function<void(int level, int firstRow, int width, int rows, std::span<const uint8_t> pixels)>;

  SmallerLevelRows(glm::ivec2 size, int bytesPerPixel);
  /// The next rows of the largest level, as many as `pixels` holds.
  void Add(std::span<const uint8_t> pixels, const Take& take);

 private:
  struct Level {
    glm::ivec2 from, to;
    /// Of its source: those taken so far, and the even one that waits for the row below it.
    int rowsIn = 0;
    std::vector<uint8_t> waiting;
    std::vector<uint8_t> made;
  };

  void Average(const Level& level, const uint8_t* top, const uint8_t* bottom, uint8_t* out) const;

  const int bytes;
  std::vector<Level> levels;
};

/// `Alpha` has one byte a pixel and is drawn as white.
enum class PixelFormat { Rgba, Alpha };
enum class TextureFilter { Nearest, Smooth, Mipmapped };

/// A picture. Rows run from the top, and texture coordinate (0, 0) is its top left corner.
/// In content: `{gradient: [colour, ...]}`, a ramp from left to right.
class Texture : public Resource {
 public:
  static constexpr std::string_view kKind = "texture";
  static std::shared_ptr<Texture> Read(const Data& document);

  /// Transparent when no pixels are given.
  static std::shared_ptr<Texture> FromPixels(int width, int height, PixelFormat format = PixelFormat::Rgba,
                                             std::span<const uint8_t> pixels = {});
  /// Null when the bytes are no picture.
  static std::shared_ptr<Texture> FromPng(std::string_view bytes);
  /// For a camera to draw into. Its pixels stay on the device.
  static std::shared_ptr<Texture> RenderTarget(int width, int height);

  int Width() const { return width; }
  int Height() const { return height; }
  Vec2 Size() const { return {width, height}; }
  PixelFormat Format() const { return format; }
  std::span<const uint8_t> Pixels() const { return pixels; }
  Color PixelAt(int x, int y) const;
  std::string ToPng() const;
  /// What it takes while the game runs: its copy on the device, with its smaller levels when mipmapped, and the
  /// pixels that are kept here.
  int64_t MemoryBytes() const;
  /// Of the largest level that the device holds, or would be sent when it is next drawn.
  virtual glm::ivec2 SizeOnDevice() const { return {width, height}; }
  /// Whether the device holds a copy of it.
  bool IsOnDevice() const { return gpu != nullptr; }

  /// Replaces a rectangle by tightly packed rows. Once a texture that does not keep its pixels is on the device, the
  /// rectangle is kept only until it is sent there.
  void Update(int x, int y, int columns, int rows, std::span<const uint8_t> replacement);
  /// Works out the smaller levels of a mipmapped picture here, each from the last by averaging squares of four pixels,
  /// so that the device is sent them in place of making them while a frame waits. Any thread may do it.
  void MakeSmallerLevels();
  const std::vector<std::vector<uint8_t>>& SmallerLevels() const { return smallerLevels; }

  /// Both count when the texture is first drawn.
  TextureFilter filter = TextureFilter::Smooth;
  bool repeats = false;
  /// Whether its pixels stay here once the device has them all. A picture that is never read here again lets them go
  /// when it is first drawn; it cannot be sent again, so a context made after that one would not have its pixels.
  bool keepsPixels = true;

 private:
  friend class GpuTexture;
  friend class SpritePage;

  int BytesPerPixel() const { return format == PixelFormat::Rgba ? 4 : 1; }

  /// What `Update` replaced after the pixels were let go, until it is sent.
  struct Patch {
    glm::ivec2 corner, size;
    std::vector<uint8_t> pixels;
  };

  int width = 0, height = 0;
  PixelFormat format = PixelFormat::Rgba;
  /// Empty once they were let go, as are the smaller levels.
  mutable std::vector<uint8_t> pixels;
  /// Half the size each, down to a pixel, when made ahead; sent with the whole picture.
  mutable std::vector<std::vector<uint8_t>> smallerLevels;
  /// The rows that the device has not seen yet.
  mutable int staleFrom = 0, staleTo = 0;
  mutable std::vector<Patch> patches;
  mutable GpuHandle gpu;
};

}  // namespace engine
