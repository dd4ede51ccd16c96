/*
 * Renders its own camera into a square texture and places that camera by the followed object's
 * position and its turn about the upward axis.
 */
#include "game/devtools/layout/layout_overview.h"

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/registration.h"
#include "engine/widget/image.h"

ENGINE_REGISTER(LayoutOverview);

void LayoutOverview::OnCreate() {
  const auto camera = Get<engine::Camera>();
  camera->target = engine::Texture::RenderTarget(filmSize, filmSize);
  if (film) film->texture = camera->target;
  OnLateFrame();
}

void LayoutOverview::OnLateFrame() {
  if (!followed) return;
  const engine::Vec3 watched = followed->Position();
  const engine::Quat heading = engine::AngleAxis(followed->Euler().y, engine::kUp);
  Object().SetPosition(watched + heading * offset);
  // With the default offset this is a point 3 units ahead of the followed object, at its height.
  Object().LookAt(watched + heading * engine::Vec3(0, 0, offset.y));
}
