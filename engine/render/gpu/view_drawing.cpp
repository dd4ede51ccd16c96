#include "engine/render/gpu/view_drawing.h"

#include <glm/gtc/matrix_transform.hpp>
#include <limits>
#include <set>
#include <tuple>

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/gpu/gpu_program.h"
#include "engine/render/gpu/gpu_texture.h"
#include "engine/render/graphics.h"
#include "engine/render/model_renderer.h"
#include "engine/render/projector.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/routine/routine.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

/// The renderers of one pass in drawing order. Shadows are culled by the painter, as they reach beyond their casters.
std::vector<Renderer*> Gather(const Painter& painter, RenderPass pass) {
  struct Entry {
    std::pair<int, float> order;
    Renderer* renderer;
  };
  const Camera* camera = painter.ViewCamera();
  const Vec4 depthRow = camera ? glm::transpose(camera->WorldToView())[2] : Vec4(0);
  std::vector<Entry> entries;
  for (Renderer* renderer : Renderer::All()) {
    if (!renderer->IsDrawnBy(camera) || !renderer->DrawsIn(pass)) continue;
    if (pass != RenderPass::Shadow && renderer->LocalBounds() && !painter.Sees(renderer->WorldBounds())) continue;
    const float depth = glm::dot(depthRow, Vec4(renderer->SortingPoint(), 1));
    entries.push_back({{renderer->sortingOrder, pass == RenderPass::Blended ? -depth : depth}, renderer});
  }
  std::ranges::stable_sort(entries, {}, &Entry::order);
  std::vector<Renderer*> renderers(entries.size());
  std::ranges::transform(entries, renderers.begin(), &Entry::renderer);
  return renderers;
}

std::vector<Renderer*> DrawPass(Painter& painter, RenderPass pass) {
  painter.pass = pass;
  const std::vector<Renderer*> renderers = Gather(painter, pass);
  for (Renderer* renderer : renderers) Guarded(renderer, [&] { renderer->Draw(painter); });
  return renderers;
}

/// A sky whose material has this colour shows it wherever the view looks level or down.
constexpr std::string_view kHorizonColour = "_Horizon";

/// The sky, when there is one, is drawn over the colour; but what a flat one shows below its horizon is cleared to.
void Clear(const Camera& camera, const Framebuffer& target, const Material* sky, bool drawsSky) {
  if (camera.clear == ClearMode::Nothing) return;
  const bool flatBelow = sky && sky->Has(kHorizonColour);
  const bool wipesColor = camera.clear != ClearMode::Depth && (!sky || flatBelow);
  const Color background = flatBelow ? sky->GetColor(kHorizonColour) : camera.background;
  target.Clear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (wipesColor ? GL_COLOR_BUFFER_BIT : 0), background);
  // Any other sky covers every pixel that the solid things leave.
  if (drawsSky && !flatBelow) target.Discard(GL_COLOR_BUFFER_BIT);
}

const Material& CloudMaterial() {
  static const auto clouds = Material::Create("Cloud");
  return *clouds;
}

/// After the solid things, so that only the pixels they leave are shaded.
void DrawSky(Painter& painter, const Camera& camera) {
  const Atmosphere& air = painter.Air();
  if (air.clouds) {
    const Bounds& bounds = air.clouds->LocalBounds();
    const Vec3 reach = glm::max(-bounds.min, bounds.max);
    const float fit = camera.farClip / glm::length(Vec2(std::max(reach.x, reach.z), reach.y));
    const Mat4 aroundViewer = glm::translate(Mat4(1), camera.Object().Position());
    painter.DrawThroughOpenings(*air.clouds, CloudMaterial(),
                                glm::scale(aroundViewer * glm::mat4_cast(AngleAxis(air.skyAngle, kUp)), Vec3(fit)),
                                air.openings.Get());
  }
  if (air.sky->Has(kHorizonColour)) return painter.FillAboveHorizon(*air.sky, air.openings.Get());
  painter.Fill(*air.sky);
}

/// However the drawing that holds it ends, the cameras after it draw the whole screen again.
struct Unlimited {
  ~Unlimited() { GpuDevice::Switch(GL_SCISSOR_TEST, false); }
};

void DrawShadows(Painter& painter) {
  painter.BeginShadows();
  DrawPass(painter, RenderPass::Shadow);
  painter.EndShadows();
}

void ApplyEffect(Painter& painter, Material& effect, const Framebuffer& target) {
  static std::shared_ptr<Texture> picture;
  if (!picture || picture->Size() != Vec2(target.size)) {
    picture = Texture::RenderTarget(target.size.x, target.size.y);
    picture->filter = TextureFilter::Nearest;
  }
  const Framebuffer& copy = GpuTexture::TargetOf(*picture);
  const bool readsDepth = GpuProgram::Use(effect).Uses("_DepthTex");
  target.CopyTo(copy, GL_COLOR_BUFFER_BIT | (readsDepth ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));
  target.Bind();
  glActiveTexture(GL_TEXTURE0 + GpuProgram::kDepthUnit);
  glBindTexture(GL_TEXTURE_2D, copy.depthTexture);
  effect.SetTexture(Material::kMainTexture, picture);
  painter.Fill(effect);
}

/// The ways of drawing that only effects use in a battle's view, each against the solid things' depth: flakes, glows,
/// large flakes read at their largest level alone, puffs that work out their picture, chunks with no texture and large
/// glows of plain colour. Met first as a muzzle flash or a blast goes off, each made a software rasteriser build its
/// code in that frame.
std::vector<DrawStyle> effectStylesAhead;

/// The models of templates that a scene makes only later, each in one way that its draws will take: with or without
/// the fog, in the solid pass or the blended one, or casting its shadow. Where no model that is there already is drawn
/// alike, the first frame that drew one made the rasteriser build its code for it; so did the first shadow that follows
/// a model, which counts its faces into the stencil as no other drawing does, where every such model, as a battle's
/// targets may be, stands up only once the screen has lifted.
struct ModelAhead {
  /// That of the shadow is chosen only as it is drawn.
  const ModelRenderer* model;
  const Material* material;
  bool fogged;
  RenderPass pass;
};
std::vector<ModelAhead> modelsAhead;
/// Which hold the models ahead, until they are drawn.
std::vector<Asset<ObjectTemplate>> templatesAhead;

/// Puffs of smoke, fire and dust work out their picture with a program of their own.
const Asset<Material>& PuffMaterial() {
  static const Asset<Material> material = Material::Create("PuffSprite");
  return material;
}

/// From this quality on, what moves casts its shadow.
constexpr int kShadowQuality = 1;

std::vector<DrawStyle> EffectStyles() {
  // Made small, with smaller levels as the effects' pages have: only the kind of texture and sampling counts.
  static const std::shared_ptr<Texture> page = [] {
    auto texture = Texture::FromPixels(3, 3);
    texture->filter = TextureFilter::Mipmapped;
    texture->MakeSmallerLevels();
    return texture;
  }();
  std::vector<DrawStyle> styles;
  for (const Blend blend : {Blend::Alpha, Blend::Additive}) {
    for (const bool largest : {false, true}) {
      styles.push_back({.texture = page, .blend = blend, .largestLevel = largest});
    }
  }
  styles.push_back({.texture = page, .material = PuffMaterial()});
  styles.push_back({});
  // A large glow is rings of plain colour.
  styles.push_back({.blend = Blend::Additive, .material = Painter::PlainMaterial()});
  // A widget of one colour reads no texture: an opaque one replaces the pixels beneath it, a faded one blends. One
  // that stands in the world, as a target's life bar does, is hidden by what stands before it.
  for (const Blend blend : {Blend::Alpha, Blend::Opaque}) {
    for (const bool inTheWorld : {false, true}) {
      styles.push_back({.blend = blend, .depthTest = inTheWorld, .material = Painter::PlainMaterial()});
    }
  }
  return styles;
}

/// Whether there is fog for a model to be drawn in.
bool Fogged(const Atmosphere& air) { return air.fog && air.fogEnd > air.fogStart; }

/// The models that the templates will bring, active or not.
std::vector<const ModelRenderer*> ModelsOf(std::span<const Asset<ObjectTemplate>> templates) {
  std::vector<const ModelRenderer*> models;
  for (const Asset<ObjectTemplate>& later : templates) {
    for (const Ref<ModelRenderer>& model : later->Original()->GetAllInChildren<ModelRenderer>(Inactive::Include)) {
      if (model->mesh) models.push_back(model.Get());
    }
  }
  return models;
}

/// The ways in which the models of the templates will be drawn, each once.
std::vector<ModelAhead> ModelsAhead(std::span<const Asset<ObjectTemplate>> templates) {
  const bool fogged = Fogged(Environment::CurrentAtmosphere());
  std::vector<ModelAhead> ways;
  std::set<std::tuple<const Material*, bool, bool, RenderPass>> met;
  const std::vector<const ModelRenderer*> models = ModelsOf(templates);
  // Whether a model casts a shadow that follows it may be settled only once it is made, as a target's look is: so the
  // caster is chosen as the shadow is drawn, last, and every such shadow is drawn alike.
  if (!models.empty() && Graphics::Quality() >= kShadowQuality) {
    ways.push_back({nullptr, &Painter::ShadowMaterial(), false, RenderPass::Shadow});
  }
  for (const ModelRenderer* model : models) {
    for (const RenderPass pass : {RenderPass::Solid, RenderPass::Blended}) {
      if (!model->DrawsIn(pass)) continue;
      for (const Material* material : model->Materials()) {
        for (const bool fog : {true, false}) {
          if (fog && !fogged) continue;
          if (met.emplace(material, model->mesh->Faceted(), fog, pass).second) {
            ways.push_back({model, material, fog, pass});
          }
        }
      }
    }
  }
  return ways;
}

/// The materials of the running scenes' models, sky and shadows, and of the models that the templates will bring, each
/// as its draws will use it, and that of a widget of one colour, which a battle may first show in its middle. Reads the
/// sky's and the shadows' own the first time.
std::vector<GpuProgram::Variant> ViewVariants(std::span<const Asset<ObjectTemplate>> later) {
  const Atmosphere& air = Environment::CurrentAtmosphere();
  // A model that the fog cannot reach is drawn by its variant without fog, and without fog every model is.
  const bool fogged = Fogged(air);
  std::vector<GpuProgram::Variant> variants;
  const auto addMesh = [&](const Material& material, const Mesh& mesh) {
    variants.push_back({material, true, mesh.Faceted()});
    if (fogged) variants.push_back({material, false, mesh.Faceted()});
  };
  bool shadows = false;
  for (const Renderer* renderer : Renderer::All()) {
    const auto* model = dynamic_cast<const ModelRenderer*>(renderer);
    if (!model || !model->mesh) continue;
    for (const Material* material : model->Materials()) addMesh(*material, *model->mesh);
    shadows |= model->DrawsIn(RenderPass::Shadow);
  }
  // Any of the models to come may cast a shadow that follows it, as for `ModelsAhead`.
  for (const ModelRenderer* model : ModelsOf(later)) {
    for (const Material* material : model->Materials()) addMesh(*material, *model->mesh);
    shadows = true;
  }
  if (shadows && Graphics::Quality() >= kShadowQuality) variants.push_back({Painter::ShadowMaterial()});
  if (air.sky) variants.push_back({*air.sky});
  if (air.clouds) addMesh(CloudMaterial(), *air.clouds);
  variants.push_back({*Painter::PlainMaterial()});
  variants.push_back({*PuffMaterial()});
  return variants;
}

/// Whether all that the camera leaves in its target is its own drawing: it wipes the colour first, nothing but its
/// renderers draws into its picture, and no camera after it draws on its depth.
bool OwnsItsPicture(const Camera& camera, const Framebuffer& target) {
  const auto keepsDepth = [&](const Ref<Camera>& other) {
    return other->depth > camera.depth && !other->target && other->clear == ClearMode::Nothing;
  };
  return (camera.clear == ClearMode::Sky || camera.clear == ClearMode::Color) && camera.effects.empty() &&
         !camera.screenArea && !camera.afterDraw.HasListeners() && !target.IsMultisampled() &&
         Projector::All().empty() && std::ranges::none_of(Camera::All(), keepsDepth);
}

/// What the view would be drawn from, or nothing when any of it changes by itself.
std::optional<ViewInputs> NoteView(const Camera& camera, const Painter& painter) {
  ViewInputs inputs;
  inputs.Add(camera.Projection() * camera.WorldToView());
  inputs.Add(camera.PixelSize());
  inputs.Add(camera.clear);
  inputs.Add(camera.background);
  inputs.Add(Graphics::Quality());
  inputs.Add(Painter::TextureChanges());
  if (const Material* replacement = camera.replacementMaterial.Get()) {
    if (Painter::MovesWithTime(*replacement)) return std::nullopt;
    inputs.Add(replacement);
    inputs.Add(replacement->Version());
  }
  const Atmosphere& air = painter.Air();
  inputs.Add(air.sunDirection);
  inputs.Add(Vec2(air.fogStart, air.fogEnd));
  for (const Color& value : {air.sunColor, air.skyLight, air.groundLight, air.shadowColor, air.fogColor}) {
    inputs.Add(value);
  }
  inputs.Add(air.fog);
  inputs.Add(air.clouds.Get());
  inputs.Add(air.openings.Get());
  if (const Material* sky = air.sky.Get()) {
    if (Painter::MovesWithTime(*sky)) return std::nullopt;
    inputs.Add(sky);
    inputs.Add(sky->Version());
  }
  for (const Renderer* renderer : Renderer::All()) {
    if (!renderer->IsDrawnBy(&camera)) continue;
    inputs.Add(renderer);
    if (!renderer->NoteInputs(inputs, painter)) return std::nullopt;
  }
  return inputs;
}

/// How far on the screen the sky's turn since `from` may have moved its clouds, in pixels. Seen in perspective, a
/// direction turned by an angle moves by that angle times the focal length, and by up to the square of the view's
/// reach more at its corners.
float CloudsMovedSince(float from, const Camera& camera, const Atmosphere& air) {
  if (!air.clouds) return 0;
  const float turn = std::abs(Repeat(air.skyAngle - from + 180, 360) - 180);
  if (camera.orthographic) return turn > 0 ? std::numeric_limits<float>::infinity() : 0;
  const Mat4 projection = camera.Projection();
  const Vec2 focal = Vec2(projection[0][0], projection[1][1]) * camera.PixelSize() / 2.0f;
  const float corners = 1 + 1 / (projection[0][0] * projection[0][0]) + 1 / (projection[1][1] * projection[1][1]);
  return glm::radians(turn) * std::max(focal.x, focal.y) * corners;
}

}  // namespace

void DrawCamera(Camera& camera, const Framebuffer& screen, ViewPart last, bool hidden) {
  camera.beforeDraw();
  const Asset<Texture> texture = camera.target;
  const Framebuffer& target = texture ? GpuTexture::TargetOf(*texture) : screen;
  if (texture) GpuTexture::NoteChange();
  target.Bind();
  Painter painter(&camera, target.size);
  const Unlimited unlimited;
  // A software rasteriser builds its code for a drawing as the drawing is made, whatever it covers: so a view that
  // is drawn only for that, under an overlay that hides it, fills one pixel.
  if (hidden && !texture) {
    painter.LimitTo({0, 0, 1, 1}, false);
  } else if (camera.screenArea && !texture) {
    painter.LimitTo(*camera.screenArea);
  }
  painter.replacement = camera.replacementMaterial.Get();
  painter.target = &target;
  // A view drawn from all that it was drawn from in the frame before shows the same picture: a copy of it, once it
  // stood still for a frame, so that a view that changes all the time costs no copies.
  std::optional<ViewInputs> inputs;
  if (!texture && !hidden && last == ViewPart::All && OwnsItsPicture(camera, target)) {
    inputs = NoteView(camera, painter);
  }
  if (!inputs) camera.stillView.reset();
  // The clouds turn so slowly that a copy may show them where they were by less than a fraction of a pixel.
  constexpr float kUnseenCloudPixels = 0.25f;
  const bool same = inputs && camera.stillView && camera.stillView->inputs == *inputs &&
                    CloudsMovedSince(camera.stillView->skyAngle, camera, painter.Air()) < kUnseenCloudPixels;
  if (same && camera.stillView->holdsPicture) {
    target.Clear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT, camera.background);
    painter.BringBack(*camera.stillView->picture);
    return;
  }
  const bool hasSky = camera.clear == ClearMode::Sky && painter.Air().sky;

  Clear(camera, target, hasSky ? painter.Air().sky.Get() : nullptr, hasSky && last != ViewPart::Solids);
  painter.depthIsClear = camera.clear != ClearMode::Nothing;
  painter.colourIsClear = camera.clear == ClearMode::Color || (camera.clear == ClearMode::Sky && !hasSky);
  const std::vector<Renderer*> solids = DrawPass(painter, RenderPass::Solid);
  // A software rasteriser starts on what it was given only once it is told to: told as soon as the view's solid
  // things are given, its threads draw them while this one gives the sky, the shadows, the effects and the canvases.
  // Told so for every camera, it came to hold more of its commands at once, and a hunt's peak grew by some 3 MB.
  const bool wipesColour = camera.clear == ClearMode::Sky || camera.clear == ClearMode::Color;
  if (wipesColour && !hidden && !texture && !solids.empty()) glFlush();
  if (last == ViewPart::Solids) return;
  if (hasSky) DrawSky(painter, camera);
  if (last == ViewPart::Sky) return;
  if (!painter.replacement) {
    DrawShadows(painter);
    for (const Ref<Projector>& projector : Projector::All()) projector->CastOn(solids, painter);
  }
  if (last == ViewPart::Shadows) return;
  DrawPass(painter, RenderPass::Blended);
  camera.afterDraw(&painter);
  for (const Asset<Material>& effect : camera.effects) {
    if (effect) ApplyEffect(painter, *effect, target);
  }
  if (!inputs) return;
  if (!camera.stillView) camera.stillView.emplace();
  if (same) painter.Keep(camera.stillView->picture);
  camera.stillView->holdsPicture = same;
  if (!same) {
    camera.stillView->inputs = std::move(*inputs);
    camera.stillView->skyAngle = painter.Air().skyAngle;
  }
}

void DrawOverlay(const Framebuffer& screen) {
  screen.Bind();
  Painter painter(nullptr, screen.size);
  DrawPass(painter, RenderPass::Blended);
}

namespace {

/// Draws the next model ahead, tiny, in front of the eye: near it, or where the fog reaches when it is to be drawn with
/// fog; or its shadow there, cast onto a plane across the light, as large as a few pixels, so that its outline keeps
/// its corners. Within one pixel, which the overlay hides, as the views are drawn under it.
void DrawModelAhead(const Framebuffer& screen, const Camera& camera) {
  const auto [model, material, fogged, pass] = modelsAhead.back();
  const SceneObject& eye = camera.Object();
  const Atmosphere& air = camera.environment ? *camera.environment : Environment::CurrentAtmosphere();
  const float farthest = std::min(air.fogEnd, camera.farClip);
  const float distance = fogged && air.fogStart < farthest ? (air.fogStart + farthest) / 2 : 2 * camera.nearClip;
  const bool shadow = pass == RenderPass::Shadow;
  const Bounds& bounds = model->mesh->LocalBounds();
  constexpr float kSize = 0.001f, kShadowSizeByDistance = 0.05f;
  const float scale = (shadow ? kShadowSizeByDistance * distance : kSize) / std::max(glm::length(bounds.Size()), kSize);
  const Vec3 middle = eye.Position() + eye.Forward() * distance;
  const Mat4 placed = glm::translate(Mat4(1), middle) * glm::mat4_cast(eye.Rotation()) *
                      glm::scale(Mat4(1), Vec3(scale)) * glm::translate(Mat4(1), -bounds.Center());
  screen.Bind();
  Painter painter(&camera, screen.size);
  const Unlimited unlimited;
  painter.LimitTo({0, 0, 1, 1}, false);
  painter.pass = pass;
  if (shadow) {
    const Vec3 light = Normalized(air.sunDirection);
    painter.BeginShadows();
    painter.DrawShadow(*model->mesh, placed, light, Vec4(-light, glm::dot(light, middle)), air.shadowColor);
    painter.EndShadows();
  } else {
    painter.Draw(*model->mesh, *material, placed, model->tint);
  }
  modelsAhead.pop_back();
  if (modelsAhead.empty()) templatesAhead.clear();
}

bool CastsMovingShadow(const Renderer* renderer) {
  const auto* model = dynamic_cast<const ModelRenderer*>(renderer);
  return model && model->CastsMovingShadow();
}

/// The shadow ahead, the last of the models' ways, is cast by a model that casts one by then: of the running scenes,
/// made but not shown yet, or of those to come. It is left out where none does, and where one that is shown does, as
/// the views have drawn its shadow.
void ChooseShadowCaster() {
  if (modelsAhead.empty() || modelsAhead.back().pass != RenderPass::Shadow) return;
  std::vector<const ModelRenderer*> models;
  if (std::ranges::none_of(Renderer::All(), CastsMovingShadow)) {
    models = ModelsOf(templatesAhead);
    for (const Ref<ModelRenderer>& made : Scenes::FindAll<ModelRenderer>(Inactive::Include)) {
      models.push_back(made.Get());
    }
  }
  if (const auto caster = std::ranges::find_if(models, CastsMovingShadow); caster != models.end()) {
    modelsAhead.back().model = *caster;
    return;
  }
  modelsAhead.pop_back();
  if (modelsAhead.empty()) templatesAhead.clear();
}

}  // namespace

void DrawOneWayAhead(const Framebuffer& screen) {
  ChooseShadowCaster();
  if (modelsAhead.empty() && effectStylesAhead.empty()) return;
  const auto cameras = Camera::All();
  const auto camera = std::ranges::find_if(cameras, [](const Ref<Camera>& each) { return each && !each->target; });
  if (camera == cameras.end()) return;
  if (!modelsAhead.empty()) return DrawModelAhead(screen, **camera);
  const SceneObject& eye = (*camera)->Object();
  const Vec3 middle = eye.Position() + eye.Forward() * (2 * (*camera)->nearClip);
  const Vec3 right = eye.Right() * 0.001f, up = eye.Up() * 0.001f;
  DrawList speck;
  speck.SetStyle(effectStylesAhead.back());
  // Clear, so that it changes no pixel even where the overlay would let one show; one that does not blend is drawn in
  // the black that the screen was cleared to, as no view is drawn in these frames.
  const Color colour = effectStylesAhead.back().blend == Blend::Opaque ? kBlack : kClear;
  speck.AddTriangle({middle - right - up, {0, 0}, colour}, {middle + up, {0.5f, 1}, colour},
                    {middle + right - up, {1, 0}, colour});
  screen.Bind();
  Painter painter(camera->Get(), screen.size);
  painter.Draw(speck);
  effectStylesAhead.pop_back();
}

void PrepareViewPrograms(std::vector<Asset<ObjectTemplate>> later, bool keepsCompiler) {
  GpuProgram::Prepare(ViewVariants(later), keepsCompiler);
  effectStylesAhead = EffectStyles();
  modelsAhead = ModelsAhead(later);
  templatesAhead = std::move(later);
}

Routine PrepareViewProgramsOverFrames(std::vector<Asset<ObjectTemplate>> later) {
  if (GpuProgram::AreReady(ViewVariants(later))) {
    // Which still lines up the ways of drawing that effects and the models to come take, for the views to be drawn.
    PrepareViewPrograms(std::move(later));
    co_return;
  }
  co_await NextFrame();
  PrepareViewPrograms(std::move(later), true);
  co_await NextFrame();
  GpuProgram::LetCompilerGo();
}

}  // namespace engine
