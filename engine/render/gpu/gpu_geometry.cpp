#include "engine/render/gpu/gpu_geometry.h"

#include <bit>

#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

/// The locations that the shaders' shared source declares.
enum Attribute : GLuint { kPosition, kNormal, kColor, kGlow, kUv };

/// From `first`, the first corner where it lies in memory, or null for the bound buffer's.
template <class Corner>
void Describe(Attribute attribute, int count, size_t offset, const Corner* first = nullptr) {
  const bool packed = attribute == kColor;
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(attribute, count, packed ? GL_UNSIGNED_BYTE : GL_FLOAT, packed, sizeof(Corner),
                        reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(first) + offset));
}

template <class T>
void Fill(GLenum kind, GLuint buffer, const std::vector<T>& values, GLenum usage) {
  glBindBuffer(kind, buffer);
  glBufferData(kind, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(), usage);
}

/// Into a buffer that only ever grows, so that its storage stays while it is refilled.
template <class T>
void Refill(GLenum kind, GLuint buffer, size_t& room, const std::vector<T>& values) {
  glBindBuffer(kind, buffer);
  const size_t bytes = values.size() * sizeof(T);
  if (bytes > room) {
    room = std::bit_ceil(bytes);
    glBufferData(kind, static_cast<GLsizeiptr>(room), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(kind, 0, static_cast<GLsizeiptr>(bytes), values.data());
}

void DescribeMeshVertex(const MeshVertex* first = nullptr) {
  Describe<MeshVertex>(kPosition, 3, offsetof(MeshVertex, position), first);
  Describe<MeshVertex>(kNormal, 3, offsetof(MeshVertex, normal), first);
  Describe<MeshVertex>(kColor, 4, offsetof(MeshVertex, color), first);
  Describe<MeshVertex>(kGlow, 1, offsetof(MeshVertex, glow), first);
}

}  // namespace

GpuGeometry::GpuGeometry() {
  glGenVertexArrays(1, &layout);
  glGenBuffers(1, &vertices);
  glGenBuffers(1, &indices);
}

// A software rasteriser reads a mesh's corners where they lie, as each draw is made: a copy of them on the device would
// be the same bytes twice.
GpuGeometry::GpuGeometry(const Mesh& mesh) : GpuGeometry() {
  readsCorners = GpuDevice::software;
  glBindVertexArray(layout);
  if (!readsCorners) {
    Upload(mesh, GL_STATIC_DRAW);
    DescribeMeshVertex();
  } else {
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.indices, GL_STATIC_DRAW);
  }
}

GpuGeometry::~GpuGeometry() {
  if (!IsCurrent()) return;
  const GLuint layouts[] = {layout, mirroredLayout}, buffers[] = {vertices, indices, mirroredIndices};
  glDeleteVertexArrays(2, layouts);
  glDeleteBuffers(3, buffers);
}

template <class Source>
void GpuGeometry::Upload(const Source& source, GLenum usage) {
  glBindVertexArray(layout);
  Fill(GL_ARRAY_BUFFER, vertices, source.vertices, usage);
  Fill(GL_ELEMENT_ARRAY_BUFFER, indices, source.indices, usage);
}

// A software rasteriser keeps a copy of all that it shades pixels with for each change of it, the way that front faces
// turn among them, beside the rest of the frame's commands (some 40 kB each): a mirrored part between unmirrored ones,
// as an animal's legs are, made two. With each triangle's first two corners swapped, the last one, whose colour a
// faceted triangle takes, stays, and the rasteriser draws the same triangle as it would have turned it round itself.
GLuint GpuGeometry::MirroredLayout(const Mesh& mesh) {
  if (mirroredLayout != 0) return mirroredLayout;
  std::vector<uint32_t> turned = mesh.indices;
  for (size_t i = 0; i + 2 < turned.size(); i += 3) std::swap(turned[i], turned[i + 1]);
  glGenVertexArrays(1, &mirroredLayout);
  glGenBuffers(1, &mirroredIndices);
  glBindVertexArray(mirroredLayout);
  Fill(GL_ELEMENT_ARRAY_BUFFER, mirroredIndices, turned, GL_STATIC_DRAW);
  if (!readsCorners) {
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    DescribeMeshVertex();
  }
  return mirroredLayout;
}

void GpuGeometry::Bind(const Mesh& mesh, bool mirrored) {
  GpuGeometry& geometry = OnDevice<GpuGeometry>(mesh.gpu, mesh);
  const GLuint chosen = mirrored ? geometry.MirroredLayout(mesh) : geometry.layout;
  if (!geometry.readsCorners) return glBindVertexArray(chosen);
  // Corners that lie in the machine's memory are read through the default layout alone.
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  DescribeMeshVertex(mesh.vertices.data());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mirrored ? geometry.mirroredIndices : geometry.indices);
}

// A buffer given new storage is one more such change, between lists of one texture as well: so a draw list's buffers
// keep theirs, as large as the largest list yet.
void GpuGeometry::Bind(const DrawList& list) {
  static GpuHandle stream;
  GpuGeometry& geometry = OnDevice<GpuGeometry>(stream);
  glBindVertexArray(geometry.layout);
  Refill(GL_ARRAY_BUFFER, geometry.vertices, geometry.vertexRoom, list.vertices);
  Refill(GL_ELEMENT_ARRAY_BUFFER, geometry.indices, geometry.indexRoom, list.indices);
  Describe<Vertex>(kPosition, 3, offsetof(Vertex, position));
  Describe<Vertex>(kUv, 2, offsetof(Vertex, uv));
  Describe<Vertex>(kColor, 4, offsetof(Vertex, color));
}

}  // namespace engine
