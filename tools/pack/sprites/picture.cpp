/*
 * Turns drawings into pixels by way of a cache folder of PNG files. Picture::Of names the file by
 * the drawing's digest, has Rasterise make it with rsvg-convert if it is not there, loads it as
 * RGBA and lets BleedColours fill the clear pixels. The bleeding comes after loading, so the
 * cached file keeps the colours as they were drawn.
 */
#include "tools/pack/sprites/picture.h"

#include <spawn.h>
#include <stb_image.h>
#include <stb_image_write.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "engine/platform/crypto.h"
#include "engine/platform/files.h"
#include "tools/pack/sprites/drawings.h"

namespace pack {
namespace {

namespace fs = std::filesystem;

constexpr int kChannels = 4;
constexpr int kAlpha = 3;

bool Run(std::vector<std::string> command) {
  std::vector<char*> arguments;
  // The pointers lead into the strings of `command`, which must stay unchanged until the child has
  // started; the null ends the list.
  for (std::string& argument : command) arguments.push_back(argument.data());
  arguments.push_back(nullptr);
  pid_t process = 0;
  int status = 0;
  // The status is 0 only for a normal exit with code 0, so a signal counts as failure too.
  return posix_spawnp(&process, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0 &&
         waitpid(process, &status, 0) == process && status == 0;
}

void Rasterise(const Drawing& drawing, const fs::path& file) {
  // Named after the sprite, because two sprites that look the same share their file and may be drawn at once.
  const std::string scratch = file.string() + "." + engine::Md5Hex(drawing.name);
  // Rounds to whole pixels, but never to none: at density 2, 10.4 units make 21 pixels and 0.1
  // units make 1.
  const auto pixels = [&](float units) { return std::to_string(std::max(1L, std::lround(units * drawing.density))); };
  const bool drawn = engine::WriteFile(scratch + ".svg", drawing.svg) &&
                     Run({"rsvg-convert", "-w", pixels(drawing.size[0]), "-h", pixels(drawing.size[1]), "-o", scratch,
                          scratch + ".svg"});
  if (!drawn) throw std::runtime_error(drawing.where + ": rsvg-convert could not draw '" + drawing.name + "'");
  // The picture gets its final name only once it is complete, because Picture::Of takes any file
  // of that name as finished.
  fs::rename(scratch, file);
  fs::remove(scratch + ".svg");
}

/// Gives clear pixels the colour of the nearest painted one, so that filtering leaves no dark fringe.
void BleedColours(Picture& picture) {
  std::vector<bool> coloured(picture.pixels.size());
  std::vector<int> front;
  for (size_t i = 0; i < picture.pixels.size(); ++i) {
    coloured[i] = picture.pixels[i][kAlpha] > 0;
    if (coloured[i]) front.push_back(static_cast<int>(i));
  }
  // The list grows while it is walked, so colour spreads breadth first: from painted pixels to
  // those one step away, then two. Steps go sideways or up and down, not diagonally. A picture
  // with nothing painted stays as it was.
  for (size_t next = 0; next < front.size(); ++next) {
    const int x = front[next] % picture.width, y = front[next] / picture.width;
    for (const auto& [toX, toY] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
      const int index = toY * picture.width + toX;
      if (toX < 0 || toY < 0 || toX >= picture.width || toY >= picture.height || coloured[index]) continue;
      picture.pixels[index] = picture.At(x, y);
      picture.pixels[index][kAlpha] = 0;
      coloured[index] = true;
      front.push_back(index);
    }
  }
}

}  // namespace

std::string DigestOf(const Drawing& drawing) { return engine::Md5Hex(drawing.svg + std::to_string(drawing.density)); }

Picture Picture::Of(const Drawing& drawing, const fs::path& cache) {
  const fs::path file = cache / (DigestOf(drawing) + ".png");
  if (!fs::exists(file)) Rasterise(drawing, file);
  int width = 0, height = 0;
  const std::unique_ptr<stbi_uc, void (*)(void*)> bytes(stbi_load(file.c_str(), &width, &height, nullptr, kChannels),
                                                        stbi_image_free);
  if (!bytes) throw std::runtime_error(file.string() + ": not a picture");
  Picture picture(width, height);
  std::memcpy(picture.pixels.data(), bytes.get(), picture.pixels.size() * kChannels);
  BleedColours(picture);
  return picture;
}

// Clamping repeats the edges: for a width of 10 and a margin of 4, x runs from -4 to 13, and 10 to
// 13 all read column 9. At checks no bounds, so the margin must fit here as well.
void Picture::Paste(const Picture& other, int left, int top, int margin) {
  for (int y = -margin; y < other.height + margin; ++y) {
    for (int x = -margin; x < other.width + margin; ++x) {
      At(left + x, top + y) = other.At(std::clamp(x, 0, other.width - 1), std::clamp(y, 0, other.height - 1));
    }
  }
}

void Picture::Save(const fs::path& file) const {
  if (!stbi_write_png(file.c_str(), width, height, kChannels, pixels.data(), width * kChannels)) {
    throw std::runtime_error(file.string() + ": cannot be written");
  }
}

}  // namespace pack
