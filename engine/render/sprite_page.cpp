#include "engine/render/sprite_page.h"

#include <malloc.h>
#include <stb_image.h>

#include <algorithm>
#include <array>
#include <map>

#include "engine/asset/resources.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/render/gpu/gpu_texture.h"
#include "engine/render/png_rows.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Half a megabyte for the widest page.
constexpr int kStripRows = 64;

/// The folders of the pages that every scene draws from: the kit, and the few pictures of the first screen, which
/// have a small page of their own so that the first frame need not wait for a large one to be decoded.
constexpr std::array<std::string_view, 2> kCommonFolders = {"kit", "boot"};
/// The folders of pages that are only drawn on screen at about their own size, which need no smaller levels.
constexpr std::array<std::string_view, 5> kScreenSizedFolders = {"kit", "boot", "hud", "battle", "rewards"};

bool IsIn(const auto& folders, const fs::path& file) {
  return std::ranges::find(folders, file.parent_path().filename().string()) != folders.end();
}

std::map<fs::path, std::shared_ptr<SpritePage>> pages;

glm::ivec2 SizeOf(const fs::path& file) {
  glm::ivec2 size;
  if (!stbi_info(file.c_str(), &size.x, &size.y, nullptr)) throw ContentError(file.string() + ": not a picture");
  return size;
}

void ReleasePages(const std::string&, SceneMode mode) {
  if (mode != SceneMode::Replace) return;
  for (const auto& [file, page] : pages) {
    if (!IsIn(kCommonFolders, file)) GpuTexture::Release(*page);
  }
  // The allocator would otherwise keep what the last scene used.
  malloc_trim(0);
}

}  // namespace

std::shared_ptr<SpritePage> SpritePage::At(const fs::path& file) {
  [[maybe_unused]] static const int listener = Scenes::Loaded().Add(nullptr, ReleasePages);
  std::shared_ptr<SpritePage>& page = pages[file];
  if (!page) page = std::make_shared<SpritePage>(file, SizeOf(file));
  return page;
}

void SpritePage::Preload(std::string_view topic) {
  if (!Graphics::IsStarted()) return;
  for (const fs::path& file : ListFiles(AssetsFolder() / "sprites" / topic, Subfolders::Include)) {
    if (file.extension() == ".png") GpuTexture::Bind(At(file).get());
  }
}

SpritePage::SpritePage(fs::path file, glm::ivec2 size) : Texture(*RenderTarget(size.x, size.y)), file(std::move(file)) {
  filter = IsIn(kScreenSizedFolders, this->file) ? TextureFilter::Smooth : TextureFilter::Mipmapped;
}

std::shared_ptr<Texture> SpritePage::Decode() const {
  const std::shared_ptr<Texture> picture = FromPng(ReadFile(file).value_or(""));
  if (!picture || picture->Size() != Size()) throw ContentError(file.string() + ": not a picture");
  picture->filter = filter;
  return picture;
}

void SpritePage::DecodeInStrips(
    const std::function<void(int firstRow, int rows, std::span<const uint8_t> pixels)>& take) const {
  const std::string bytes = ReadFile(file).value_or("");
  PngRows rows(bytes);
  if (!rows.Open()) {
    const std::shared_ptr<Texture> picture = Decode();
    return take(0, picture->Height(), picture->Pixels());
  }
  if (rows.Size() != glm::ivec2(Size())) throw ContentError(file.string() + ": not a picture");
  std::vector<uint8_t> strip(static_cast<size_t>(Width()) * 4 * std::min(kStripRows, Height()));
  for (int first = 0; first < Height(); first += kStripRows) {
    const int count = std::min(kStripRows, Height() - first);
    if (!rows.Read(count, strip)) throw ContentError(file.string() + ": not a picture");
    take(first, count, std::span(strip).first(static_cast<size_t>(Width()) * 4 * count));
  }
}

}  // namespace engine
