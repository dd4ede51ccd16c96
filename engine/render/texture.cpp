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

std::shared_ptr<Texture> Texture::Read(const Data& document) {
  document.AllowKeys({"gradient"});
  std::vector<uint8_t> ramp;
  for (const PackedColor color : engine::Read<std::vector<Color>>(document.Required("gradient"))) {
    ramp.insert(ramp.end(), {color.r, color.g, color.b, color.a});
  }
  if (ramp.empty()) document.Fail("a gradient needs a colour");
  return FromPixels(static_cast<int>(ramp.size() / 4), 1, PixelFormat::Rgba, ramp);
}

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
    if (!rows.Read(texture->height, texture->pixels)) return nullptr;
    texture->staleTo = texture->height;
    return texture;
  }
  int width = 0, height = 0, channels = 0;
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  if (!stbi_info_from_memory(data, static_cast<int>(bytes.size()), &width, &height, &channels) ||
      width > kLargestSide || height > kLargestSide)
    return nullptr;
  const std::unique_ptr<uint8_t, void (*)(void*)> decoded(
      stbi_load_from_memory(data, static_cast<int>(bytes.size()), &width, &height, nullptr, STBI_rgb_alpha),
      stbi_image_free);
  if (!decoded) return nullptr;
  return FromPixels(width, height, PixelFormat::Rgba, {decoded.get(), static_cast<size_t>(width) * height * 4});
}

std::shared_ptr<Texture> Texture::RenderTarget(int width, int height) {
  auto texture = std::make_shared<Texture>();
  texture->width = width;
  texture->height = height;
  return texture;
}

Color Texture::PixelAt(int x, int y) const {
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
  const bool letGo = pixels.empty() && !keepsPixels && IsOnDevice();
  if (!inside || (pixels.empty() && !letGo) || replacement.size() < rowBytes * rows) {
    throw std::out_of_range("The pixels do not fit the texture");
  }
  if (letGo) {
    patches.push_back({{x, y}, {columns, rows}, {replacement.begin(), replacement.begin() + rowBytes * rows}});
    return;
  }
  for (int row = 0; row < rows; ++row) {
    const size_t start = (static_cast<size_t>(y + row) * width + x) * BytesPerPixel();
    std::copy_n(replacement.data() + row * rowBytes, rowBytes, pixels.data() + start);
  }
  staleFrom = staleFrom == staleTo ? y : std::min(staleFrom, y);
  staleTo = std::max(staleTo, y + rows);
}

}  // namespace engine

namespace engine {

void Texture::MakeSmallerLevels() {
  smallerLevels.clear();
  smallerLevels.reserve(std::bit_width(static_cast<unsigned>(std::max(width, height))));
  const int bytes = BytesPerPixel();
  const std::vector<uint8_t>* source = &pixels;
  for (glm::ivec2 from(width, height); from.x > 1 || from.y > 1;) {
    const glm::ivec2 to = glm::max(from / 2, glm::ivec2(1));
    std::vector<uint8_t>& level = smallerLevels.emplace_back(static_cast<size_t>(to.x) * to.y * bytes);
    for (int y = 0; y < to.y; ++y) {
      const int top = std::min(2 * y, from.y - 1), bottom = std::min(2 * y + 1, from.y - 1);
      for (int x = 0; x < to.x; ++x) {
        const int left = std::min(2 * x, from.x - 1), right = std::min(2 * x + 1, from.x - 1);
        for (int channel = 0; channel < bytes; ++channel) {
          const auto at = [&](int column, int row) {
            return (*source)[(static_cast<size_t>(row) * from.x + column) * bytes + channel];
          };
          const int sum = at(left, top) + at(right, top) + at(left, bottom) + at(right, bottom);
          level[(static_cast<size_t>(y) * to.x + x) * bytes + channel] = static_cast<uint8_t>((sum + 2) / 4);
        }
      }
    }
    source = &level;
    from = to;
  }
}

int64_t Texture::MemoryBytes() const {
  const glm::ivec2 size = SizeOnDevice();
  const int64_t level = int64_t{size.x} * size.y * BytesPerPixel();
  const int64_t onDevice = filter == TextureFilter::Mipmapped ? level * 4 / 3 : level;
  int64_t here = static_cast<int64_t>(pixels.capacity());
  for (const Patch& patch : patches) here += static_cast<int64_t>(patch.pixels.capacity());
  return onDevice + here;
}

}  // namespace engine
