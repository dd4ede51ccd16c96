#pragma once

#include <epoxy/gl.h>

#include "engine/render/gpu_handle.h"
#include "engine/render/graphics.h"
#include "engine/render/shader.h"

/// The renderer's dealings with OpenGL. Nothing outside engine/render includes this folder.
namespace engine {

struct GpuDevice {
  /// Counts the contexts there have been; 0 while there is none.
  static inline int context = 0;
  static inline DrawCounts counts;
  /// Whether the rasteriser works in the machine's own memory, as a software one does.
  static inline bool software = false;

  static void SetBlend(Blend blend);
  static void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }
  static void DrawTriangles(uint32_t firstIndex, uint32_t indexCount);
  /// Whether each draw notes its way of drawing, for `WaysOfDrawing`: some 0.6 µs a draw.
  static inline bool notesWays = false;
  /// How many ways of drawing the draws have taken while noted since the device started: each program with each way
  /// of testing, blending and writing pixels, into targets of one kind.
  static int WaysOfDrawing();
};

/// Something that belongs to one context, and that may outlive it.
class GpuObject {
 public:
  GpuObject() = default;
  GpuObject(const GpuObject&) = delete;
  GpuObject& operator=(const GpuObject&) = delete;

  bool IsCurrent() const { return context == GpuDevice::context; }

 private:
  int context = GpuDevice::context;
};

/// The object behind a handle, made from `arguments` when the present context has none yet.
template <class T, class... Arguments>
T& OnDevice(GpuHandle& handle, const Arguments&... arguments) {
  if (!handle || !static_cast<T*>(handle.get())->IsCurrent()) handle = std::make_shared<T>(arguments...);
  return *static_cast<T*>(handle.get());
}

}  // namespace engine
