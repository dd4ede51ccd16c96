/*
 * Keeps the list of running renderers, gives out their shared or own materials, and tests whether
 * a running camera sees them.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/scene/registration.h"

namespace engine {
namespace {

std::vector<Renderer*>& Running() {
  // Allocated once and never freed, so the list outlasts static destruction, and renderers that
  // are disabled then can still leave it.
  static auto& running = *new std::vector<Renderer*>;
  return running;
}

}  // namespace

ENGINE_REGISTER(Renderer);

const std::vector<Renderer*>& Renderer::All() { return Running(); }

void Renderer::OnEnable() { Running().push_back(this); }

void Renderer::OnDisable() { std::erase(Running(), this); }

Asset<Material> Renderer::SharedMaterial() {
  if (!material) material = Material::Create();
  return material;
}

Asset<Material> Renderer::OwnMaterial() {
  // The first call finds `ownMaterial` empty and copies; later calls find the two equal and return
  // the same copy. A material set in between differs again, and is copied in its turn.
  if (SharedMaterial() != ownMaterial) material = ownMaterial = material->Copy();
  return material;
}

Bounds Renderer::WorldBounds() const { return LocalBounds().value_or(Bounds{}).Transformed(Object().LocalToWorld()); }

bool Renderer::IsVisible() const {
  return IsRunning() && std::ranges::any_of(Camera::All(), [this](const Ref<Camera>& camera) {
           return IsDrawnBy(camera.Get()) && (!LocalBounds() || camera->Sees(WorldBounds()));
         });
}

bool Renderer::IsDrawnBy(const Camera* camera) const { return camera && camera->layers.Has(Object().Layer()); }

}  // namespace engine
