/*
 * Keeps one list of timed lines for the whole program and draws them as thin quads turned toward
 * the camera. Draw adds to the list, a frame task drops the lines whose time has passed, and a
 * view hooks DrawLines to its camera's afterDraw signal.
 */
#include "engine/debug/debug_lines.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/painter.h"
#include "engine/routine/time.h"
#include "engine/scene/application.h"
#include "engine/scene/registration.h"

namespace engine {
namespace {

std::vector<DebugLines::Line>& Lines() {
  static std::vector<DebugLines::Line> lines;
  return lines;
}

const FrameTask kExpire(FrameStep::Loading, [] {
  const float now = Time::Unscaled();
  // The strict comparison keeps a line of no duration, whose `until` equals the time of its own
  // frame.
  std::erase_if(Lines(), [now](const DebugLines::Line& line) { return line.until < now; });
});

}  // namespace

ENGINE_REGISTER(DebugLineView);

void DebugLines::Draw(Vec3 from, Vec3 to, Color colour, float seconds) {
  Lines().push_back({from, to, colour, Time::Unscaled() + std::max(seconds, 0.0f)});
}

const std::vector<DebugLines::Line>& DebugLines::Showing() { return Lines(); }

void DebugLineView::OnCreate() {
  material = Material::Create("Lines/Colored_Blended");
  // Needs a Camera on the object already. With the view as owner, the listener ends when the view
  // does.
  Get<Camera>()->afterDraw.Add(this, [this](Painter* painter) { DrawLines(*painter); });
}

void DebugLineView::DrawLines(Painter& painter) const {
  if (Lines().empty()) return;
  const Camera& camera = *painter.ViewCamera();
  const Vec3 eye = camera.Object().Position();
  // Half the width, in world units, at a point that far along the view.
  const float halfPixels = pixels / 2 / camera.PixelSize().y;
  const auto halfWidthAt = [&](Vec3 point) {
    // The lower limit keeps points behind the eye from getting a negative width.
    const float depth = std::max(glm::dot(point - eye, camera.Object().Forward()), camera.nearClip);
    // If the picture is 1000 pixels high and shows 10 units at this depth, 3 pixels give a half
    // width of 0.015.
    return camera.ViewSizeAt(depth).y * halfPixels;
  };
  DrawList list;
  list.SetStyle({.depthTest = false, .material = material});
  for (const DebugLines::Line& line : Lines()) {
    const Vec3 along = line.to - line.from;
    if (glm::length(along) < 1e-4f) continue;
    const Vec3 across = glm::cross(along, (line.from + line.to) / 2.0f - eye);
    // The product vanishes when the line points straight at the eye, which leaves no sideways
    // direction to widen it.
    if (glm::length(across) < 1e-6f) continue;
    const Vec3 side = Normalized(across);
    const Vec3 a = side * halfWidthAt(line.from), b = side * halfWidthAt(line.to);
    list.AddQuad({line.from - a, {}, line.colour}, {line.from + a, {}, line.colour}, {line.to + b, {}, line.colour},
                 {line.to - b, {}, line.colour});
  }
  if (!list.IsEmpty()) painter.Draw(list);
}

}  // namespace engine
