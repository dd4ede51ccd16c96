#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/render/png_rows.h"
#include "engine/render/texture.h"
#include "tools/fuzz/seed.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  std::vector<uint8_t> pixels(5 * 3 * 4);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 29);
  fuzz::PlantSeed(*argc, *argv, "page.png",
                  engine::Texture::FromPixels(5, 3, engine::PixelFormat::Rgba, pixels)->ToPng());
  return 0;
}

// A picture opens or is refused, and its rows read a strip at a time until they end or are found broken.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr int kStripRows = 7;
  const std::string_view bytes = fuzz::Bytes(data, size);
  engine::PngRows rows(bytes);
  if (rows.Open()) {
    std::vector<uint8_t> strip(static_cast<size_t>(rows.Size().x) * 4 * kStripRows);
    for (int first = 0; first < rows.Size().y; first += kStripRows) {
      if (!rows.Read(std::min(kStripRows, rows.Size().y - first), strip)) break;
    }
  }
  engine::Texture::FromPng(bytes);
  return 0;
}
