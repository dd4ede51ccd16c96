/*
 * Passes the triangles of the Particles on the same object through a brush, tinted by the widget's
 * colour.
 */
#include "engine/widget/canvas_particles.h"

#include "engine/render/effects/particles.h"
#include "engine/render/effects/viewpoint.h"
#include "engine/scene/registration.h"
#include "engine/widget/brush.h"

namespace engine {

ENGINE_REGISTER(CanvasParticles);

void CanvasParticles::Verify() {
  if (!Get<Particles>()) throw ContentError("CanvasParticles needs Particles on its object");
}

// Stops the particles from being drawn a second time by themselves.
void CanvasParticles::OnCreate() { Get<Particles>()->drawnElsewhere = true; }

void CanvasParticles::Paint(Brush& brush) {
  Particles& particles = *Get<Particles>();
  if (particles.Count() == 0) return;
  // The brush applies LocalToWorld to each point, so particles not kept in local space are first
  // brought back through its inverse.
  const Mat4 toLocal = particles.space == Space::Local ? Mat4(1) : glm::inverse(Object().LocalToWorld());
  const DrawList& list = particles.Triangles(Viewpoint(), toLocal);
  if (list.IsEmpty()) return;
  brush.UsePicture(list.batches.front().style.texture, list.batches.front().style.blend);
  for (size_t i = 0; i < list.indices.size(); i += 3) {
    const Vertex &a = list.vertices[list.indices[i]], &b = list.vertices[list.indices[i + 1]],
                 &c = list.vertices[list.indices[i + 2]];
    brush.AddTriangle({a.position, b.position, c.position}, {a.uv, b.uv, c.uv}, a.color.Unpacked() * colour);
  }
}

}  // namespace engine
