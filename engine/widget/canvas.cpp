#include "engine/widget/canvas.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_page.h"
#include "engine/scene/application.h"
#include "engine/scene/registration.h"
#include "engine/widget/brush.h"
#include "engine/widget/graphic.h"
#include "engine/widget/layout.h"
#include "engine/widget/widget_walk.h"

namespace engine {
namespace {

const FrameTask kUpdate(FrameStep::Layout, &Canvas::UpdateAll);

std::vector<Ref<Canvas>>& RunningCanvases() {
  static std::vector<Ref<Canvas>> canvases;
  return canvases;
}

auto DrawRank(const Canvas& canvas) {
  const Ref<Camera> camera = canvas.ViewCamera();
  const float distance = camera ? camera->WorldToViewport(canvas.SortingPoint()).z : 0;
  return std::tuple(canvas.IsOverlay(), camera ? camera->depth : 0, canvas.sortingOrder, -distance);
}

Ray FlatRay(Vec2 screenPoint) { return {Vec3(screenPoint, -1), kForward}; }

bool SameTriangles(const DrawList& a, const DrawList& b) {
  const auto bytes = [](const auto& items) { return std::as_bytes(std::span(items)); };
  return a.indices == b.indices && a.batches == b.batches && std::ranges::equal(bytes(a.vertices), bytes(b.vertices));
}

/// Grows with every change to the materials of the list's triangles; none when one of them moves with the time.
std::optional<uint64_t> MaterialVersions(const DrawList& list) {
  uint64_t versions = 0;
  for (const DrawList::Batch& batch : list.batches) {
    if (!batch.style.material) continue;
    if (Painter::MovesWithTime(*batch.style.material)) return std::nullopt;
    versions += batch.style.material->Version();
  }
  return versions;
}

}  // namespace

ENGINE_REGISTER(Canvas);

Ref<Canvas> Canvas::Of(const SceneObject& object) { return object.GetInParents<Canvas>(); }

// Each rank is worked out once, since a touch asks for the order on every move.
std::vector<Ref<Canvas>> Canvas::AllInDrawOrder() {
  std::vector<std::pair<decltype(DrawRank(std::declval<Canvas&>())), Ref<Canvas>>> ranked;
  for (const Ref<Canvas>& canvas : RunningCanvases()) {
    if (canvas->DrawsItself()) ranked.emplace_back(DrawRank(*canvas), canvas);
  }
  std::ranges::stable_sort(ranked, {}, [](const auto& entry) { return entry.first; });
  std::vector<Ref<Canvas>> canvases;
  canvases.reserve(ranked.size());
  for (auto& [rank, canvas] : ranked) canvases.push_back(std::move(canvas));
  return canvases;
}

void Canvas::UpdateAll() {
  float density = 0;
  for (const Ref<Canvas>& canvas : RunningCanvases()) {
    canvas->FitToScreen();
    if (canvas->IsRoot() && !canvas->IsInWorld()) density = std::max(density, canvas->ScaleFactor());
  }
  // Sprite pages need hold no more pixels than the screen shows of them.
  if (density > 0) SpritePage::SetScreenDensity(density);
  LayOutAll();
}

// Asked for all the time, and only a new parent, or a canvas added above or taken away, can change the answer.
const Canvas& Canvas::Root() const {
  return *root.Get([&] {
    const Ref<Canvas> outer = Object().Parent() ? Of(*Object().Parent()) : nullptr;
    return outer ? &outer->Root() : this;
  });
}

Ref<Camera> Canvas::ViewCamera() const {
  const Canvas& root = Root();
  return root.inWorld && !root.camera ? Camera::Main() : root.camera;
}

void Canvas::SetCamera(Ref<Camera> value) {
  camera = std::move(value);
  if (IsRunning()) FitToScreen();
}

float Canvas::ScaleFactor() const {
  const Canvas& root = Root();
  if (root.inWorld) return 1;
  const Vec2 ratio = (root.camera ? root.camera->PixelSize() : Screen::Size()) / root.designSize;
  return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::WorldToScreen(Vec3 point) const {
  const Ref<Camera> view = ViewCamera();
  return view ? view->WorldToScreen(point) : point;
}

Ray Canvas::ScreenRay(Vec2 screenPoint) const {
  const Ref<Camera> view = ViewCamera();
  return view ? view->ScreenRay(screenPoint) : FlatRay(screenPoint);
}

bool Canvas::IsDrawnBy(const Camera* drawing) const {
  if (!DrawsItself()) return false;
  return IsInWorld() ? Renderer::IsDrawnBy(drawing) : Root().camera == drawing;
}

void Canvas::Draw(Painter& painter) {
  triangles.Clear();
  const bool depthTest = !IsOverlay();
  WalkWidgets(*this, [&](SceneObject& object, const WidgetState& state) {
    // A widget that is transparent or scaled to nothing shows nothing, nor do its children: a badge that waits at a
    // scale of 0 needs no page on the device yet.
    if (state.alpha <= 0 || object.LocalScale().x == 0 || object.LocalScale().y == 0) return false;
    const auto& components = object.RawComponents();
    for (size_t i = 0; i < state.roles.size(); ++i) {
      auto* graphic = state.roles[i] & kGraphicRole ? SceneObject::Cast<Graphic>(components[i].get()) : nullptr;
      if (!graphic || !graphic->IsRunning() || graphic->colour.a <= 0 || state.MasksOut(object)) continue;
      Brush brush(triangles, *graphic, state, depthTest);
      Guarded(graphic, [&] { graphic->Paint(brush); });
    }
    return true;
  });
  if (triangles.IsEmpty()) return kept.reset();
  const Camera* view = painter.ViewCamera();
  if (!painter.colourIsClear || !view) {
    kept.reset();
    return painter.Draw(triangles);
  }
  // Over a screen that holds only what it was cleared to, the same triangles from the same view leave the same pixels.
  const Mat4 worldToClip = view->Projection() * view->WorldToView();
  const std::optional<uint64_t> materials = MaterialVersions(triangles);
  const bool same = kept && materials && kept->worldToClip == worldToClip && kept->background == view->background &&
                    kept->textureChanges == Painter::TextureChanges() && kept->materials == *materials &&
                    SameTriangles(kept->triangles, triangles);
  if (same && kept->holdsPicture) return painter.BringBack(*kept->picture);
  painter.Draw(triangles);
  if (!kept) kept.emplace();
  // Only what stood still for a frame is copied, so that a canvas that moves all the time costs no copies.
  if (same) painter.Keep(kept->picture);
  kept->holdsPicture = same;
  kept->textureChanges = Painter::TextureChanges();
  if (same) return;
  kept->materials = materials.value_or(0);
  kept->triangles = triangles;
  kept->worldToClip = worldToClip;
  kept->background = view->background;
}

void Canvas::OnEnable() {
  Renderer::OnEnable();
  RunningCanvases().emplace_back(this);
  FitToScreen();
}

void Canvas::OnDisable() {
  Renderer::OnDisable();
  kept.reset();
  std::erase_if(RunningCanvases(), [this](const Ref<Canvas>& canvas) { return !canvas || canvas == this; });
}

void Canvas::OnParentChanged() {
  stillFit.reset();
  if (!coversScreen || IsRoot()) return;
  coversScreen = false;
  Object().ResetLocalPose();
  Transform().FillParent();
}

void Canvas::FitToScreen() {
  const float scale = ScaleFactor();
  if (inWorld || !IsRoot() || scale <= 0) return;
  // A frame in which neither the screen, the camera nor the canvas changed would set everything as it is.
  if (stillFit && *stillFit == FitInputsNow()) return;
  coversScreen = true;
  const Vec2 pixels = camera ? camera->PixelSize() : Screen::Size();
  RectTransform& rect = Transform();
  rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
  rect.SetPivot(Vec2(0.5f));
  rect.SetExtraSize(pixels / scale);

  SceneObject& object = Object();
  const Vec3 position =
      camera ? camera->Object().Position() + camera->Object().Forward() * planeDistance : Vec3(pixels * 0.5f, 0);
  const Quat rotation = camera ? camera->Object().Rotation() : Quat();
  const Vec3 worldScale(camera ? camera->ViewSizeAt(planeDistance).y / rect.Height() : scale);
  const Vec3 localScale = object.Parent() ? worldScale / object.Parent()->WorldScale() : worldScale;
  const bool stays =
      object.Position() == position && object.Rotation() == rotation && object.LocalScale() == localScale;
  // Setting even the same pose would make every widget work out its own again.
  if (object.Position() != position) object.SetPosition(position);
  if (object.Rotation() != rotation) object.SetRotation(rotation);
  if (object.LocalScale() != localScale) object.SetLocalScale(localScale);
  // The rectangle has caught up with a pose that stayed, so the same fit again would change nothing.
  stillFit = stays ? std::optional(FitInputsNow()) : std::nullopt;
}

Canvas::FitInputs Canvas::FitInputsNow() {
  FitInputs inputs{.structure = SceneObject::StructureVersion(),
                   .inWorld = inWorld,
                   .camera = camera.Get(),
                   .planeDistance = planeDistance,
                   .designSize = designSize,
                   .pixels = camera ? camera->PixelSize() : Screen::Size(),
                   .pose = Object().PoseVersion()};
  if (camera) {
    inputs.viewSize = camera->ViewSizeAt(planeDistance);
    inputs.cameraPose = camera->Object().PoseVersion();
  }
  if (const RectTransform* rect = Object().FindComponent<RectTransform>()) inputs.rect = rect->PlaceVersion() + 1;
  return inputs;
}

namespace {

/// The ray that the widget's canvas casts through a screen point, and whether the canvas is in the world, where
/// nothing behind the camera can be touched.
std::pair<Ray, bool> RayThrough(const SceneObject& widget, Vec2 screenPoint) {
  const Ref<Canvas> canvas = Canvas::Of(widget);
  return {canvas ? canvas->ScreenRay(screenPoint) : FlatRay(screenPoint), canvas && canvas->IsInWorld()};
}

std::optional<Vec3> RayToWorld(const SceneObject& widget, const Ray& ray, bool inWorld) {
  constexpr float kEdgeOn = 1e-6f;
  const Vec3 normal = widget.Forward();
  const float approach = glm::dot(ray.direction, normal);
  if (std::abs(approach) < kEdgeOn) return std::nullopt;
  const float distance = glm::dot(widget.Position() - ray.origin, normal) / approach;
  if (distance < 0 && inWorld) return std::nullopt;
  return ray.At(distance);
}

}  // namespace

std::optional<Vec3> ScreenToWorld(const SceneObject& widget, Vec2 screenPoint) {
  const auto [ray, inWorld] = RayThrough(widget, screenPoint);
  return RayToWorld(widget, ray, inWorld);
}

std::optional<Vec2> ScreenToLocal(const SceneObject& widget, Vec2 screenPoint) {
  const auto [ray, inWorld] = RayThrough(widget, screenPoint);
  return RayToLocal(widget, ray, inWorld);
}

std::optional<Vec2> RayToLocal(const SceneObject& widget, const Ray& ray, bool inWorld) {
  const std::optional<Vec3> point = RayToWorld(widget, ray, inWorld);
  const Vec3 scale = widget.WorldScale();
  if (!point || scale.x == 0 || scale.y == 0) return std::nullopt;
  return Vec2(widget.PointToLocal(*point));
}

Vec2 LocalToScreen(const SceneObject& widget, Vec2 localPoint) {
  const Vec3 point = widget.PointToWorld({localPoint, 0});
  const Ref<Canvas> canvas = Canvas::Of(widget);
  return canvas ? canvas->WorldToScreen(point) : Vec2(point);
}

Vec2 ScreenCenter(const SceneObject& widget) { return LocalToScreen(widget, RectTransform::AreaOf(widget).Center()); }

Rect ScreenArea(const SceneObject& widget) {
  const Ref<Canvas> canvas = Canvas::Of(widget);
  return ScreenAreaThrough(canvas ? canvas->ViewCamera().Get() : nullptr, widget);
}

bool ContainsScreenPoint(const SceneObject& widget, Vec2 screenPoint) {
  const std::optional<Vec2> point = ScreenToLocal(widget, screenPoint);
  return point && RectTransform::AreaOf(widget).Contains(*point);
}

}  // namespace engine
