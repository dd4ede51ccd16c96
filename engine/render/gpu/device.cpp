#include "engine/render/gpu/device.h"

#include "engine/render/gpu/gpu_texture.h"

namespace engine {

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
}

}  // namespace engine
