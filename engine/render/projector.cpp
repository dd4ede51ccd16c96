/*
 * Keeps the list of enabled projectors, and draws the renderers it is given through a painter that
 * carries one projector's material and box.
 */
#include "engine/render/projector.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/registration.h"

namespace engine {
namespace {

std::vector<Ref<Projector>> runningProjectors;

}  // namespace

ENGINE_REGISTER(Projector);

const std::vector<Ref<Projector>>& Projector::All() { return runningProjectors; }

void Projector::OnEnable() { runningProjectors.emplace_back(this); }

void Projector::OnDisable() { std::erase(runningProjectors, this); }

void Projector::CastOn(std::span<Renderer* const> receivers, Painter& painter) const {
  if (!material) return;
  // The size is half the box's height: a size of 5 with an aspect of 2 gives a box 20 wide and 10
  // high.
  const Vec2 half(orthographicSize * aspect, orthographicSize);
  // Changed on a copy, so that the caller's painter keeps its own pass, replacement and matrix.
  Painter projecting = painter;
  projecting.pass = RenderPass::Solid;
  projecting.replacement = material.Get();
  projecting.worldToProjector = glm::ortho(-half.x, half.x, -half.y, half.y, nearClip, farClip) * ViewFrom(Object());
  for (Renderer* receiver : receivers) {
    if (ignoredLayers.Has(receiver->Object().Layer())) continue;
    if (IsInView(receiver->WorldBounds(), projecting.worldToProjector)) receiver->Draw(projecting);
  }
}

}  // namespace engine
