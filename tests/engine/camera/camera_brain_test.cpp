/*
 * Virtual cameras are spawned with a brain that moves the real eye, and its position, view and
 * heading are read after set numbers of frames. The first case covers a timed blend between two
 * cameras, the second a staged list that leads into a ride along a path.
 */
#include "engine/camera/camera_brain.h"

#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/scene/object_template.h"
#include "tests/support/frames.h"

namespace engine {
namespace {

TEST(CameraBrain, BlendsToACameraThatTakesOverWithALevelHorizon) {
  const auto rig = SpawnFromText(R"(
/Eye: {Camera: {}, CameraBrain: {blend: {seconds: 1}}}
/Near: {turn: [30, 0, 0], VirtualCamera: {fieldOfView: 20}}
/Far: {active: false, at: [10, 0, 0], turn: [30, 120, 0], VirtualCamera: {fieldOfView: 60}}
)");
  const auto eye = rig->Child("Eye");
  RunFrames();
  // The first camera is taken over at once, with no blend from the eye's own settings.
  EXPECT_EQ(eye->Get<Camera>()->fieldOfView, 20);
  rig->Child("Far")->SetActive(true);
  RunFrames(16);
  // Both cameras are pitched and face different ways, so a plain turn between them could tilt the
  // eye. Its right axis must stay level.
  EXPECT_NEAR(eye->Right().y, 0, 1e-4);
  RunFrames(15);
  // Half of the one-second blend has passed: x is midway between 0 and 10, and the field of view
  // midway between 20 and 60.
  EXPECT_NEAR(eye->Position().x, 5, 1e-2);
  EXPECT_NEAR(eye->Get<Camera>()->fieldOfView, 40, 1e-2);
  RunSeconds(1);
  EXPECT_EQ(eye->Position().x, 10);
  EXPECT_FALSE(eye->Get<CameraBrain>()->IsBlending());
}

TEST(CameraBrain, ShowsAListInOrderAndRidesAPathWhoseEndMoves) {
  const auto rig = SpawnFromText(R"(
/Eye: {CameraBrain: {}}
/Deer: {at: [0, 0, 20]}
/List:
  BlendListCamera: {stages: [{camera: Around, hold: 1}, {camera: Ride, blend: {seconds: 0.2}}]}
/Around: {VirtualCamera: {follow: Deer, followOffset: [0, 3, -4], lookAt: Deer}}
/Ride: {VirtualCamera: {follow: Cart, path: Path, lookAt: Deer}}
/Path: {SmoothPath: {waypoints: [[0, 0, 0], [5, 0, 5], [10, 0, 0]]}}
/Cart: {PathCart: {path: Path}}
)");
  const auto eye = rig->Child("Eye");
  std::vector<std::string> shown;
  eye->Get<CameraBrain>()->onCameraActivated.Add(nullptr, [&](Ref<VirtualCamera> camera) {
    shown.push_back(camera->Object().Name());
    // The cart starts only when the riding camera is shown, so the ride is timed from the same
    // moment as the blend.
    if (camera->path) rig->Child("Cart")->Get<PathCart>()->speed = 0.5f;
  });
  RunSeconds(1);
  // The deer's position plus the offset: (0, 0, 20) + (0, 3, -4).
  EXPECT_EQ(eye->Position(), Vec3(0, 3, 16));
  RunSeconds(0.1f);
  // Halfway through the 0.2-second blend the height lies between the first camera's 3 and the
  // path's 0.
  EXPECT_THAT(eye->Position().y, testing::AllOf(testing::Gt(1), testing::Lt(2.5f)));

  RunSeconds(0.5f);
  for (int i = 0; i < 25; ++i) {
    const Vec3 before = eye->Position();
    RunFrames();
    EXPECT_NEAR(glm::distance(before, eye->Position()), 0.122f, 0.01f) << "the ride is even at any frame";
  }
  // About a second into the ride the cart is near the middle waypoint.
  EXPECT_LT(glm::distance(eye->Position(), Vec3(5, 0, 5)), 0.3f);
  EXPECT_LT(Angle(eye->Forward(), Vec3(0, 0, 20) - eye->Position()), 0.1f);

  // The end is moved during the ride, so the path must be measured again for the cart to arrive at
  // the new point.
  rig->Child("Path")->Get<SmoothPath>()->waypoints.back() = {12, 2, 0};
  RunSeconds(1.5f);
  EXPECT_LT(glm::distance(eye->Position(), Vec3(12, 2, 0)), 1e-3f);
  EXPECT_THAT(shown, testing::ElementsAre("Around", "Ride"));
}

}  // namespace
}  // namespace engine
