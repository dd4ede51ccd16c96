#pragma once

#include "engine/render/gpu/device.h"

namespace engine {

class DrawList;
class Mesh;

/// Vertices and indices on the device.
class GpuGeometry : public GpuObject {
 public:
  /// Both make the geometry the one that is drawn next. A draw list is sent anew each time. A mesh that is `mirrored`
  /// has each of its triangles turned the other way round, so that its front faces turn as an unmirrored mesh's do.
  static void Bind(const Mesh& mesh, bool mirrored = false);
  static void Bind(const DrawList& list);

  GpuGeometry();
  explicit GpuGeometry(const Mesh& mesh);
  ~GpuGeometry();

 private:
  template <class Source>
  void Upload(const Source& source, GLenum usage);
  /// Made when the mesh is first drawn mirrored.
  GLuint MirroredLayout(const Mesh& mesh);

  GLuint layout = 0, vertices = 0, indices = 0;
  GLuint mirroredLayout = 0, mirroredIndices = 0;
  /// The bytes that a draw list's buffers hold room for.
  size_t vertexRoom = 0, indexRoom = 0;
  /// Whether a mesh's corners are read from the mesh, with no copy on the device.
  bool readsCorners = false;
};

}  // namespace engine
