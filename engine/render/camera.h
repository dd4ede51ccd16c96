#pragma once

#include <optional>

#include "engine/base/signal.h"
#include "engine/render/material.h"
#include "engine/render/painter.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

class Environment;
class Painter;

/// What a camera wipes before it draws. `Sky` falls back to the colour where the environment has no sky.
enum class ClearMode { Sky, Color, Depth, Nothing };

/// What a camera's view was last drawn from, with a copy of that picture once it was drawn from the same twice.
struct StillView {
  ViewInputs inputs;
  /// The sky's turn when they were noted, which only moves its clouds.
  float skyAngle = 0;
  std::shared_ptr<Texture> picture;
  bool holdsPicture = false;
};

/// A view along its object's forward axis, unaffected by scale. Only drawing needs a graphics device.
///
/// Screen points are pixels and viewport points run from 0 to 1, both from the lower left corner; their z is the
/// distance in front of the camera, in world units.
class Camera : public Component {
 public:
  /// The first running camera whose object is tagged "MainCamera", or empty.
  static Ref<Camera> Main();
  /// The running cameras in drawing order: those with a target texture first, then by rising depth.
  static std::vector<Ref<Camera>> All();

  /// Of the target texture, or else of the screen.
  Vec2 PixelSize() const;
  float Aspect() const;
  /// Width and height of the view, in world units, that far in front of the camera.
  Vec2 ViewSizeAt(float distance) const;
  Mat4 WorldToView() const;
  Mat4 Projection() const;
  bool Sees(const Bounds& worldBounds) const;

  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 ViewportToWorld(Vec3 point) const;
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 point) const;
  /// Rays start on the near plane.
  Ray ViewportRay(Vec2 point) const;
  Ray ScreenRay(Vec2 point) const;

  float depth = 0;
  ClearMode clear = ClearMode::Sky;
  Color background = Color::FromHex(0x1d2b4a);
  LayerMask layers = LayerMask::All();
  /// Vertical, in degrees.
  float fieldOfView = 60;
  bool orthographic = false;
  /// Half the height of an orthographic view.
  float orthographicSize = 5;
  float nearClip = 0.3f;
  float farClip = 1000;
  /// Replaces the aspect of the pixel size.
  std::optional<float> fixedAspect;
  /// A `Texture::RenderTarget` to draw into in place of the screen.
  Asset<Texture> target;
  /// Lights this view in place of the current environment.
  Ref<Environment> environment;
  /// Every mesh is drawn with this in place of its own.
  Asset<Material> replacementMaterial;
  /// The picture so far passes through each of these, as "_MainTex" with its depth as "_DepthTex".
  std::vector<Asset<Material>> effects;
  /// In screen pixels, for a camera that draws onto the screen: it draws only there, with the projection of the whole
  /// screen, though its clear still wipes the rest. For a view of which the rest is hidden by what is drawn over it.
  std::optional<Rect> screenArea;

  /// What its view was last drawn from, with a copy of that picture once it was drawn from the same twice.
  std::optional<StillView> stillView;

  /// Raised only in frames that are drawn.
  Signal<> beforeDraw;
  Signal<Painter*> afterDraw;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  ENGINE_COMPONENT(Camera, depth, clear, background, layers, fieldOfView, orthographic, orthographicSize, nearClip,
                   farClip, environment, replacementMaterial, effects);
};

/// From the world to the object's space, leaving out its scale.
Mat4 ViewFrom(const SceneObject& viewer);
/// Whether any of the box may lie in the view volume of a projection.
bool IsInView(const Bounds& bounds, const Mat4& toClip);

}  // namespace engine
