#include "engine/render/gpu/device.h"

#include <array>
#include <set>
#include <vector>

#include "engine/render/gpu/gpu_texture.h"

namespace engine {
namespace {

/// What of the device's state a draw is made with that a rasteriser's code is built for: the program, the kind of
/// target, and how the pixels are tested, blended and written. What a test or a blend that is off would do counts for
/// nothing, nor does the depth, which a draw that does not test it does not write either.
using WayOfDrawing = std::vector<GLint>;

struct WaysMet : GpuObject {
  std::set<WayOfDrawing> ways;
};

GpuHandle& TheWaysMet() {
  static GpuHandle& ways = *new GpuHandle;
  return ways;
}

WayOfDrawing CurrentWay() {
  WayOfDrawing way;
  const auto add = [&](std::initializer_list<GLenum> names) {
    for (const GLenum name : names) glGetIntegerv(name, &way.emplace_back());
  };
  // Each switch is followed by what it switches on, so that no two ways note the same.
  const auto addWhenOn = [&](GLenum feature, std::initializer_list<GLenum> names) {
    way.push_back(glIsEnabled(feature));
    if (way.back()) add(names);
  };
  add({GL_CURRENT_PROGRAM, GL_SAMPLES});
  addWhenOn(GL_BLEND, {GL_BLEND_SRC_RGB, GL_BLEND_DST_RGB, GL_BLEND_SRC_ALPHA, GL_BLEND_DST_ALPHA});
  addWhenOn(GL_DEPTH_TEST, {GL_DEPTH_WRITEMASK, GL_DEPTH_FUNC});
  addWhenOn(GL_STENCIL_TEST, {GL_STENCIL_FUNC, GL_STENCIL_PASS_DEPTH_PASS, GL_STENCIL_BACK_PASS_DEPTH_PASS});
  std::array<GLboolean, 4> colours{};
  glGetBooleanv(GL_COLOR_WRITEMASK, colours.data());
  way.insert(way.end(), colours.begin(), colours.end());
  return way;
}

}  // namespace

void GpuDevice::SetBlend(Blend blend) {
  Switch(GL_BLEND, blend != Blend::Opaque);
  switch (blend) {
    case Blend::Opaque: break;
    case Blend::Alpha: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    case Blend::Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
    case Blend::Multiply: glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE); break;
    case Blend::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
  }
}

void GpuDevice::DrawTriangles(uint32_t firstIndex, uint32_t indexCount) {
  if (indexCount == 0) return;
  Framebuffer::SettleForDraw();
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
  ++counts.draws;
  counts.triangles += static_cast<int>(indexCount / 3);
  if (notesWays) OnDevice<WaysMet>(TheWaysMet()).ways.insert(CurrentWay());
}

int GpuDevice::WaysOfDrawing() {
  return context != 0 ? static_cast<int>(OnDevice<WaysMet>(TheWaysMet()).ways.size()) : 0;
}

}  // namespace engine
