/*
 * Turns screen points into world points just beyond the near plane, and after the camera has drawn
 * joins each to the next with a thin red quad. Points pile up until a delayed clean empties the
 * list, and fewer than two draw nothing.
 */
#include "game/core/debug/gl_draw_lines.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/painter.h"
#include "engine/scene/registration.h"
#include "game/core/game.h"

using engine::Vec3;

ENGINE_REGISTER(GLDrawLines, clearPoint, delayClean);

void GLDrawLines::OnCreate() {
  lineMat = engine::Material::Create("Lines/Colored_Blended");
  Get<engine::Camera>()->afterDraw.Add(this, [this](engine::Painter* painter) { DrawConnectingLines(*painter); });
}

void GLDrawLines::addPoint(Vec3 newPos) {
  constexpr float kShortest = 0.01f;
  // A point right on the near plane could be rounded out of view.
  constexpr float kJustBeyond = 1.001f;
  const engine::Ref<engine::Camera> camera = engine::Camera::Main();
  // Input within 0.01 of the screen's origin is dropped, as is any while there is no main camera.
  if (!camera || glm::length(newPos) <= kShortest) return;
  points.push_back(camera->ScreenToWorld({newPos.x, newPos.y, camera->nearClip * kJustBeyond}));
}

void GLDrawLines::clearPoint() {
  constexpr float kLingerSeconds = 3;
  corvane::Game::DelayedCall(this, [this] { delayClean(); }, kLingerSeconds);
}

void GLDrawLines::DrawConnectingLines(engine::Painter& painter) const {
  constexpr engine::Color kRed{1, 0, 0, 1};
  const engine::Camera& camera = *painter.ViewCamera();
  // The world height of one pixel on the near plane: a view 0.6 high over 1200 pixels gives
  // 0.0005.
  const float pixel = camera.ViewSizeAt(camera.nearClip).y / camera.PixelSize().y;
  engine::DrawList lines;
  lines.SetStyle({.depthTest = false, .material = lineMat});
  for (size_t i = 1; i < points.size(); ++i) {
    const Vec3 from = points[i - 1], to = points[i];
    // At right angles to both the line and the view direction, so the quad faces the camera. One
    // pixel to either side makes the line two pixels wide.
    const Vec3 side = engine::Normalized(glm::cross(to - from, Object().Forward())) * pixel;
    lines.AddQuad({from - side, {}, kRed}, {from + side, {}, kRed}, {to + side, {}, kRed}, {to - side, {}, kRed});
  }
  if (!lines.IsEmpty()) painter.Draw(lines);
}
