/*
 * Builds textures from gradients, raw pixels or PNG bytes, and keeps track of which pixels the
 * device still lacks. The creators all start from RenderTarget, which sets only a size, and then
 * fill the pixels. Update either changes the pixels held here and widens the range of stale rows,
 * or queues a patch when they have been let go. SmallerLevelRows makes the halved levels from rows
 * as they arrive, and MakeSmallerLevels runs it over a whole picture at once.
 */
#include "engine/render/texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/asset/fields.h"
#include "engine/asset/resources.h"
#include "engine/render/png_rows.h"
#include "engine/render/vertex.h"

namespace engine {
namespace {

const ResourceKind kRegistered = ResourceKind::Of<Texture>();
/// Pictures wider or taller than this are refused before any pixel is decoded; our pages are far smaller.
constexpr int kLargestSide = 8192;

}  // namespace

// Each colour becomes one pixel of a texture one row high: three colours give 12 bytes and a width
// of 3.
std::shared_ptr<Texture> Texture::Read(const Data& document) {
  document.AllowKeys({"gradient"});
  std::vector<uint8_t> ramp;
  for (const PackedColor color : engine::Read<std::vector<Color>>(document.Required("gradient"))) {
    ramp.insert(ramp.end(), {color.r, color.g, color.b, color.a});
  }
  if (ramp.empty()) document.Fail("a gradient needs a colour");
  return FromPixels(static_cast<int>(ramp.size() / 4), 1, PixelFormat::Rgba, ramp);
}

// An exact fit is copied and marked stale from top to bottom. With no pixels given, the buffer is
// zeroed and no row is marked, ready for Update to fill in strips. A span that is too short makes
// Update throw, and the surplus of a longer one is ignored.
std::shared_ptr<Texture> Texture::FromPixels(int width, int height, PixelFormat format,
                                             std::span<const uint8_t> pixels) {
  auto texture = RenderTarget(width, height);
  texture->format = format;
  const size_t size = static_cast<size_t>(width) * height * texture->BytesPerPixel();
  if (pixels.size() == size && height > 0) {
    // Copied once, not cleared first: a page of sprites is many megabytes.
    texture->pixels.assign(pixels.begin(), pixels.end());
    texture->staleFrom = 0;
    texture->staleTo = height;
    return texture;
  }
  texture->pixels.resize(size);
  if (!pixels.empty()) texture->Update(0, 0, width, height, pixels);
  return texture;
}

std::shared_ptr<Texture> Texture::FromPng(std::string_view bytes) {
  // Straight into the texture's own pixels, for the kinds of picture that our packer writes.
  if (PngRows rows(bytes); rows.Open() && rows.Size().x <= kLargestSide && rows.Size().y <= kLargestSide) {
    auto texture = RenderTarget(rows.Size().x, rows.Size().y);
    texture->pixels.resize(static_cast<size_t>(texture->width) * texture->height * 4);
    // A picture that opens here but fails to read gives null; the general decoder below is not
    // tried for it.
    if (!rows.Read(texture->height, texture->pixels)) return nullptr;
    texture->staleTo = texture->height;
    return texture;
  }
  int width = 0, height = 0, channels = 0;
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  if (!stbi_info_from_memory(data, static_cast<int>(bytes.size()), &width, &height, &channels) ||
      width > kLargestSide || height > kLargestSide)
    return nullptr;
  // Four channels are asked for whatever the file holds, so the size passed on is width * height *
  // 4. The pointer frees the decoded copy on each way out.
  const std::unique_ptr<uint8_t, void (*)(void*)> decoded(
      stbi_load_from_memory(data, static_cast<int>(bytes.size()), &width, &height, nullptr, STBI_rgb_alpha),
      stbi_image_free);
  if (!decoded) return nullptr;
  return FromPixels(width, height, PixelFormat::Rgba, {decoded.get(), static_cast<size_t>(width) * height * 4});
}

// Has a size but no pixels, so until some are added PixelAt throws and ToPng returns an empty
// string.
std::shared_ptr<Texture> Texture::RenderTarget(int width, int height) {
  auto texture = std::make_shared<Texture>();
  texture->width = width;
  texture->height = height;
  return texture;
}

Color Texture::PixelAt(int x, int y) const {
  // In an RGBA texture 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92. The bounds
  // check is on the whole buffer, so an x past the width lands in a later row rather than failing.
  const uint8_t* pixel = &pixels.at((static_cast<size_t>(y) * width + x) * BytesPerPixel());
  if (format == PixelFormat::Alpha) return Color::FromBytes(255, 255, 255, *pixel);
  return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

std::string Texture::ToPng() const {
  std::string png;
  if (pixels.empty()) return png;
  const auto append = [](void* to, void* bytes, int count) {
    static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), count);
  };
  stbi_write_png_to_func(append, &png, width, height, BytesPerPixel(), pixels.data(), 0);
  return png;
}

void Texture::Update(int x, int y, int columns, int rows, std::span<const uint8_t> replacement) {
  const size_t rowBytes = static_cast<size_t>(columns) * BytesPerPixel();
  const bool inside = x >= 0 && y >= 0 && columns >= 0 && rows >= 0 && x + columns <= width && y + rows <= height;
  // The pixels were dropped here after going to the device, so there is nothing to copy into. A
  // texture that has no pixels and is not on the device is refused instead.
  const bool letGo = pixels.empty() && !keepsPixels && IsOnDevice();
  if (!inside || (pixels.empty() && !letGo) || replacement.size() < rowBytes * rows) {
    throw std::out_of_range("The pixels do not fit the texture");
  }
  if (letGo) {
    // The patch owns a copy, as the caller's span may be reused for its next strip.
    patches.push_back({{x, y}, {columns, rows}, {replacement.begin(), replacement.begin() + rowBytes * rows}});
    return;
  }
  for (int row = 0; row < rows; ++row) {
    const size_t start = (static_cast<size_t>(y + row) * width + x) * BytesPerPixel();
    std::copy_n(replacement.data() + row * rowBytes, rowBytes, pixels.data() + start);
  }
  // Equal bounds mean that nothing is stale. Otherwise one range covers old and new: with rows 4
  // to 8 stale, changing 2 rows from row 10 gives 4 to 12, the untouched rows between included.
  staleFrom = staleFrom == staleTo ? y : std::min(staleFrom, y);
  staleTo = std::max(staleTo, y + rows);
}

}  // namespace engine

namespace engine {

void Texture::MakeSmallerLevels() {
  smallerLevels.clear();
  smallerLevels.reserve(std::bit_width(static_cast<unsigned>(std::max(width, height))));
  SmallerLevelRows(glm::ivec2(width, height), BytesPerPixel())
      .Add(pixels, [&](int level, int, int, int, std::span<const uint8_t> rows) {
        // Level 1 is the first below full size and lies at index 0, so an entry is added when a
        // level's first rows arrive.
        if (static_cast<int>(smallerLevels.size()) < level) smallerLevels.emplace_back();
        smallerLevels[level - 1].insert(smallerLevels[level - 1].end(), rows.begin(), rows.end());
      });
}

SmallerLevelRows::SmallerLevelRows(glm::ivec2 size, int bytesPerPixel) : bytes(bytesPerPixel) {
  for (glm::ivec2 from = size; from.x > 1 || from.y > 1;) {
    // Sides halve rounding down but never below 1: 5 x 3 gives 2 x 1 and then 1 x 1. A 1 x 1
    // picture has no smaller levels.
    const glm::ivec2 to = glm::max(from / 2, glm::ivec2(1));
    levels.push_back({.from = from, .to = to});
    from = to;
  }
}

void SmallerLevelRows::Average(const Level& level, const uint8_t* top, const uint8_t* bottom, uint8_t* out) const {
  for (int x = 0; x < level.to.x; ++x) {
    // The clamp matters for a source one pixel wide, where both columns are column 0. An odd last
    // column is not read: 5 wide gives 2, from columns 0 to 3.
    const int left = std::min(2 * x, level.from.x - 1) * bytes, right = std::min(2 * x + 1, level.from.x - 1) * bytes;
    for (int channel = 0; channel < bytes; ++channel) {
      const int sum = top[left + channel] + top[right + channel] + bottom[left + channel] + bottom[right + channel];
      *out++ = static_cast<uint8_t>((sum + 2) / 4);
    }
  }
}

// Takes whole rows from the top, in strips of any height; the row count and the waiting row of
// each level carry over between calls. For a picture 8 rows high, a first strip of 4 yields rows 0
// and 1 of level 1 and row 0 of level 2, which level 3 holds until the second strip completes its
// pair. The counts are not reset, so each picture needs a new object.
void SmallerLevelRows::Add(std::span<const uint8_t> pixels, const Take& take) {
  std::span<const uint8_t> rows = pixels;
  for (size_t number = 0; number < levels.size() && !rows.empty(); ++number) {
    Level& level = levels[number];
    const size_t rowIn = static_cast<size_t>(level.from.x) * bytes, rowOut = static_cast<size_t>(level.to.x) * bytes;
    // Row y averages rows 2y and 2y + 1, and is made as the second of them comes.
    const int firstOut = level.rowsIn / 2;
    level.made.clear();
    for (size_t at = 0; at + rowIn <= rows.size(); at += rowIn, ++level.rowsIn) {
      const uint8_t* row = &rows[at];
      if (level.from.y == 1) {
        // A single row averages with itself.
        level.made.resize(level.made.size() + rowOut);
        Average(level, row, row, &level.made[level.made.size() - rowOut]);
      } else if (level.rowsIn % 2 == 0) {
        // An odd last row is left out.
        if (level.rowsIn + 1 < level.from.y) level.waiting.assign(row, row + rowIn);
      } else {
        level.made.resize(level.made.size() + rowOut);
        Average(level, level.waiting.data(), row, &level.made[level.made.size() - rowOut]);
      }
    }
    const int made = static_cast<int>(level.made.size() / rowOut);
    // Without new rows here, the levels below have nothing to work from.
    if (made == 0) return;
    // The rows handed over lie in a buffer that the next call clears, so the taker must copy or
    // use them at once.
    take(static_cast<int>(number) + 1, firstOut, level.to.x, made, level.made);
    rows = level.made;
  }
}

int64_t Texture::MemoryBytes() const {
  const glm::ivec2 size = SizeOnDevice();
  const int64_t level = int64_t{size.x} * size.y * BytesPerPixel();
  // Each level has about a quarter of the pixels of the one above, and 1 + 1/4 + 1/16 and so on
  // comes to 4/3.
  const int64_t onDevice = filter == TextureFilter::Mipmapped ? level * 4 / 3 : level;
  int64_t here = static_cast<int64_t>(pixels.capacity());
  for (const Patch& patch : patches) here += static_cast<int64_t>(patch.pixels.capacity());
  return onDevice + here;
}

}  // namespace engine
