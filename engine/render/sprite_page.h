#pragma once

#include <filesystem>
#include <functional>
#include <future>

#include "engine/render/texture.h"

namespace engine {

class PngRows;

/// How a sprite page is held, as the packer marks it in its folder's index.
struct SpritePageFacts {
  /// The pixels a design unit of a screen that shows the whole detail of the page; none when it is always sent
  /// whole.
  float density = 0;
  /// Every scene draws from it, so it stays when a scene is replaced.
  bool kept = false;
  /// It is drawn smaller than its own size, and so has smaller levels.
  bool mipmapped = true;
  /// It is never drawn smaller than its own size: it is halved as far as a page with smaller levels, of which the
  /// sampler would read only the largest, and so goes without them.
  bool shownLarger = false;
  /// All that it shows is white, so that it goes to the device as its alpha alone, a quarter of the memory.
  bool white = false;
};

/// A sheet of packed drawings. Its pixels stay in its file until it is drawn, and are then held by the device alone,
/// which gives them up when the scene is replaced.
class SpritePage : public Texture {
 public:
  /// The one page of that file.
  static std::shared_ptr<SpritePage> At(const std::filesystem::path& file);
  /// Reads the pages of a topic on other threads and sends them to the device one a frame, so that neither their
  /// reading nor their first use holds up a frame for long.
  static void Preload(std::string_view topic);
  /// The same for those pages, from any topics.
  static void Preload(const std::vector<std::shared_ptr<SpritePage>>& pages);
  /// The same for the scene of that name, but decoded here a few strips a frame, so that no decoded copy lies beside
  /// the pages of the scene that shows. If that scene is the next to replace the one that shows, it keeps those that
  /// were sent before it came; if another comes first, they are let go and no more are sent. Pages `leftOut`, which
  /// the scene does not draw at first, go when they are preloaded for it or when it first draws them.
  static void PreloadFor(std::string_view scene, std::string_view topic,
                         const std::vector<std::shared_ptr<SpritePage>>& leftOut = {});
  /// Sends the page as those for a scene to come are sent, a few strips a frame decoded here, whatever scene comes:
  /// for a page that comes beside a scene that holds much.
  static void SendInParts(const std::shared_ptr<SpritePage>& page);
  /// The same for the pages of a topic.
  static void SendInParts(std::string_view topic);
  /// Lets the pages of a topic go once a frame passes without them, and sends no more of them: for pages that show
  /// only for moments, and are sent in parts again before the next.
  static void LetGo(std::string_view topic);
  /// While set, replacing a scene keeps those of its pages that were drawn in the last frame, such as those of a
  /// loading screen over it, until a frame passes without them.
  static void KeepPagesInUse(bool keep);
  /// Whether pages that were preloaded are still to be sent.
  static bool IsSending();
  /// Waits for the pages that are being read ahead, for runs that must not depend on the speed of other threads.
  static void FinishReading();

  /// Pixels a design unit that the window shows, as its outermost canvas is scaled. Until a canvas has been fitted
  /// to the window, pages are sent whole.
  static float ScreenDensity();
  static void SetScreenDensity(float unitPixels);

  SpritePage(std::filesystem::path file, glm::ivec2 size, SpritePageFacts facts = {});
  bool IsKept() const { return facts.kept; }

  /// How often the page can be halved for a window that shows `unitPixels` pixels a design unit, so that it keeps at
  /// least as much detail as the window shows, or with smaller levels, as the sampler reads: at most twice.
  int HalvingsFor(float unitPixels) const;
  /// Its size when halved that often, counting a last odd row or column as a whole one.
  glm::ivec2 SizeHalved(int halvings) const;
  /// Halved as it was sent, or as it will be for the window as it is.
  glm::ivec2 SizeOnDevice() const override;

  /// Reads the file anew.
  std::shared_ptr<Texture> Decode() const;
  /// Reads the file anew and hands its pixels to `take` a strip of rows at a time, from the top, so that the page is
  /// never decoded whole beside its copy on the device. When halved, each pixel is the average of the square of
  /// pixels that it stands for, and the rows are `SizeHalved(halvings).x` wide. A white page's pixels are their alpha
  /// alone.
  void DecodeInStrips(const std::function<void(int firstRow, int rows, std::span<const uint8_t> pixels)>& take,
                      int halvings = 0) const;
  /// The file's strips, read one a call, as `DecodeInStrips` hands them over, for a caller that spreads them over
  /// frames. The page must outlive it.
  class Strips {
   public:
    Strips(const SpritePage& page, int halvings);
    ~Strips();
    /// Hands the next strip to `take`; false once there is none left.
    bool Next(const std::function<void(int firstRow, int rows, std::span<const uint8_t> pixels)>& take);

   private:
    const SpritePage& page;
    const int factor;
    std::string bytes;
    std::unique_ptr<PngRows> rows;
    std::shared_ptr<Texture> whole;
    std::vector<uint8_t> strip, shrunk, alpha;
    int stripRows = 0, first = 0;
  };

  /// The picture that was read ahead on another thread, waiting for it if need be; null when none was.
  std::shared_ptr<Texture> TakeReadAhead() const;
  /// Starts reading the file on another thread, halved as the window needs, unless that has begun.
  void ReadAhead();
  /// Whether a picture is being read ahead, or has been.
  bool IsReading() const { return ahead.valid(); }
  /// Whether a picture that is being read ahead is ready.
  bool IsReadAhead() const;

 private:
  std::filesystem::path file;
  SpritePageFacts facts;
  mutable std::future<std::shared_ptr<Texture>> ahead;
};

}  // namespace engine
