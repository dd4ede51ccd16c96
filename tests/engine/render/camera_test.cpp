/*
 * Checks a camera's conversions between world and screen points, its rays and its visibility test,
 * with no window created.
 */
#include "engine/render/camera.h"

#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/scene/object_template.h"

namespace engine {
namespace {

TEST(Camera, ConvertsPointsAndJudgesVisibilityWithoutADevice) {
  Screen::SetSize(400, 800);
  const auto eye = SpawnFromText("{tag: MainCamera, at: [0, 2, 0], turn: [0, 90, 0], Camera: {fieldOfView: 90}}");
  const Ref<Camera> camera = Camera::Main();
  // Facing +x, the eye has the point 10 ahead, 5 up and 2.5 right, where the view reaches 10 up
  // and 5 sideways: halfway out from the centre (200, 400) both ways, with the depth as z.
  const Vec3 point(10, 7, -2.5f), onScreen(300, 600, 10);
  EXPECT_LT(glm::distance(camera->WorldToScreen(point), onScreen), 0.01f);
  EXPECT_LT(glm::distance(camera->ScreenToWorld(onScreen), point), 0.01f);
  const Ray ray = camera->ScreenRay(onScreen);
  EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 0.01f);

  const auto box = SpawnFromText("{at: [10, 0, 0], model: {box: 1}}")->Get<Renderer>();
  EXPECT_TRUE(box->IsVisible());
  // Ten ahead the view reaches 5 sideways, so a unit box 8 aside lies wholly outside.
  box->Object().SetPosition({10, 0, 8});
  EXPECT_FALSE(box->IsVisible());
  eye->SetActive(false);
  EXPECT_FALSE(Camera::Main());
}

}  // namespace
}  // namespace engine
