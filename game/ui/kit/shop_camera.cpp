/*
 * Finds the camera's holder by name and leaves the panel's canvas unchanged if the canvas, holder
 * or camera is missing.
 */
#include "game/ui/kit/shop_camera.h"

#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/widget/canvas.h"

void ShopCamera::Attach(engine::SceneObject& panel) {
  const auto canvas = panel.Get<engine::Canvas>();
  const auto holder = engine::Scenes::Find(kName);
  if (!canvas || !holder) return;
  if (const auto camera = holder->Get<engine::Camera>()) canvas->SetCamera(camera);
}
