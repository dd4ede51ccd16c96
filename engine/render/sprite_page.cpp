#include "engine/render/sprite_page.h"

#include <stb_image.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <deque>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/asset/resources.h"
#include "engine/base/background.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/render/gpu/gpu_texture.h"
#include "engine/render/png_rows.h"
#include "engine/scene/application.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Half a megabyte: 64 rows of the widest page, and more of a narrower one.
constexpr int kStripBytes = 64 * 2048 * 4;

/// Which topics' pages are kept and which go without smaller levels: read by the sprite packer, which marks them so
/// in each topic's index.
const ResourceKind kTopicsKind("sprite_topics", [](const Data& document) {
  document.AllowKeys({"path", "kind", "kept", "screen_sized", "shown_larger", "in_parts"});
  return std::make_shared<Resource>();
});

/// Pages are never halved more often than this.
constexpr int kMostHalvings = 2;
/// The pixels a design unit at which drawings are packed unless they ask for fewer or more.
constexpr float kUsualDensity = 2;

std::map<fs::path, std::shared_ptr<SpritePage>> pages;
/// Pages to be read ahead and sent, one at a time, so that no more than one page's pixels are held at once.
std::deque<std::shared_ptr<SpritePage>> sending;
/// Pages that the last scene drew from, and that are let go once a frame is drawn without them.
std::vector<std::shared_ptr<SpritePage>> leaving;
/// Pages that are read ahead for a scene that may come next, and that are not let go when it replaces this one.
std::vector<std::shared_ptr<SpritePage>> awaited;
std::string awaitedScene;
/// Pages to be sent in parts whatever scene comes.
std::vector<std::shared_ptr<SpritePage>> inParts;
/// The page at the front of those to send, when it goes in parts.
std::unique_ptr<GpuTexture::InParts> sendingInParts;
bool keepsPagesInUse = false;
std::atomic<float> screenDensity = 0;

/// What the packer wrote of that page in its folder's index; the defaults for a page that no index lists.
SpritePageFacts FactsOf(const fs::path& file) {
  static std::map<fs::path, std::map<std::string, SpritePageFacts>> folders;
  const auto [folder, isNew] = folders.try_emplace(file.parent_path());
  if (isNew) {
    const auto index = nlohmann::json::parse(ReadFile(file.parent_path() / "index.json").value_or(""), nullptr, false);
    if (index.is_object() && index.contains("pages")) {
      for (const auto& [name, page] : index["pages"].items()) {
        folder->second[name] = {.density = page.value("density", 0.0f),
                                .kept = page.value("kept", false),
                                .mipmapped = page.value("mipmapped", true),
                                .shownLarger = page.value("shownLarger", false),
                                .white = page.value("white", false)};
      }
    }
  }
  const auto found = folder->second.find(file.filename().string());
  return found == folder->second.end() ? SpritePageFacts{} : found->second;
}

/// Averages each `factor` x `factor` square of a strip's pixels into one, and the part squares at its right and
/// bottom edges over the pixels that they hold.
void Shrink(std::span<const uint8_t> strip, int width, int rows, int factor, std::vector<uint8_t>& shrunk) {
  const int shrunkWidth = (width + factor - 1) / factor, shrunkRows = (rows + factor - 1) / factor;
  shrunk.resize(static_cast<size_t>(shrunkWidth) * 4 * shrunkRows);
  uint8_t* out = shrunk.data();
  for (int top = 0; top < rows; top += factor) {
    const int bottom = std::min(rows, top + factor);
    for (int left = 0; left < width; left += factor) {
      const int right = std::min(width, left + factor);
      std::array<int, 4> sum{};
      for (int y = top; y < bottom; ++y) {
        const uint8_t* pixel = &strip[(static_cast<size_t>(y) * width + left) * 4];
        for (int x = left; x < right; ++x, pixel += 4) {
          for (int channel = 0; channel < 4; ++channel) sum[channel] += pixel[channel];
        }
      }
      const int count = (bottom - top) * (right - left);
      for (int channel = 0; channel < 4; ++channel) *out++ = static_cast<uint8_t>((sum[channel] + count / 2) / count);
    }
  }
}

glm::ivec2 SizeOf(const fs::path& file) {
  glm::ivec2 size;
  if (!stbi_info(file.c_str(), &size.x, &size.y, nullptr)) throw ContentError(file.string() + ": not a picture");
  return size;
}

/// Frames until the heap gives back what released pages held: the rasteriser lets a page go only as it takes the
/// commands of the frame after, which had named it.
int framesToReturnMemory = 0;

void ReleaseUnlessDrawn(std::vector<std::shared_ptr<SpritePage>>& candidates) {
  const size_t before = candidates.size();
  std::erase_if(candidates, [](const std::shared_ptr<SpritePage>& page) {
    if (GpuTexture::WasDrawnLastFrame(*page)) return false;
    GpuTexture::Release(*page);
    return true;
  });
  if (candidates.size() < before) framesToReturnMemory = 2;
}

bool IsAwaited(const std::shared_ptr<SpritePage>& page) { return std::ranges::find(awaited, page) != awaited.end(); }

/// Pages for a scene that is still to come, and others sent in parts, go a few strips a frame, decoded here: no copy of
/// one lies decoded whole beside the pages of the scene that shows.
bool GoesInParts(const std::shared_ptr<SpritePage>& page) {
  return IsAwaited(page) || std::ranges::find(inParts, page) != inParts.end();
}

void ReadFrontAhead() {
  if (!sending.empty() && !GoesInParts(sending.front())) sending.front()->ReadAhead();
}

// A page is sent at most once a frame, so that each costs a frame only its copy to the device.
const FrameTask kSendTask(FrameStep::Loading, [] {
  constexpr int kStripsAFrame = 4;
  if (!Graphics::IsStarted()) {
    sendingInParts.reset();
    inParts.clear();
    return sending.clear();
  }
  if (framesToReturnMemory > 0 && --framesToReturnMemory == 0) Application::ReturnFreedMemory();
  if (!leaving.empty()) ReleaseUnlessDrawn(leaving);
  std::erase_if(inParts, [](const auto& page) { return GpuTexture::IsOnDevice(*page); });
  // Drawing may have sent a page first.
  while (!sending.empty() && GpuTexture::IsOnDevice(*sending.front())) {
    sending.pop_front();
    sendingInParts.reset();
  }
  if (sending.empty()) return;
  if (GoesInParts(sending.front())) {
    if (!sendingInParts) sendingInParts = std::make_unique<GpuTexture::InParts>(*sending.front());
    if (!sendingInParts->Send(kStripsAFrame)) return;
    sendingInParts.reset();
    // What the frames' commands freed while it was sent would otherwise stay resident beside it.
    Application::ReturnFreedMemory();
  } else {
    sendingInParts.reset();
    sending.front()->ReadAhead();
    if (sending.front()->IsReading() && !sending.front()->IsReadAhead()) return;
    GpuTexture::Bind(sending.front().get());
    // What reading it freed, on whichever thread, would otherwise stay resident beside the page on the device.
    Application::ReturnFreedMemory();
  }
  sending.pop_front();
  ReadFrontAhead();
});

void ReleasePages(const std::string& scene, SceneMode mode) {
  if (mode != SceneMode::Replace) return;
  if (scene != awaitedScene) {
    // Another scene came: what was to be sent for the awaited one is not.
    if (!sending.empty() && IsAwaited(sending.front())) sendingInParts.reset();
    std::erase_if(sending, IsAwaited);
    awaited.clear();
  }
  for (const auto& [file, page] : pages) {
    if (!page->IsKept() && GpuTexture::IsOnDevice(*page) && !IsAwaited(page)) leaving.push_back(page);
  }
  awaited.clear();
  awaitedScene.clear();
  if (!keepsPagesInUse) {
    for (const std::shared_ptr<SpritePage>& page : leaving) GpuTexture::Release(*page);
    leaving.clear();
  }
  ReleaseUnlessDrawn(leaving);
  // The allocator would otherwise keep what the last scene used.
  Application::ReturnFreedMemory();
}

std::vector<std::shared_ptr<SpritePage>> PagesOf(std::string_view topic) {
  std::vector<std::shared_ptr<SpritePage>> found;
  for (const fs::path& file : ListFiles(AssetsFolder() / "sprites" / topic, Subfolders::Include)) {
    if (file.extension() == ".png") found.push_back(SpritePage::At(file));
  }
  return found;
}

}  // namespace

std::shared_ptr<SpritePage> SpritePage::At(const fs::path& file) {
  [[maybe_unused]] static const int listener = Scenes::Loaded().Add(nullptr, ReleasePages);
  std::shared_ptr<SpritePage>& page = pages[file];
  if (!page) page = std::make_shared<SpritePage>(file, SizeOf(file), FactsOf(file));
  return page;
}

void SpritePage::Preload(std::string_view topic) { Preload(PagesOf(topic)); }

void SpritePage::Preload(const std::vector<std::shared_ptr<SpritePage>>& pages) {
  if (!Graphics::IsStarted()) return;
  for (const std::shared_ptr<SpritePage>& page : pages) {
    if (GpuTexture::IsOnDevice(*page) || std::ranges::find(sending, page) != sending.end()) continue;
    sending.push_back(page);
  }
  ReadFrontAhead();
}

void SpritePage::PreloadFor(std::string_view scene, std::string_view topic,
                            const std::vector<std::shared_ptr<SpritePage>>& leftOut) {
  if (!Graphics::IsStarted()) return;
  if (scene != awaitedScene) awaited.clear();
  awaitedScene = scene;
  std::vector<std::shared_ptr<SpritePage>> drawn = PagesOf(topic);
  std::erase_if(drawn, [&](const auto& page) { return std::ranges::find(leftOut, page) != leftOut.end(); });
  for (const std::shared_ptr<SpritePage>& page : drawn) {
    if (!IsAwaited(page)) awaited.push_back(page);
  }
  Preload(drawn);
}

void SpritePage::SendInParts(const std::shared_ptr<SpritePage>& page) {
  std::erase(leaving, page);
  if (!Graphics::IsStarted() || GpuTexture::IsOnDevice(*page)) return;
  if (!GoesInParts(page)) inParts.push_back(page);
  Preload({page});
}

void SpritePage::SendInParts(std::string_view topic) {
  for (const std::shared_ptr<SpritePage>& page : PagesOf(topic)) SendInParts(page);
}

void SpritePage::LetGo(std::string_view topic) {
  for (const std::shared_ptr<SpritePage>& page : PagesOf(topic)) {
    if (!sending.empty() && sending.front() == page) sendingInParts.reset();
    std::erase(sending, page);
    std::erase(inParts, page);
    if (GpuTexture::IsOnDevice(*page) && std::ranges::find(leaving, page) == leaving.end()) leaving.push_back(page);
  }
  ReadFrontAhead();
}

void SpritePage::KeepPagesInUse(bool keep) { keepsPagesInUse = keep; }

bool SpritePage::IsSending() {
  return std::ranges::any_of(sending, [](const auto& page) { return !GpuTexture::IsOnDevice(*page); });
}

void SpritePage::FinishReading() {
  if (sendingInParts) sendingInParts->Wait();
  for (const auto& [file, page] : pages) {
    if (page->ahead.valid()) page->ahead.wait();
  }
}

float SpritePage::ScreenDensity() { return screenDensity; }
void SpritePage::SetScreenDensity(float unitPixels) { screenDensity = unitPixels; }

SpritePage::SpritePage(fs::path file, glm::ivec2 size, SpritePageFacts facts)
    : Texture(*RenderTarget(size.x, size.y)), file(std::move(file)), facts(facts) {
  filter = facts.mipmapped ? TextureFilter::Mipmapped : TextureFilter::Smooth;
  format = facts.white ? PixelFormat::Alpha : PixelFormat::Rgba;
}

int SpritePage::HalvingsFor(float unitPixels) const {
  if (unitPixels <= 0) return 0;
  // The sampler takes a smaller level wherever a drawing shows less than 0.71 of its pixels to a pixel. So a page of
  // large pictures packed less dense than most, shown at their size or smaller, need not keep a largest level that it
  // would never read: the scope's tube, shown at 0.56 of its pixels in a window 540 wide, goes at a quarter of its
  // memory, and since it is never drawn smaller than its size, without the smaller levels that it would never read.
  // Pages at the usual density, such as the effects', may be drawn in the world larger than their size.
  const bool readsSmaller = (filter == TextureFilter::Mipmapped || facts.shownLarger) && facts.density < kUsualDensity;
  const float shown = readsSmaller ? std::sqrt(0.5f) : 0.5f;
  int halvings = 0;
  while (halvings < kMostHalvings && unitPixels <= std::ldexp(facts.density * shown, -halvings)) ++halvings;
  return halvings;
}

glm::ivec2 SpritePage::SizeHalved(int halvings) const {
  const int factor = 1 << halvings;
  return (glm::ivec2(Size()) + factor - 1) / factor;
}

glm::ivec2 SpritePage::SizeOnDevice() const {
  // A page stays as it was sent until the window grows past that.
  if (GpuTexture::IsOnDevice(*this)) return GpuTexture::SizeOf(*this);
  return SizeHalved(HalvingsFor(ScreenDensity()));
}

void SpritePage::ReadAhead() {
  if (ahead.valid()) return;
  const int halvings = HalvingsFor(ScreenDensity());
  // The page outlives the job: pages are kept until the game ends, after the background threads.
  ahead = Background::Run([this, halvings] {
    const glm::ivec2 size = SizeHalved(halvings);
    // Decoded straight into the picture, so that its pixels are never held twice.
    const std::shared_ptr<Texture> picture = FromPixels(size.x, size.y, format);
    DecodeInStrips([&](int firstRow, int rows,
                       std::span<const uint8_t> strip) { picture->Update(0, firstRow, size.x, rows, strip); },
                   halvings);
    picture->filter = filter;
    if (filter == TextureFilter::Mipmapped) picture->MakeSmallerLevels();
    return picture;
  });
}

bool SpritePage::IsReadAhead() const {
  return ahead.valid() && ahead.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::shared_ptr<Texture> SpritePage::TakeReadAhead() const { return ahead.valid() ? ahead.get() : nullptr; }

std::shared_ptr<Texture> SpritePage::Decode() const {
  const std::shared_ptr<Texture> picture = FromPng(ReadFile(file).value_or(""));
  if (!picture || picture->Size() != Size()) throw ContentError(file.string() + ": not a picture");
  picture->filter = filter;
  return picture;
}

void SpritePage::DecodeInStrips(
    const std::function<void(int firstRow, int rows, std::span<const uint8_t> pixels)>& take, int halvings) const {
  Strips strips(*this, halvings);
  while (strips.Next(take)) {
  }
}

SpritePage::Strips::Strips(const SpritePage& page, int halvings)
    : page(page),
      factor(1 << halvings),
      bytes(ReadFile(page.file).value_or("")),
      rows(std::make_unique<PngRows>(bytes)) {
  if (!rows->Open()) {
    whole = page.Decode();
    return;
  }
  if (rows->Size() != glm::ivec2(page.Size())) throw ContentError(page.file.string() + ": not a picture");
  // Whole squares of pixels to a strip.
  constexpr int kSquare = 1 << kMostHalvings;
  stripRows = std::max(kStripBytes / (page.Width() * 4) / kSquare, 1) * kSquare;
  strip.resize(static_cast<size_t>(page.Width()) * 4 * std::min(stripRows, page.Height()));
}

SpritePage::Strips::~Strips() = default;

bool SpritePage::Strips::Next(
    const std::function<void(int firstRow, int rows, std::span<const uint8_t> pixels)>& take) {
  if (first >= page.Height()) return false;
  const auto takeShrunk = [&](int count, std::span<const uint8_t> pixels) {
    const auto takeFormatted = [&](int firstRow, int rows, std::span<const uint8_t> rgba) {
      if (page.Format() == PixelFormat::Rgba) return take(firstRow, rows, rgba);
      alpha.resize(rgba.size() / 4);
      for (size_t i = 0; i < alpha.size(); ++i) alpha[i] = rgba[i * 4 + 3];
      take(firstRow, rows, alpha);
    };
    if (factor == 1) return takeFormatted(first, count, pixels);
    Shrink(pixels, page.Width(), count, factor, shrunk);
    takeFormatted(first / factor, (count + factor - 1) / factor, shrunk);
  };
  if (whole) {
    takeShrunk(whole->Height(), whole->Pixels());
    first = page.Height();
    return true;
  }
  const int count = std::min(stripRows, page.Height() - first);
  if (!rows->Read(count, strip)) throw ContentError(page.file.string() + ": not a picture");
  takeShrunk(count, std::span(strip).first(static_cast<size_t>(page.Width()) * 4 * count));
  first += count;
  return true;
}

}  // namespace engine
