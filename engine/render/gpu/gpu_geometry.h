#pragma once

#include "engine/render/gpu/device.h"

namespace engine {

class DrawList;
class Mesh;

/// Vertices and indices on the device.
class GpuGeometry : public GpuObject {
 public:
  /// Both make the geometry the one that is drawn next. A draw list is sent anew each time.
  static void Bind(const Mesh& mesh);
  static void Bind(const DrawList& list);

  GpuGeometry();
  explicit GpuGeometry(const Mesh& mesh);
  ~GpuGeometry();

 private:
  template <class Source>
  void Upload(const Source& source, GLenum usage);

  GLuint layout = 0, vertices = 0, indices = 0;
};

}  // namespace engine
