#pragma once

#include <optional>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/widget/rect_transform.h"

namespace engine {

class Camera;

/// Shows the widgets beneath it and lets them be touched.
///
/// An outermost canvas covers the screen, scaled so that all of `designSize` shows. It stands `planeDistance` before
/// its camera; with no camera it lies over everything, and its world units are screen pixels. One that is `inWorld`
/// keeps its own pose and size. A canvas within another only gives its widgets a sorting order of their own.
/// Higher sorting orders are drawn later and touched first.
class Canvas : public Renderer {
 public:
  /// The nearest canvas at or above the object, or empty.
  static Ref<Canvas> Of(const SceneObject& object);
  /// The running canvases that draw their own widgets, from back to front.
  static std::vector<Ref<Canvas>> AllInDrawOrder();
  /// Fits every canvas to the screen and lays out its widgets now, as happens anyway before each frame is drawn.
  static void UpdateAll();

  /// The outermost canvas, whose camera and scale this one shares.
  const Canvas& Root() const;
  bool IsRoot() const { return &Root() == this; }
  bool IsOverlay() const { return !IsInWorld() && !Root().camera; }
  bool IsInWorld() const { return Root().inWorld; }
  /// Empty for an overlay. A canvas in the world that names none is touched through the main camera.
  Ref<Camera> ViewCamera() const;
  void SetCamera(Ref<Camera> value);
  /// Screen pixels per canvas unit.
  float ScaleFactor() const;

  Vec2 WorldToScreen(Vec3 point) const;
  /// The ray into the world under a screen point.
  Ray ScreenRay(Vec2 screenPoint) const;

  RectTransform& Transform() const { return RectTransform::Of(Object()); }
  Rect Area() const { return RectTransform::AreaOf(Object()); }

  bool IsDrawnBy(const Camera* drawing) const override;
  Vec3 SortingPoint() const override { return Root().Object().Position(); }
  void Draw(Painter& painter) override;

  float planeDistance = 100;
  /// When false, a nested canvas is drawn in its place among its siblings.
  bool overrideSorting = true;
  bool inWorld = false;
  bool takesTouches = true;
  Vec2 designSize{640, 1136};

 protected:
  void OnCreate() override { FitToScreen(); }
  void OnParentChanged() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  ENGINE_COMPONENT(Canvas, camera, planeDistance, overrideSorting, inWorld, takesTouches, designSize);

  /// What a fit is worked out from.
  struct FitInputs {
    uint64_t structure = 0;
    bool inWorld = false;
    const Camera* camera = nullptr;
    float planeDistance = 0;
    Vec2 designSize, pixels, viewSize;
    uint32_t cameraPose = 0, pose = 0, rect = 0;

    bool operator==(const FitInputs&) const = default;
  };

  bool DrawsItself() const { return overrideSorting || IsRoot(); }
  void FitToScreen();
  FitInputs FitInputsNow();

  Ref<Camera> camera;
  bool coversScreen = false;
  DrawList triangles;
  /// What the last frame drew, and the picture it left over the cleared screen once it stood still for a frame.
  struct Kept {
    std::shared_ptr<Texture> picture;
    bool holdsPicture;
    uint64_t textureChanges, materials;
    DrawList triangles;
    Mat4 worldToClip;
    Color background;
  };
  std::optional<Kept> kept;
  /// Those of the last fit, when it moved nothing: another from the same would move nothing either.
  std::optional<FitInputs> stillFit;
  mutable StructureCache<const Canvas*> root;
};

/// Where a screen point falls on the plane of a widget, in the widget's own space or in the world. Nothing when the
/// point misses that plane.
std::optional<Vec2> ScreenToLocal(const SceneObject& widget, Vec2 screenPoint);
std::optional<Vec3> ScreenToWorld(const SceneObject& widget, Vec2 screenPoint);
/// The same for a ray that the widget's canvas cast through the point, for those who test many widgets of one canvas.
/// `inWorld` is the canvas's.
std::optional<Vec2> RayToLocal(const SceneObject& widget, const Ray& ray, bool inWorld);
Vec2 LocalToScreen(const SceneObject& widget, Vec2 localPoint);
/// The screen point at the middle of the widget's rectangle.
Vec2 ScreenCenter(const SceneObject& widget);
/// The box on the screen around the widget's rectangle.
Rect ScreenArea(const SceneObject& widget);
bool ContainsScreenPoint(const SceneObject& widget, Vec2 screenPoint);

}  // namespace engine
