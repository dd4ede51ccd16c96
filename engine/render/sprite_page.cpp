#include "engine/render/sprite_page.h"

#include <malloc.h>
#include <stb_image.h>

#include <algorithm>
#include <array>
#include <map>

#include "engine/asset/resources.h"
#include "engine/base/background.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/render/gpu/gpu_texture.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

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

std::vector<fs::path> PagesOf(std::string_view topic) {
  std::vector<fs::path> files = ListFiles(AssetsFolder() / "sprites" / topic, Subfolders::Include);
  std::erase_if(files, [](const fs::path& file) { return file.extension() != ".png"; });
  return files;
}

/// Safe on any thread.
std::shared_ptr<Texture> ReadPicture(const fs::path& file) { return Texture::FromPng(ReadFile(file).value_or("")); }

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
  for (const fs::path& file : PagesOf(topic)) GpuTexture::Bind(At(file).get());
}

void SpritePage::DecodeAhead(std::string_view topic) {
  if (!Graphics::IsStarted()) return;
  for (const fs::path& file : PagesOf(topic)) {
    const std::shared_ptr<SpritePage> page = At(file);
    if (!page->IsOnDevice() && !page->decodedAhead.valid())
      page->decodedAhead = Background::Run([file] { return ReadPicture(file); });
  }
}

SpritePage::SpritePage(fs::path file, glm::ivec2 size) : Texture(*RenderTarget(size.x, size.y)), file(std::move(file)) {
  filter = IsIn(kScreenSizedFolders, this->file) ? TextureFilter::Smooth : TextureFilter::Mipmapped;
}

std::shared_ptr<Texture> SpritePage::Decode() const {
  const std::shared_ptr<Texture> picture = decodedAhead.valid() ? decodedAhead.get() : ReadPicture(file);
  if (!picture || picture->Size() != Size()) throw ContentError(file.string() + ": not a picture");
  picture->filter = filter;
  return picture;
}

}  // namespace engine
