#include "engine/render/sprite_page.h"

#include <malloc.h>
#include <stb_image.h>

#include <algorithm>
#include <array>
#include <deque>
#include <map>

#include "engine/asset/resources.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/render/gpu/gpu_texture.h"
#include "engine/render/png_rows.h"
#include "engine/scene/application.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Half a megabyte for the widest page.
constexpr int kStripRows = 64;

/// The folder of the pages that every scene draws from.
constexpr std::string_view kCommonFolder = "kit";
/// The folders of pages that are only drawn on screen at about their own size, which need no smaller levels.
constexpr std::array<std::string_view, 4> kScreenSizedFolders = {kCommonFolder, "hud", "battle", "rewards"};

std::map<fs::path, std::shared_ptr<SpritePage>> pages;
/// Pages to be read ahead and sent, one at a time, so that no more than one page's pixels are held at once.
std::deque<std::shared_ptr<SpritePage>> sending;
/// Pages that the last scene drew from, and that are let go once a frame is drawn without them.
std::vector<std::shared_ptr<SpritePage>> leaving;
bool keepsPagesInUse = false;

glm::ivec2 SizeOf(const fs::path& file) {
  glm::ivec2 size;
  if (!stbi_info(file.c_str(), &size.x, &size.y, nullptr)) throw ContentError(file.string() + ": not a picture");
  return size;
}

void ReleaseUnlessDrawn(std::vector<std::shared_ptr<SpritePage>>& candidates) {
  std::erase_if(candidates, [](const std::shared_ptr<SpritePage>& page) {
    if (GpuTexture::WasDrawnLastFrame(*page)) return false;
    GpuTexture::Release(*page);
    return true;
  });
}

// A page is sent at most once a frame, so that each costs a frame only its copy to the device.
const FrameTask kSendTask(FrameStep::Loading, [] {
  if (!Graphics::IsStarted()) return sending.clear();
  if (!leaving.empty()) ReleaseUnlessDrawn(leaving);
  // Drawing may have sent a page first.
  while (!sending.empty() && GpuTexture::IsOnDevice(*sending.front())) sending.pop_front();
  if (sending.empty()) return;
  sending.front()->ReadAhead();
  if (!sending.front()->IsReadAhead()) return;
  GpuTexture::Bind(sending.front().get());
  sending.pop_front();
  if (!sending.empty()) sending.front()->ReadAhead();
});

void ReleasePages(const std::string&, SceneMode mode) {
  if (mode != SceneMode::Replace) return;
  for (const auto& [file, page] : pages) {
    if (file.parent_path().filename() != kCommonFolder && GpuTexture::IsOnDevice(*page)) leaving.push_back(page);
  }
  if (!keepsPagesInUse) {
    for (const std::shared_ptr<SpritePage>& page : leaving) GpuTexture::Release(*page);
    leaving.clear();
  }
  ReleaseUnlessDrawn(leaving);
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
    if (file.extension() != ".png") continue;
    const std::shared_ptr<SpritePage> page = At(file);
    if (GpuTexture::IsOnDevice(*page) || std::ranges::find(sending, page) != sending.end()) continue;
    sending.push_back(page);
  }
  if (!sending.empty()) sending.front()->ReadAhead();
}

void SpritePage::KeepPagesInUse(bool keep) { keepsPagesInUse = keep; }

bool SpritePage::IsSending() {
  return std::ranges::any_of(sending, [](const auto& page) { return !GpuTexture::IsOnDevice(*page); });
}

void SpritePage::FinishReading() {
  if (!sending.empty() && sending.front()->ahead.valid()) sending.front()->ahead.wait();
}

SpritePage::SpritePage(fs::path file, glm::ivec2 size) : Texture(*RenderTarget(size.x, size.y)), file(std::move(file)) {
  const fs::path folder = this->file.parent_path().filename();
  const bool screenSized = std::ranges::find(kScreenSizedFolders, folder.string()) != kScreenSizedFolders.end();
  filter = screenSized ? TextureFilter::Smooth : TextureFilter::Mipmapped;
}

void SpritePage::ReadAhead() {
  if (!ahead.valid()) ahead = std::async(std::launch::async, [this] { return Decode(); });
}

bool SpritePage::IsReadAhead() const {
  return ahead.valid() && ahead.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::shared_ptr<Texture> SpritePage::TakeReadAhead() const { return ahead.valid() ? ahead.get() : nullptr; }

std::shared_ptr<Texture> SpritePage::Decode() const {
  const std::shared_ptr<Texture> picture = FromPng(ReadFile(file).value_or(""));
  if (!picture || picture->Size() != Size()) throw ContentError(file.string() + ": not a picture");
  picture->filter = filter;
  if (filter == TextureFilter::Mipmapped) picture->MakeSmallerLevels();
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
