/*
 * Checks row-by-row PNG decoding against stb_image's decoding of the whole picture. One helper
 * makes pictures in memory with chosen channels and row filter, and another gives the expected
 * RGBA bytes. The tests read the same PNG through `PngRows` and `Texture`, then try both with cut
 * or unsuitable data.
 */
#include "engine/render/texture.h"

#include <gtest/gtest.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/render/png_rows.h"

namespace engine {
namespace {

std::string Encode(int width, int height, int channels, int filter) {
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * channels);
  // The pattern wraps at 256: byte 7 is 7 * 37 + 1 * 11 = 270, stored as 14.
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 37 + i / 7 * 11);
  std::string png;
  // The filter is a global of stb_image_write, so it is set back to -1, the automatic choice,
  // after the picture is written.
  stbi_write_force_png_filter = filter;
  stbi_write_png_to_func(
      [](void* to, void* bytes, int count) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), count);
      },
      &png, width, height, channels, pixels.data(), 0);
  stbi_write_force_png_filter = -1;
  return png;
}

std::vector<uint8_t> DecodedWhole(const std::string& png) {
  int width = 0, height = 0;
  uint8_t* pixels = stbi_load_from_memory(reinterpret_cast<const uint8_t*>(png.data()), static_cast<int>(png.size()),
                                          &width, &height, nullptr, STBI_rgb_alpha);
  std::vector<uint8_t> copy(pixels, pixels + static_cast<size_t>(width) * height * 4);
  stbi_image_free(pixels);
  return copy;
}

TEST(PngRows, ReadsEveryRowFilterWithAndWithoutAlphaAFewRowsAtATime) {
  constexpr int kWidth = 7, kHeight = 5;
  for (const int channels : {3, 4}) {
    for (int filter = 0; filter <= 4; ++filter) {
      SCOPED_TRACE(testing::Message() << channels << " channels, filter " << filter);
      const std::string png = Encode(kWidth, kHeight, channels, filter);
      PngRows rows(png);
      ASSERT_TRUE(rows.Open());
      EXPECT_EQ(rows.Size(), glm::ivec2(kWidth, kHeight));
      std::vector<uint8_t> read(kWidth * kHeight * 4);
      ASSERT_TRUE(rows.Read(2, read));
      // Rows 0 and 1 fill 2 * 7 * 4 = 56 bytes, so the other three go in from byte 56. After them
      // no row is left, and a further read must fail.
      ASSERT_TRUE(rows.Read(3, std::span(read).subspan(2 * kWidth * 4)));
      EXPECT_EQ(read, DecodedWhole(png));
      EXPECT_FALSE(rows.Read(1, read));
      // A texture is decoded the same way, straight into its pixels.
      const auto texture = Texture::FromPng(png);
      ASSERT_TRUE(texture);
      EXPECT_TRUE(std::ranges::equal(texture->Pixels(), read));
    }
  }
}

TEST(PngRows, RefusesOtherKindsAndStopsAtBrokenData) {
  EXPECT_FALSE(PngRows(Encode(4, 4, 1, 0)).Open());
  EXPECT_FALSE(PngRows(Encode(4, 4, 2, 0)).Open());
  EXPECT_FALSE(PngRows("not a picture").Open());
  // Grey pictures are still read whole.
  EXPECT_EQ(Texture::FromPng(Encode(4, 4, 1, 0))->Size(), Vec2(4, 4));

  const std::string png = Encode(64, 64, 4, 1);
  // The PNG signature and header chunk take 33 bytes, so 60 are enough to open the picture but not
  // to read its rows.
  for (const size_t kept : {size_t{60}, png.size() / 2}) {
    const std::string cut = png.substr(0, kept);
    PngRows rows(cut);
    ASSERT_TRUE(rows.Open());
    std::vector<uint8_t> read(64 * 64 * 4);
    EXPECT_FALSE(rows.Read(64, read));
    EXPECT_FALSE(Texture::FromPng(cut));
  }

  // A few bytes that claim a picture of thousands of pixels a side are refused before anything is decoded.
  std::string huge = Encode(4, 4, 1, 0);
  // Width and height sit at bytes 16 to 23, after the 8-byte signature and the chunk's length and
  // type. Both become 0x00010000, or 65536. The explicit length 8 keeps the zero bytes in the
  // string.
  huge.replace(16, 8, std::string("\x00\x01\x00\x00\x00\x01\x00\x00", 8));
  EXPECT_FALSE(Texture::FromPng(huge));
  constexpr uint8_t kTargaHeader[] = {0x89, 0, 10, 10, 15, 15, 15, 15, 15, 15, 15, 15, 15, 255, 255, 15, 15, 15};
  EXPECT_FALSE(Texture::FromPng({reinterpret_cast<const char*>(kTargaHeader), sizeof kTargaHeader}));
}

}  // namespace
}  // namespace engine
