#pragma once

#include <optional>

#include "engine/render/material.h"
#include "engine/render/painter.h"
#include "engine/scene/component.h"

namespace engine {

/// Something that cameras draw while it is running. A kind of renderer overrides `Draw`, usually to hand the painter a
/// `DrawList`, and calls this class's `OnEnable` and `OnDisable` if it has its own.
///
/// Blended renderers are drawn by rising `sortingOrder`, then from far to near, after all solid ones, whose depth hides
/// them. So a model appears between two canvases by its distance, and particles do by their sorting order.
class Renderer : public Component {
 public:
  /// The running ones, in the order in which they were enabled.
  static const std::vector<Renderer*>& All();

  /// Changing it changes every renderer that was given the same one. A renderer that was given none gets its own.
  Asset<Material> SharedMaterial();
  void SetSharedMaterial(Asset<Material> value) { material = std::move(value); }
  /// The shared material as it was given, which may be none; for looking without making one.
  const Asset<Material>& GivenMaterial() const { return material; }
  /// Swaps the shared material for a copy on the first call.
  Asset<Material> OwnMaterial();

  Bounds WorldBounds() const;
  /// Whether it is running and in the view of a running camera. Needs no drawing.
  bool IsVisible() const;

  /// In the object's space. A renderer without any is never culled.
  virtual std::optional<Bounds> LocalBounds() const { return std::nullopt; }
  /// `camera` is null for the overlay, which is drawn last, in pixels. By default the camera's layers decide.
  virtual bool IsDrawnBy(const Camera* camera) const;
  virtual bool DrawsIn(RenderPass pass) const { return pass == RenderPass::Blended; }
  /// The point whose depth orders it among those of its sorting order.
  virtual Vec3 SortingPoint() const { return WorldBounds().Center(); }
  /// Must not enable, disable or destroy anything.
  virtual void Draw(Painter& painter) = 0;
  /// Notes all that its drawing through the painter's view depends on but the view, and says whether that was all. A
  /// kind whose drawing changes by itself, or that cannot tell, says no, and the views that draw it are drawn anew
  /// every frame.
  virtual bool NoteInputs(ViewInputs& inputs, const Painter& painter) const { return false; }

  int sortingOrder = 0;
  /// Multiplies its colours. A model whose tint is not opaque fades.
  Color tint;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  /// May be empty.
  Asset<Material> material;

 private:
  ENGINE_COMPONENT(Renderer, material, sortingOrder, tint);

  Asset<Material> ownMaterial;
};

}  // namespace engine
