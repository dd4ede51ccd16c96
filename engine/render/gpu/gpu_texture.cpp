/*
 * Moves textures and framebuffers between main memory and the graphics device, doing the work as
 * late as it can. A texture reaches the device when it is first bound, and each later bind sends
 * just the rows or patches that changed since. A large sprite page can instead be decoded on
 * another thread and sent a batch a call. Clears are only noted, then carried out before a draw, a
 * copy or a read that needs them, so drawing code must settle the framebuffer first. The sending
 * methods work on whichever texture is bound, so binding comes before them.
 */
#include "engine/render/gpu/gpu_texture.h"

#include "engine/base/background.h"
#include "engine/render/sprite_page.h"
#include "engine/routine/time.h"

namespace engine {
namespace {

// Leaves the new texture bound to the active unit, which the `GpuTexture` constructor relies on
// for its swizzles and its first pixels.
GLuint CreateTexture(glm::ivec2 size, GLenum format, TextureFilter filter, bool repeats) {
  const bool mipmapped = filter == TextureFilter::Mipmapped;
  // Counts the levels down to 1 x 1 by the longer side: 300 x 200 gives 9, with widths 300, 150,
  // 75, 37, 18, 9, 4, 2 and 1. `glTexStorage2D` fixes the count, so none can be added later.
  const int levels = mipmapped ? std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))) : 1;
  const GLint magnify = filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : magnify);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
  return id;
}

/// Whose levels are made again after each texture's: 16 x 16 pixels and four smaller levels.
class TinyTexture : public GpuObject {
 public:
  TinyTexture() {
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexStorage2D(GL_TEXTURE_2D, 5, GL_RGBA8, 16, 16);
  }
  ~TinyTexture() {
    if (IsCurrent()) glDeleteTextures(1, &id);
  }

  void MakeLevels() const {
    glBindTexture(GL_TEXTURE_2D, id);
    glGenerateMipmap(GL_TEXTURE_2D);
  }

 private:
  GLuint id = 0;
};

}  // namespace

Framebuffer::Framebuffer(glm::ivec2 size, int samples) : size(size) {
  glGenFramebuffers(1, &id);
  glBindFramebuffer(GL_FRAMEBUFFER, id);
  glGenRenderbuffers(2, sampleBuffers);
  const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  attach(sampleBuffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
  attach(sampleBuffers[1], GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
  // Has to follow every change of the draw binding here, because `SettleForDraw` goes by this
  // pointer and does not ask the device.
  drawnInto = this;
}

// The colour texture stays its owner's: the destructor deletes the depth texture but not this one.
// The viewport is not set here, so `Bind` must still come before drawing.
Framebuffer::Framebuffer(glm::ivec2 size, GLuint colorTexture, bool withDepth) : size(size) {
  if (withDepth) depthTexture = CreateTexture(size, GL_DEPTH24_STENCIL8, TextureFilter::Nearest, false);
  glGenFramebuffers(1, &id);
  glBindFramebuffer(GL_FRAMEBUFFER, id);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture, 0);
  if (withDepth) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, depthTexture, 0);
  drawnInto = this;
}

Framebuffer::~Framebuffer() {
  // Comes before the check below, so that the pointer is dropped even when there are no ids left
  // to delete. The deletes after it skip ids of zero, so both kinds of framebuffer can share them.
  if (drawnInto == this) drawnInto = nullptr;
  if (!IsCurrent()) return;
  glDeleteFramebuffers(1, &id);
  glDeleteTextures(1, &depthTexture);
  glDeleteRenderbuffers(2, sampleBuffers);
}

void Framebuffer::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, id);
  glViewport(0, 0, size.x, size.y);
  drawnInto = this;
}

void Framebuffer::CopyTo(const Framebuffer& other, GLbitfield parts) const {
  Settle(parts);
  // A source that covers the other wholly makes its pending clear needless. One of 400 x 300
  // copied into 800 x 600 leaves the rest showing, so there the clear must be carried out first.
  if (glm::all(glm::greaterThanEqual(size, other.size))) {
    other.Discard(parts);
  } else {
    other.Settle(parts);
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, id);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.id);
  // The other framebuffer stays bound for drawing after the copy, so a caller that goes on drawing
  // into this one must call `Bind` again.
  drawnInto = &other;
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, parts, GL_NEAREST);
}

void Framebuffer::Clear(GLbitfield parts, Color color) const {
  pending |= parts;
  // A clear of depth alone must not change the colour that an earlier clear still waits to use.
  if (parts & GL_COLOR_BUFFER_BIT) pendingColor = color;
}

void Framebuffer::Discard(GLbitfield parts) const { pending &= ~parts; }

void Framebuffer::Settle(GLbitfield parts) const {
  // Depth and stencil lie in one buffer, which is wiped at once.
  if (parts & (GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT)) parts |= GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
  // With colour, depth and stencil all pending, asking for depth wipes depth and stencil, and
  // leaves the colour pending.
  parts &= pending;
  if (parts == 0) return;
  pending &= ~parts;
  GLint drawn = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawn);
  GLboolean writesDepth = GL_TRUE;
  // `glClear` obeys the depth mask and the scissor rectangle. Left as a draw had set them, they
  // would keep the depth or part of the picture from being wiped, so both are lifted and then put
  // back.
  glGetBooleanv(GL_DEPTH_WRITEMASK, &writesDepth);
  const bool scissors = glIsEnabled(GL_SCISSOR_TEST);
  if (drawn != static_cast<GLint>(id)) glBindFramebuffer(GL_DRAW_FRAMEBUFFER, id);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(pendingColor.r, pendingColor.g, pendingColor.b, pendingColor.a);
  glClear(parts);
  glDepthMask(writesDepth);
  if (scissors) glEnable(GL_SCISSOR_TEST);
  if (drawn != static_cast<GLint>(id)) glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawn);
}

void Framebuffer::SettleForDraw() {
  if (!drawnInto || drawnInto->pending == 0) return;
  // Without a test, a draw neither reads nor writes the depth and stencil.
  const bool tests = glIsEnabled(GL_DEPTH_TEST) || glIsEnabled(GL_STENCIL_TEST);
  // The depth bit is enough for a stencil test too, as `Settle` widens it to both.
  drawnInto->Settle(GL_COLOR_BUFFER_BIT | (tests ? GL_DEPTH_BUFFER_BIT : 0));
}

GpuTexture::GpuTexture(const Texture& texture, bool withPixels) {
  const auto* page = dynamic_cast<const SpritePage*>(&texture);
  // A page holds more pixels than a small window can show: it goes to the device with only those that it can.
  halvings = page ? page->HalvingsFor(SpritePage::ScreenDensity()) : 0;
  size = page ? page->SizeHalved(halvings) : glm::ivec2(texture.Size());
  const bool alphaOnly = texture.format == PixelFormat::Alpha;
  id = CreateTexture(size, alphaOnly ? GL_R8 : GL_RGBA8, texture.filter, texture.repeats);
  if (alphaOnly) {
    // The single channel is stored as red. Shaders read it as white with that alpha: a byte of 128
    // reads as 1, 1, 1 and about 0.5.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
      glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
  }
  NoteChange();
  // Marks every row as unsent, so that `Bind` sends them right after this. With no pixels in
  // memory the range is empty and nothing is sent.
  texture.staleFrom = 0;
  texture.staleTo = texture.pixels.empty() ? 0 : texture.height;
  if (!page || !withPixels) return;
  // A page that was read ahead on another thread is sent whole, with its smaller levels; else it is read here.
  if (const std::shared_ptr<Texture> read = page->TakeReadAhead(); read && glm::ivec2(read->Size()) == size) {
    // Taken only when its size matches the storage made above; one read ahead for another number
    // of halvings is passed over and the page decoded below.
    SendStaleRows(*read);
    return;
  }
  try {
    page->DecodeInStrips(
        [&](int firstRow, int rows, std::span<const uint8_t> pixels) {
          glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, size.x, rows, alphaOnly ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                          pixels.data());
        },
        halvings);
  } catch (...) {
    // A constructor that throws never has its destructor run, so the id must be deleted here.
    glDeleteTextures(1, &id);
    throw;
  }
  if (texture.filter == TextureFilter::Mipmapped) MakeSmallerLevels();
}

GpuTexture::InParts::InParts(const SpritePage& page) : page(page), onDevice(std::make_shared<GpuTexture>(page, false)) {
  reading = std::make_shared<Reading>(page, onDevice->halvings);
  if (page.filter == TextureFilter::Mipmapped) {
    reading->levels = std::make_unique<SmallerLevelRows>(onDevice->size, page.BytesPerPixel());
  }
}

bool GpuTexture::InParts::Send(int most) {
  // Also true when the storage belongs to a device that is gone, so that the caller stops asking.
  if (IsOnDevice(page) || !onDevice->IsCurrent()) return true;
  if (next.valid()) {
    // Looks without waiting, so a slow decode delays the page and not the frame.
    if (next.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    const Batch batch = next.get();
    glBindTexture(GL_TEXTURE_2D, onDevice->id);
    const GLenum format = page.format == PixelFormat::Alpha ? GL_RED : GL_RGBA;
    for (const Rows& rows : batch.rows) {
      glTexSubImage2D(GL_TEXTURE_2D, rows.level, 0, rows.firstRow, rows.width, rows.count, format, GL_UNSIGNED_BYTE,
                      &batch.bytes[rows.offset]);
    }
    if (batch.last) {
      // Until now the page did not point to this storage, so no draw could show it half filled.
      page.gpu = onDevice;
      NoteChange();
      return true;
    }
  }
  // Shares `reading` and copies the width, but never holds `this`, which may be destroyed
  // meanwhile. Just one batch is under way at a time, so the strips and levels need no lock.
  // `most` must be at least 1, or no batch would ever be the last.
  next = Background::Run([reading = reading, most, width = onDevice->size.x] {
    Batch batch;
    const auto keep = [&](int level, int firstRow, int rowWidth, int count, std::span<const uint8_t> pixels) {
      // The offset is noted before the bytes are added: after a first run of 1024 bytes, the
      // second starts at 1024. An offset stays right when the vector grows, where a pointer would
      // not.
      batch.rows.push_back({level, firstRow, rowWidth, count, batch.bytes.size()});
      batch.bytes.insert(batch.bytes.end(), pixels.begin(), pixels.end());
    };
    for (int strip = 0; strip < most && !batch.last; ++strip) {
      batch.last = !reading->strips.Next([&](int firstRow, int count, std::span<const uint8_t> pixels) {
        keep(0, firstRow, width, count, pixels);
        if (reading->levels) reading->levels->Add(pixels, keep);
      });
    }
    return batch;
  });
  return false;
}

void GpuTexture::InParts::Wait() const {
  if (next.valid()) next.wait();
}

GpuTexture::~GpuTexture() {
  if (IsCurrent()) glDeleteTextures(1, &id);
}

void GpuTexture::SendStaleRows(const Texture& texture) {
  NoteChange();
  const GLenum format = texture.format == PixelFormat::Alpha ? GL_RED : GL_RGBA;
  // With rows of 64 pixels of 4 bytes, a range from row 10 starts at byte 2560.
  const size_t start = static_cast<size_t>(texture.staleFrom) * texture.width * texture.BytesPerPixel();
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, texture.staleFrom, texture.width, texture.staleTo - texture.staleFrom, format,
                  GL_UNSIGNED_BYTE, &texture.pixels[start]);
  // Ready-made smaller levels are sent only along with the whole picture; after a partial update
  // they are made anew from the largest level.
  const bool whole = texture.staleFrom == 0 && texture.staleTo == texture.height;
  if (texture.filter == TextureFilter::Mipmapped && whole && !texture.smallerLevels.empty()) {
    glm::ivec2 size = texture.Size();
    for (size_t level = 0; level < texture.smallerLevels.size(); ++level) {
      // Each side halves but stops at 1: 8 x 2 is followed by 4 x 1, 2 x 1 and 1 x 1.
      size = glm::max(size / 2, glm::ivec2(1));
      glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(level + 1), 0, 0, size.x, size.y, format, GL_UNSIGNED_BYTE,
                      texture.smallerLevels[level].data());
    }
  } else if (texture.filter == TextureFilter::Mipmapped) {
    MakeSmallerLevels();
  }
  texture.staleFrom = texture.staleTo = 0;
  if (whole && !texture.keepsPixels) {
    texture.pixels.clear();
    texture.pixels.shrink_to_fit();
    texture.smallerLevels.clear();
    texture.smallerLevels.shrink_to_fit();
  }
}

void GpuTexture::SendPatches(const Texture& texture) {
  NoteChange();
  const GLenum format = texture.format == PixelFormat::Alpha ? GL_RED : GL_RGBA;
  for (const Texture::Patch& patch : texture.patches) {
    // Patches go in the order they were added, so where two overlap the later one stays.
    glTexSubImage2D(GL_TEXTURE_2D, 0, patch.corner.x, patch.corner.y, patch.size.x, patch.size.y, format,
                    GL_UNSIGNED_BYTE, patch.pixels.data());
  }
  texture.patches.clear();
  texture.patches.shrink_to_fit();
  if (texture.filter == TextureFilter::Mipmapped) MakeSmallerLevels();
}

void GpuTexture::MakeSmallerLevels() const {
  glGenerateMipmap(GL_TEXTURE_2D);
  // The rasteriser holds on to the textures whose levels it made last, deleted or not, until it makes others'. So a
  // tiny texture's levels follow, or a released page would stay in memory beside the next scene's pages.
  static GpuHandle tiny;
  OnDevice<TinyTexture>(tiny).MakeLevels();
  // Making the tiny texture's levels left that one bound, and callers go on sending to or drawing
  // from this one.
  glBindTexture(GL_TEXTURE_2D, id);
}

GpuTexture& GpuTexture::Bind(const Texture* texture) {
  static constexpr uint8_t kWhitePixel[] = {255, 255, 255, 255};
  static const auto white = Texture::FromPixels(1, 1, PixelFormat::Rgba, kWhitePixel);
  if (!texture) texture = white.get();
  auto* onDevice = &OnDevice<GpuTexture>(texture->gpu, *texture);
  // The window has grown past what the page was sent for.
  if (onDevice->halvings > 0 &&
      static_cast<const SpritePage*>(texture)->HalvingsFor(SpritePage::ScreenDensity()) < onDevice->halvings) {
    // Happens only when the window needs fewer halvings than were sent, say 1 after 2. A window
    // that shrinks keeps the larger copy.
    Release(*texture);
    onDevice = &OnDevice<GpuTexture>(texture->gpu, *texture);
  }
  onDevice->drawnInFrame = Time::Frame();
  // A texture that is also drawn into may have a clear pending, which must reach its pixels before
  // they are read.
  if (onDevice->target) onDevice->target->Settle(GL_COLOR_BUFFER_BIT);
  glBindTexture(GL_TEXTURE_2D, onDevice->id);
  // Whole rows go before patches, so that a patch is not overwritten by older rows.
  if (texture->staleFrom != texture->staleTo) onDevice->SendStaleRows(*texture);
  if (!texture->patches.empty()) onDevice->SendPatches(*texture);
  return *onDevice;
}

bool GpuTexture::IsOnDevice(const Texture& texture) {
  return texture.gpu && static_cast<const GpuTexture*>(texture.gpu.get())->IsCurrent();
}

bool GpuTexture::WasDrawnLastFrame(const Texture& texture) {
  // In frame 10, a last draw in frame 9 or 10 counts and one in frame 8 does not.
  return IsOnDevice(texture) && static_cast<const GpuTexture*>(texture.gpu.get())->drawnInFrame >= Time::Frame() - 1;
}

Framebuffer& GpuTexture::TargetOf(const Texture& texture, bool withDepth) {
  GpuTexture& onDevice = Bind(&texture);
  // A framebuffer made here is left bound, while one that existed is not, so callers must `Bind`
  // it before drawing.
  if (!onDevice.target) onDevice.target = std::make_unique<Framebuffer>(texture.Size(), onDevice.id, withDepth);
  return *onDevice.target;
}

}  // namespace engine
