#include "game/hud/panels/lens_window.h"

#include "engine/input/input.h"
#include "engine/scene/registration.h"
#include "engine/widget/canvas.h"
#include "engine/widget/graphic.h"
#include "engine/widget/widget_walk.h"

ENGINE_REGISTER(LensWindow);

namespace {

/// What the groups at and above the object leave of its opacity.
float GroupOpacity(const engine::SceneObject& object) {
  float opacity = 1;
  for (const engine::SceneObject* at = &object; at; at = at->Parent().Get()) {
    if (const auto group = at->Get<engine::GroupAlpha>()) opacity *= group->alpha;
  }
  return opacity;
}

}  // namespace

void LensWindow::OnLateFrame() {
  const engine::Ref<engine::Canvas> canvas = engine::Canvas::Of(Object());
  const engine::Ref<engine::Camera> lensCamera = canvas ? canvas->ViewCamera() : nullptr;
  // While the surround fades, the views show through it. In the frame in which the screen changes size, the lens is
  // yet to be laid out again.
  const bool resized = std::exchange(screenSize, engine::Screen::Size()) != engine::Screen::Size();
  if (!lensCamera || GroupOpacity(Object()) < 1 || resized) return Release();
  const engine::Rect area = engine::ScreenAreaThrough(lensCamera.Get(), Object());
  Release();
  for (const engine::Ref<engine::Camera>& camera : engine::Camera::All()) {
    if (camera->target || camera->depth >= lensCamera->depth) continue;
    camera->screenArea = area;
    limited.push_back(camera);
  }
}

void LensWindow::Release() {
  for (const engine::Ref<engine::Camera>& camera : limited) {
    if (camera) camera->screenArea.reset();
  }
  limited.clear();
}
