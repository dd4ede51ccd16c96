/*
 * Checks that a canvas refits itself after changes and that canvases and widgets follow the object
 * hierarchy. The first test changes a settled canvas and, after each of three frames, compares it
 * with a new canvas given the same settings. The second re-parents a canvas and removes an image's
 * transform, then reads root, area and pointer hit straight after, with no frame run between.
 */
#include "engine/widget/canvas.h"

#include <functional>

#include "engine/render/camera.h"
#include "engine/widget/image.h"
#include "engine/widget/pointer.h"
#include "tests/engine/widget/widget_fixture.h"

namespace engine {
namespace {

using Canvases = WidgetFixture;

// Direction is compared by the forward and up axes, since one rotation has two quaternions, q and
// -q, that differ number by number.
testing::AssertionResult SameFit(const Canvas& fitted, const Canvas& fresh) {
  const SceneObject &a = fitted.Object(), &b = fresh.Object();
  const auto near = [](auto x, auto y) { return glm::all(glm::epsilonEqual(x, y, 1e-4f)); };
  if (near(a.Position(), b.Position()) && near(a.Forward(), b.Forward()) && near(a.Up(), b.Up()) &&
      near(a.LocalScale(), b.LocalScale()) && near(fitted.Transform().Size(), fresh.Transform().Size())) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "at " << a.Position().x << ", " << a.Position().y << ", " << a.Position().z
                                     << " scaled " << a.LocalScale().x << " sized " << fitted.Transform().Size().x
                                     << "; a new one is at " << b.Position().x << ", " << b.Position().y << ", "
                                     << b.Position().z << " scaled " << b.LocalScale().x << " sized "
                                     << fresh.Transform().Size().x;
}

TEST_F(Canvases, FitAgainWhateverChangesInTheCameraTheScreenOrThemselves) {
  const struct {
    std::string change;
    std::function<void(Camera&, Canvas&)> make;
  } cases[] = {
      {"the camera moves", [](Camera& eye, Canvas&) { eye.Object().Translate({5, 0, 0}); }},
      {"the camera turns", [](Camera& eye, Canvas&) { eye.Object().Rotate({0, 30, 0}); }},
      {"the camera zooms", [](Camera& eye, Canvas&) { eye.fieldOfView = 40; }},
      {"the screen turns", [](Camera&, Canvas&) { Screen::SetSize(1136, 640); }},
      {"the canvas is moved", [](Camera&, Canvas& canvas) { canvas.Object().SetPosition({1, 2, 3}); }},
      {"the canvas is scaled", [](Camera&, Canvas& canvas) { canvas.Object().SetLocalScale(Vec3(2)); }},
      {"the canvas is resized", [](Camera&, Canvas& canvas) { canvas.Transform().SetExtraSize({10, 10}); }},
      {"the canvas is moved back", [](Camera&, Canvas& canvas) { canvas.planeDistance = 30; }},
      {"the canvas's design changes", [](Camera&, Canvas& canvas) { canvas.designSize = {320, 320}; }},
      {"the canvas leaves the camera", [](Camera&, Canvas& canvas) { canvas.SetCamera(nullptr); }},
      {"the screen turns under an overlay",
       [](Camera&, Canvas& canvas) {
         canvas.SetCamera(nullptr);
         // The overlay settles first, so the change under test is the turn of the screen alone.
         RunFrames(3);
         Screen::SetSize(1136, 640);
       }},
  };
  for (const auto& c : cases) {
    // Some cases turn the screen, so each one starts from the same size again.
    Screen::SetSize(640, 1136);
    const Ref<SceneObject> scene = SpawnFromText(R"(
/Eye: {at: [3, 4, 5], turn: [20, 70, 0], Camera: {}}
/Canvas: {Canvas: {camera: ../Eye, planeDistance: 12}, /Dot: {rect: {size: 20}, Image: {}}}
)");
    Camera& eye = *scene->Child("Eye")->Get<Camera>();
    Canvas& canvas = *scene->Child("Canvas")->Get<Canvas>();
    RunFrames(3);
    c.make(eye, canvas);
    for (int frame = 1; frame <= 3; ++frame) {
      RunFrames();
      // Made after the frame and compared before the next, so it must fit without a frame of its
      // own. It copies the design size, distance and camera, but not the pose or size, so a canvas
      // that was moved, scaled or resized must have returned to its fit.
      const Ref<Canvas> fresh = SpawnFromText("{Canvas: {}}")->Get<Canvas>();
      fresh->designSize = canvas.designSize;
      fresh->planeDistance = canvas.planeDistance;
      fresh->SetCamera(canvas.ViewCamera());
      EXPECT_TRUE(SameFit(canvas, *fresh)) << "once " << c.change << ", frame " << frame;
      fresh->Object().DestroyNow();
    }
    scene->DestroyNow();
  }
}

TEST_F(Canvases, AndWidgetsFollowTheHierarchyAsItChanges) {
  Show("/Plain: {Image: {}}");
  const Ref<SceneObject> other = SpawnFromText("{Canvas: {}}");
  const Canvas &outer = *root->Get<Canvas>(), &inner = *other->Get<Canvas>();
  EXPECT_TRUE(inner.IsRoot());
  // Under another canvas it stops being a root and answers with the outer one; detached, it is a
  // root again.
  other->SetParent(root);
  EXPECT_EQ(&inner.Root(), &outer);
  other->SetParent(nullptr);
  EXPECT_TRUE(inner.IsRoot());

  const Image& image = The<Image>("Plain");
  image.Transform().SetSize({10, 20});
  EXPECT_EQ(image.Area().Size(), Vec2(10, 20));
  // An image of 10 by 20 reaches 5 across and 10 up from its centre, so 8 across misses it while
  // (4, 9) hits.
  EXPECT_EQ(Pointer::WidgetAt(At(8, 0)), nullptr);
  EXPECT_EQ(Pointer::WidgetAt(At(4, 9)), &image.Object());
  // Without a transform of its own, the image takes the area of the canvas.
  image.Transform().DestroyNow();
  EXPECT_EQ(image.Area().Size(), outer.Area().Size());
}

}  // namespace
}  // namespace engine
