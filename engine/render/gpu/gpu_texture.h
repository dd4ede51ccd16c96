#pragma once

#include <future>

#include "engine/render/gpu/device.h"
#include "engine/render/sprite_page.h"
#include "engine/render/texture.h"

namespace engine {

/// Somewhere to draw: colour, depth and stencil.
class Framebuffer : public GpuObject {
 public:
  /// With several samples a pixel, which must be copied to a plain one to be read.
  Framebuffer(glm::ivec2 size, int samples);
  /// Round a texture. Its depth can be read as well, unless it has none: a texture that only keeps a copy of colours
  /// needs none.
  Framebuffer(glm::ivec2 size, GLuint colorTexture, bool withDepth);
  ~Framebuffer();

  void Bind() const;
  void CopyTo(const Framebuffer& other, GLbitfield parts = GL_COLOR_BUFFER_BIT) const;
  /// Wipes `parts` (colour, depth and stencil bits) once they are drawn into, tested or read. A software rasteriser
  /// wipes every pixel of a part it is told to, so one that is wholly covered, or not used, before it is cleared
  /// again costs nothing.
  void Clear(GLbitfield parts, Color color) const;
  /// Before `parts` are wholly overwritten: their pending clear is forgotten.
  void Discard(GLbitfield parts) const;
  /// Carries out the pending clear of those of `parts` that have one, whichever framebuffer is bound.
  void Settle(GLbitfield parts) const;
  /// Before a draw into the bound framebuffer: its colour, and its depth and stencil if the draw tests them.
  static void SettleForDraw();
  bool IsMultisampled() const { return sampleBuffers[0] != 0; }

  const glm::ivec2 size;
  GLuint id = 0;
  GLuint depthTexture = 0;

 private:
  GLuint sampleBuffers[2] = {};
  mutable GLbitfield pending = 0;
  mutable Color pendingColor;

  /// The framebuffer that draws go to, when it is one of these.
  static inline const Framebuffer* drawnInto = nullptr;
};

class GpuTexture : public GpuObject {
 public:
  /// Binds the texture to the active unit, with its latest pixels; plain white for none.
  static GpuTexture& Bind(const Texture* texture);
  /// Its framebuffer, made with a depth texture unless `withDepth` is false when it is first asked for.
  static Framebuffer& TargetOf(const Texture& texture, bool withDepth = true);
  /// Frees what the device holds of a texture. It is sent again when next drawn.
  static void Release(const Texture& texture) { texture.gpu = nullptr; }
  static bool IsOnDevice(const Texture& texture);
  /// Of the largest level of a texture that is on the device.
  static glm::ivec2 SizeOf(const Texture& texture) { return static_cast<const GpuTexture*>(texture.gpu.get())->size; }
  /// Whether it was drawn from in this frame or the last.
  static bool WasDrawnLastFrame(const Texture& texture);
  /// Counts the times that pixels of some texture on the device were sent, made or drawn into.
  static uint64_t Changes() { return changes; }
  static void NoteChange() { ++changes; }

  /// A sprite page that goes to the device a few strips of rows a call, so that no frame decodes it whole. The strips
  /// are decoded on another thread, a call's ahead of those sent, with the smaller levels that they complete, made as
  /// when the page is read ahead: the rasteriser's own making of levels builds code that stays in the heap. It takes
  /// the page's place on the device with its last strip.
  class InParts {
   public:
    explicit InParts(const SpritePage& page);
    /// Sends the strips decoded since the last call, and starts decoding up to `most` more; true once the page is
    /// whole on the device, however it got there.
    bool Send(int most);
    /// Until the strips being decoded are ready, for runs that must not depend on the speed of other threads.
    void Wait() const;

   private:
    /// Rows of one level, from `firstRow`, at `offset` in their batch's bytes.
    struct Rows {
      int level, firstRow, width, count;
      size_t offset;
    };
    struct Batch {
      std::vector<Rows> rows;
      std::vector<uint8_t> bytes;
      bool last = false;
    };
    /// What the decoding threads share with this, which may be gone before they are done.
    struct Reading {
      Reading(const SpritePage& page, int halvings) : strips(page, halvings) {}
      SpritePage::Strips strips;
      std::unique_ptr<SmallerLevelRows> levels;
    };

    const SpritePage& page;
    std::shared_ptr<GpuTexture> onDevice;
    std::shared_ptr<Reading> reading;
    std::future<Batch> next;
  };

  /// With no pixels sent when `withPixels` is false.
  explicit GpuTexture(const Texture& texture, bool withPixels = true);
  ~GpuTexture();

  /// Of its largest level, which is smaller than the texture's own for a sprite page sent to a small window.
  glm::ivec2 Size() const { return size; }

 private:
  /// Then lets its pixels go, if it does not keep them and they were all sent.
  void SendStaleRows(const Texture& texture);
  /// What was updated of a texture whose pixels were let go.
  void SendPatches(const Texture& texture);
  /// Of the bound texture, which is this one.
  void MakeSmallerLevels() const;

  static inline uint64_t changes = 0;

  GLuint id = 0;
  glm::ivec2 size;
  /// How often the sprite page was halved when it was sent.
  int halvings = 0;
  std::unique_ptr<Framebuffer> target;
  int drawnInFrame = -1;
};

}  // namespace engine
