#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/asset/resource.h"
#include "engine/base/math.h"

namespace engine {

class ObjectTemplate;
class Routine;
class Texture;

struct DrawCounts {
  int draws = 0;
  int triangles = 0;
};

/// Draws the cameras and the overlay into a picture of the screen's size. Until it is started, as a `Window` does,
/// frames are not drawn.
class Graphics {
 public:
  static constexpr int kQualityLevels = 4;

  /// Before the OpenGL ES context is made: settles what the player has not set about the device.
  static void PrepareDevice();
  /// Needs a current OpenGL ES 3.0 context, which must last until `Stop`.
  static void Start();
  static void Stop();
  static bool IsStarted();
  /// Empty until started.
  static const std::string& DeviceName();

  /// Whether every frame is drawn, as it is by default, or only those of which a picture is taken.
  static void SetDrawsEveryFrame(bool draws);
  /// While the overlay hides the whole screen, what the cameras see need not be drawn.
  static void SetCoveredByOverlay(bool covered);
  /// False for a few frames after the overlay stops hiding the screen, while the views are drawn a part at a time: the
  /// overlay is to stay until they are whole.
  static bool DrawsWholeViews();
  /// While the overlay still hides the whole screen once it stopped covering it: the views, once drawn whole under it,
  /// are not drawn again until it lets them be seen, since the rasteriser has made its code for all of them.
  static void SetHiddenByOverlay(bool hidden);
  /// Compiles the programs that the models, sky and shadows of the running scenes are drawn with, so that the frames
  /// that first draw them compile none: for the moments that hold little else. `later` as for
  /// `PrepareViewsOverFrames`.
  static void PrepareViews(std::vector<Asset<ObjectTemplate>> later = {});
  /// The same over three frames, for frames that are drawn meanwhile: reading the materials that only the sky and the
  /// shadows take (some 3 ms), compiling (5-10 ms, most of it the compiler's making) and letting the compiler's memory
  /// go (some 3 ms) take a frame each. Where every program is compiled already, it takes no frame. The models of the
  /// templates `later`, which the scenes will make only afterwards, are prepared with them, and once the views have
  /// been drawn whole under the overlay, each is drawn there in every way that it will be drawn, a way a frame.
  static Routine PrepareViewsOverFrames(std::vector<Asset<ObjectTemplate>> later = {});
  static void DrawFrame();
  /// Copies the last picture into that part of the window, with bars round it.
  static void Present(Rect area);
  /// Returns when the device has done all that it was given; for timing.
  static void Finish();
  /// A clear and one textured quad over the whole screen: the yardstick of a frame's cost.
  static void DrawReferenceFrame();

  /// Draws the present state, with smooth edges unless the quality is low. Throws when not started.
  static std::shared_ptr<Texture> Capture();
  static void SaveScreenshot(const std::filesystem::path& png);
  /// The largest level of a texture as the device holds it, sent there first if need be: the pixels of one that does
  /// not keep them. Throws when not started.
  static std::shared_ptr<Texture> ReadBack(const Texture& texture);
  /// Of the frame that was drawn last.
  static DrawCounts Counts();
  /// Whether each draw notes the way in which it is made, which costs a little, for checks that a moment meets no new
  /// one: a software rasteriser builds its code for each way as it first meets it, some 2-8 ms.
  static void NoteWaysOfDrawing(bool notes);
  /// How many ways the draws have taken while noted since it started: each program with each way of testing, blending
  /// and writing pixels.
  static int WaysOfDrawing();

  /// 0 has no shadows, 1 adds those of moving things, 2 those of scenery, and 3, the default, smooth edges.
  static int Quality();
  static void SetQuality(int level);
};

}  // namespace engine
