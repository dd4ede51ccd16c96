/*
 * Builds a preview subject from an asset path, optionally poses it at a moment of a clip, and
 * points a camera at it. Stage comes first, since HoldClip and Frame both work on the object it
 * returns. Pose before framing, because a model's camera distance is computed from its renderers'
 * bounds at the time of the call.
 */
#include "tools/preview/stage.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/asset/resources.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/hierarchy_builder.h"
#include "engine/scene/object_template.h"
#include "engine/widget/canvas.h"

namespace preview {
namespace {

using namespace engine;

constexpr Color kBackdrop = Color::FromHex(0x8fa3bd);
constexpr float kFramingFieldOfView = 30;
constexpr float kCanvasDistance = 100;
const Vec3 kThreeQuarterView{-0.7f, 0.4f, -0.6f};
const Vec3 kPlayersEye{0, 1.7f, 0};

// The first kind with a document at this path wins, so a template hides a scene or part of the
// same name. A bare mesh has no document and gets a one-line one naming it as the model.
std::shared_ptr<SceneObject> Build(const std::string& path) {
  for (const char* kind : {"template", "scene", "part"}) {
    if (const Data document = Resources::Document(kind, path)) return BuildHierarchy(document);
  }
  if (!Resources::Exists(Mesh::kKind, path)) throw std::runtime_error("No template, scene or model is called " + path);
  return BuildHierarchy(Resources::ExpandDocument(Data::Parse(fmt::format("model: '{}'", path))));
}

Ref<Camera> AddCamera() {
  const Ref<Camera> camera = SceneObject::Create("Preview camera")->Add<Camera>();
  camera->background = kBackdrop;
  return camera;
}

Bounds BoundsOf(const SceneObject& subject) {
  std::optional<Bounds> all;
  for (const Ref<Renderer>& renderer : subject.GetAllInChildren<Renderer>()) {
    // A renderer without local bounds has no extent to add. If none has any, the result is a cube
    // of side 2 around the origin, which keeps the size used for framing above zero.
    if (!renderer->LocalBounds()) continue;
    const Bounds bounds = renderer->WorldBounds();
    if (!all) all = bounds;
    all->Include(bounds.min);
    all->Include(bounds.max);
  }
  return all.value_or(Bounds{Vec3(-1), Vec3(1)});
}

void FrameModel(const SceneObject& subject, const View& view) {
  const Ref<Camera> camera = AddCamera();
  camera->fieldOfView = view.fieldOfView.value_or(kFramingFieldOfView);
  const Bounds bounds = BoundsOf(subject);
  const float size = glm::length(bounds.Size());
  const Vec2 viewSize = camera->ViewSizeAt(1);
  // The view grows linearly with distance, so dividing by its smaller side at distance 1 fits the
  // bounds' diagonal both ways. With a diagonal of 3 and a smaller side of 0.5, the distance is 6,
  // the far clip at least 9 and the near clip at most 0.06. The field of view must be set before
  // this.
  const float distance = size / std::min(viewSize.x, viewSize.y);
  camera->nearClip = std::min(camera->nearClip, size / 50);
  camera->farClip = std::max(camera->farClip, distance + size);
  camera->Object().SetPosition(view.from.value_or(bounds.Center() + Normalized(kThreeQuarterView) * distance));
  camera->Object().LookAt(view.at.value_or(bounds.Center()));
}

void FrameWidget(SceneObject& subject) {
  const Ref<Camera> camera = AddCamera();
  camera->orthographic = true;
  Ref<Canvas> canvas = subject.GetInChildren<Canvas>();
  // A widget whose root has a RectTransform but no Canvas is put under a new one.
  if (!subject.Get<Canvas>() && subject.Get<RectTransform>()) {
    canvas = SceneObject::Create("Preview canvas")->Add<Canvas>();
    canvas->planeDistance = kCanvasDistance;
    subject.SetParent(&canvas->Object(), Keep::LocalPose);
  }
  if (canvas) canvas->SetCamera(camera);
}

void Aim(Camera& camera, const View& view) {
  // Position goes first, since the direction to the target depends on it. Unset values leave the
  // camera as it was.
  if (view.from) camera.Object().SetPosition(*view.from);
  if (view.at) camera.Object().LookAt(*view.at);
  if (view.fieldOfView) camera.fieldOfView = *view.fieldOfView;
}

bool IsScreen(const SceneObject& subject) {
  const Ref<Canvas> canvas = subject.GetInChildren<Canvas>();
  return canvas ? !canvas->inWorld || subject.Get<RectTransform>() : static_cast<bool>(subject.Get<RectTransform>());
}

}  // namespace

Ref<SceneObject> Stage(const std::string& path) {
  const auto original = Build(path);
  for (const Ref<Component>& component : original->GetAllInChildren<Component>(Inactive::Include)) {
    const Component& candidate = *component;
    // Reading the type through a reference gives the component's dynamic class. Stripping happens
    // before Instantiate, so the returned copy never had the removed components.
    if (!TypeName(typeid(candidate)).starts_with("engine::")) component->DestroyNow();
  }
  const Ref<SceneObject> subject = original->Instantiate();
  original->DestroyNow();
  subject->SetActive(true);
  return subject;
}

void HoldClip(SceneObject& subject, const std::string& name, float seconds) {
  bool found = false;
  for (const Ref<ClipPlayer>& player : subject.GetAllInChildren<ClipPlayer>()) {
    if (!player->Has(name)) continue;
    // Disabled so that later updates don't move the sampled pose; the animator below is disabled
    // only after it has advanced.
    player->SetEnabled(false);
    player->Sample(name, seconds);
    found = true;
  }
  for (const Ref<Animator>& animator : subject.GetAllInChildren<Animator>()) {
    if (!animator->HasState(name)) continue;
    animator->Play(name);
    animator->Advance(0);
    animator->Advance(seconds);
    animator->SetEnabled(false);
    found = true;
  }
  if (!found) throw std::runtime_error("Nothing here has a clip or state called " + name);
}

void Frame(SceneObject& subject, const View& view) {
  constexpr float kBattleFieldOfView = 50;
  if (const auto cameras = Camera::All(); !cameras.empty()) {
    Aim(Camera::Main() ? *Camera::Main() : *cameras.front(), view);
  } else if (Environment::Current()) {
    Aim(*AddCamera(), {view.from.value_or(kPlayersEye), view.at, view.fieldOfView.value_or(kBattleFieldOfView)});
  } else if (IsScreen(subject)) {
    // The view is not used for screens.
    FrameWidget(subject);
  } else {
    FrameModel(subject, view);
  }
}

}  // namespace preview
