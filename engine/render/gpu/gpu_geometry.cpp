#include "engine/render/gpu/gpu_geometry.h"

#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

/// The locations that the shaders' shared source declares.
enum Attribute : GLuint { kPosition, kNormal, kColor, kGlow, kUv };

template <class Corner>
void Describe(Attribute attribute, int count, size_t offset) {
  const bool packed = attribute == kColor;
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(attribute, count, packed ? GL_UNSIGNED_BYTE : GL_FLOAT, packed, sizeof(Corner),
                        reinterpret_cast<const void*>(offset));
}

template <class T>
void Fill(GLenum kind, GLuint buffer, const std::vector<T>& values, GLenum usage) {
  glBindBuffer(kind, buffer);
  glBufferData(kind, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(), usage);
}

}  // namespace

GpuGeometry::GpuGeometry() {
  glGenVertexArrays(1, &layout);
  glGenBuffers(1, &vertices);
  glGenBuffers(1, &indices);
}

GpuGeometry::GpuGeometry(const Mesh& mesh) : GpuGeometry() {
  Upload(mesh, GL_STATIC_DRAW);
  Describe<MeshVertex>(kPosition, 3, offsetof(MeshVertex, position));
  Describe<MeshVertex>(kNormal, 3, offsetof(MeshVertex, normal));
  Describe<MeshVertex>(kColor, 4, offsetof(MeshVertex, color));
  Describe<MeshVertex>(kGlow, 1, offsetof(MeshVertex, glow));
}

GpuGeometry::~GpuGeometry() {
  if (!IsCurrent()) return;
  glDeleteVertexArrays(1, &layout);
  glDeleteBuffers(1, &vertices);
  glDeleteBuffers(1, &indices);
}

template <class Source>
void GpuGeometry::Upload(const Source& source, GLenum usage) {
  glBindVertexArray(layout);
  Fill(GL_ARRAY_BUFFER, vertices, source.vertices, usage);
  Fill(GL_ELEMENT_ARRAY_BUFFER, indices, source.indices, usage);
}

void GpuGeometry::Bind(const Mesh& mesh) { glBindVertexArray(OnDevice<GpuGeometry>(mesh.gpu, mesh).layout); }

void GpuGeometry::Bind(const DrawList& list) {
  static GpuHandle stream;
  OnDevice<GpuGeometry>(stream).Upload(list, GL_STREAM_DRAW);
  Describe<Vertex>(kPosition, 3, offsetof(Vertex, position));
  Describe<Vertex>(kUv, 2, offsetof(Vertex, uv));
  Describe<Vertex>(kColor, 4, offsetof(Vertex, color));
}

}  // namespace engine
