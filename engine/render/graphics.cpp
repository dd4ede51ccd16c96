#include "engine/render/graphics.h"

#include <malloc.h>

#include <cstdlib>
#include <limits>
#include <thread>

#include "engine/input/input.h"
#include "engine/platform/files.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/gpu/gpu_program.h"
#include "engine/render/gpu/gpu_texture.h"
#include "engine/render/gpu/view_drawing.h"
#include "engine/render/painter.h"
#include "engine/routine/routine.h"
#include "engine/routine/time.h"
#include "engine/scene/application.h"

namespace engine {
namespace {

constexpr int kSmoothQuality = 3;
constexpr int kSamples = 4;
constexpr Color kBarColor = Color::FromHex(0x101828);

struct {
  std::string deviceName;
  bool drawsEveryFrame = true;
  bool covered = false;
  bool hidden = false;
  /// Whether the views have been drawn whole while the overlay hides them.
  bool drawnWholeHidden = false;
  /// The frame in which the overlay last stopped hiding the screen.
  int uncoveredIn = std::numeric_limits<int>::min() / 2;
  int quality = Graphics::kQualityLevels - 1;
  std::shared_ptr<Texture> picture;
  std::unique_ptr<Framebuffer> samples;
} state;

const FrameTask kDrawTask(FrameStep::Draw, [] {
  if (Graphics::IsStarted() && state.drawsEveryFrame) Graphics::DrawFrame();
});

const Framebuffer& Picture() {
  if (!state.picture || state.picture->Size() != Screen::Size()) {
    state.picture = Texture::RenderTarget(Screen::Width(), Screen::Height());
    state.samples = nullptr;
  }
  return GpuTexture::TargetOf(*state.picture);
}

/// A software rasteriser builds its code for each new kind of drawing as it first meets it, and a scene's first frame
/// meets them all. Under the overlay, the views gain one part a frame, so that no frame builds them all.
ViewPart PartsUncovered() {
  const int frames = Time::Frame() - state.uncoveredIn;
  return frames >= 0 && frames < static_cast<int>(ViewPart::All) ? static_cast<ViewPart>(frames) : ViewPart::All;
}

constexpr GLbitfield kAllParts = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;

void ClearTo(Color color) {
  glDepthMask(GL_TRUE);
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(kAllParts);
}

void Draw(bool smooth) {
  GpuDevice::counts = {};
  const Framebuffer& picture = Picture();
  if (smooth && !state.samples) state.samples = std::make_unique<Framebuffer>(picture.size, kSamples);
  const Framebuffer& screen = smooth ? *state.samples : picture;
  screen.Bind();
  screen.Clear(kAllParts, kBlack);
  const bool drawsViews = !state.covered && !state.drawnWholeHidden;
  for (const Ref<Camera>& camera : Camera::All()) {
    if (camera && drawsViews) {
      Guarded(camera.Get(), [&] { DrawCamera(*camera, screen, PartsUncovered(), state.hidden); });
    }
  }
  state.drawnWholeHidden = state.hidden && Graphics::DrawsWholeViews();
  // A software rasteriser holds the commands that it has drawn until it takes the next ones in their place. Behind an
  // overlay that hides them, the views are drawn while the next scene's pages lie beside the overlay's: drawn before
  // the overlay's commands are taken, those of the views make room for them, and the two are never held at once.
  if (drawsViews && state.hidden && GpuDevice::software) glFinish();
  // Once the views have been drawn whole under the overlay, its frames have little else to do: each meets one of the
  // ways of drawing that only effects and the models still to come use, before a frame that the player sees needs it.
  if (!state.covered && !drawsViews && GpuDevice::software) DrawOneWayAhead(screen);
  DrawOverlay(screen);
  if (smooth) screen.CopyTo(picture);
  // A software rasteriser keeps the commands of a frame that is not waited for, and the textures that they name,
  // until it draws the next: so many frames drawn but not shown would hold many of them. Showing a frame waits too.
  if (GpuDevice::software) glFinish();
  GpuProgram::AfterFrame();
}

/// Left to itself, the allocator comes to put whole pictures in the heap, where they leave holes that stay resident and
/// that the commands of the frames after spread over. So every block of a quarter of a megabyte or more, such as a
/// page or the rows that are sent of one, has a map of its own that goes whole when it is freed, and the top of the
/// heap keeps up to the room of a frame's commands.
void KeepPicturesOutOfHeap() {
  constexpr int kOwnMapBytes = 256 << 10, kKeptFreeBytes = 8 << 20;
  mallopt(M_MMAP_THRESHOLD, kOwnMapBytes);
  mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes);
}

}  // namespace

// A software rasteriser starts a thread for every core and wakes them all for each draw: two draw a frame within a 60th
// of a second, and spend a good deal less of the machine on it than more would.
void Graphics::PrepareDevice() {
  constexpr unsigned kSoftwareThreads = 2;
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kSoftwareThreads);
  setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), false);
}

void Graphics::Start() {
  KeepPicturesOutOfHeap();
  static int contexts = 0;
  GpuDevice::context = ++contexts;
  state.deviceName = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  GpuDevice::software = std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"}, [](const char* name) {
    return state.deviceName.find(name) != std::string::npos;
  });
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);
}

void Graphics::Stop() {
  state.picture = nullptr;
  state.samples = nullptr;
  GpuDevice::context = 0;
}

bool Graphics::IsStarted() { return GpuDevice::context != 0; }

const std::string& Graphics::DeviceName() { return state.deviceName; }

void Graphics::SetDrawsEveryFrame(bool draws) { state.drawsEveryFrame = draws; }

void Graphics::SetCoveredByOverlay(bool covered) {
  if (state.covered && !covered) state.uncoveredIn = Time::Frame();
  state.covered = covered;
  if (covered) state.drawnWholeHidden = false;
}

void Graphics::SetHiddenByOverlay(bool hidden) {
  state.hidden = hidden;
  if (!hidden) state.drawnWholeHidden = false;
}

void Graphics::PrepareViews(std::vector<Asset<ObjectTemplate>> later) { PrepareViewPrograms(std::move(later)); }

Routine Graphics::PrepareViewsOverFrames(std::vector<Asset<ObjectTemplate>> later) {
  return PrepareViewProgramsOverFrames(std::move(later));
}

bool Graphics::DrawsWholeViews() { return !IsStarted() || (!state.covered && PartsUncovered() == ViewPart::All); }

// Several samples a pixel cost a software rasteriser more than the rest of the frame.
void Graphics::DrawFrame() { Draw(state.quality >= kSmoothQuality && !GpuDevice::software); }

void Graphics::Present(Rect area) {
  const Framebuffer& picture = Picture();
  picture.Settle(GL_COLOR_BUFFER_BIT);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (area.Min() != Vec2(0)) ClearTo(kBarColor);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.id);
  const glm::ivec2 low = area.Min(), high = area.Max();
  glBlitFramebuffer(0, 0, picture.size.x, picture.size.y, low.x, low.y, high.x, high.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
}

void Graphics::Finish() { glFinish(); }

void Graphics::DrawReferenceFrame() {
  constexpr int kTextureSize = 256;
  // Nothing reads its pixels here once the device has them.
  static const auto texture = [] {
    auto made = Texture::FromPixels(kTextureSize, kTextureSize);
    made->keepsPixels = false;
    return made;
  }();
  const Vec2 size = Screen::Size();
  DrawList quad;
  quad.SetStyle({texture});
  quad.AddQuad({{0, 0, 0}, {0, 1}}, {{0, size.y, 0}, {0, 0}}, {{size, 0}, {1, 0}}, {{size.x, 0, 0}, {1, 1}});
  // Cleared at once, as the yardstick always was.
  const Framebuffer& picture = Picture();
  picture.Bind();
  picture.Discard(kAllParts);
  ClearTo(kBlack);
  Painter(nullptr, size).Draw(quad);
}

std::shared_ptr<Texture> Graphics::Capture() {
  if (!IsStarted()) throw std::logic_error("A picture needs a window");
  Draw(state.quality >= kSmoothQuality);
  const int width = Screen::Width(), height = Screen::Height();
  const size_t rowBytes = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> pixels(rowBytes * height);
  Picture().Settle(GL_COLOR_BUFFER_BIT);
  Picture().Bind();
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  for (size_t alpha = 3; alpha < pixels.size(); alpha += 4) pixels[alpha] = 255;

  auto capture = Texture::FromPixels(width, height);
  for (int row = 0; row < height; ++row) {
    capture->Update(0, height - 1 - row, width, 1, std::span(pixels).subspan(row * rowBytes, rowBytes));
  }
  return capture;
}

std::shared_ptr<Texture> Graphics::ReadBack(const Texture& texture) {
  if (!IsStarted()) throw std::logic_error("Reading a texture back needs a window");
  const Framebuffer& target = GpuTexture::TargetOf(texture, false);
  target.Bind();
  const size_t count = static_cast<size_t>(target.size.x) * target.size.y;
  std::vector<uint8_t> pixels(count * 4);
  glReadPixels(0, 0, target.size.x, target.size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  if (texture.Format() == PixelFormat::Rgba)
    return Texture::FromPixels(target.size.x, target.size.y, texture.Format(), pixels);
  // A one-channel texture is read as its red.
  std::vector<uint8_t> alpha(count);
  for (size_t i = 0; i < count; ++i) alpha[i] = pixels[i * 4];
  return Texture::FromPixels(target.size.x, target.size.y, PixelFormat::Alpha, alpha);
}

void Graphics::SaveScreenshot(const std::filesystem::path& png) {
  if (!WriteFile(std::filesystem::absolute(png), Capture()->ToPng()))
    throw std::runtime_error("Cannot write " + png.string());
}

DrawCounts Graphics::Counts() { return GpuDevice::counts; }

void Graphics::NoteWaysOfDrawing(bool notes) { GpuDevice::notesWays = notes; }

int Graphics::WaysOfDrawing() { return GpuDevice::WaysOfDrawing(); }

int Graphics::Quality() { return state.quality; }

void Graphics::SetQuality(int level) { state.quality = Clamp(level, 0, kQualityLevels - 1); }

}  // namespace engine
