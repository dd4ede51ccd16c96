/*
 * Renders the casters' silhouette into a texture and projects it from the same object, which moves
 * along with the target. `addShadowCaster` must supply a target before `trackMoving`, which reads
 * its position. From then on each late frame moves the object, while the extent of the view
 * changes only when `AdjustLightCamera` runs.
 */
#include "game/core/shadows/shadow_projector.h"

#include "engine/render/camera.h"
#include "engine/render/projector.h"
#include "engine/render/renderer.h"
#include "engine/scene/registration.h"
#include "engine/tween/tween.h"
#include "game/core/shadows/shadow_utils.h"

ENGINE_REGISTER(ShadowProjector);

void ShadowProjector::OnFirstFrame() {
  constexpr int kTextureSize = 512;
  constexpr float kDarkness = 0.2f;
  if (_lightCamera) return;
  const engine::LayerMask casters = engine::LayerMask::Of({"ShadowCaster"});

  _lightCamera = Object().Add<engine::Camera>();
  _lightCamera->orthographic = true;
  // The camera sees only the caster layer, and the projector below ignores that same layer, so the
  // shadow does not fall on the casters themselves.
  _lightCamera->layers = casters;
  _lightCamera->clear = engine::ClearMode::Color;
  _lightCamera->background = engine::kClear;
  _lightCamera->target = engine::Texture::RenderTarget(kTextureSize, kTextureSize);
  _lightCamera->replacementMaterial =
      engine::Material::Create(shadowReplaceShader ? shadowReplaceShader->path : "Silhouette");

  engine::Projector& projector = *Get<engine::Projector>();
  projector.material = engine::Material::Create("OrrinEffects/ShadowProjector");
  projector.material->SetFloat("_shadowfactor", kDarkness);
  // Projector and camera share one texture, so what the camera draws is what gets cast.
  projector.material->SetTexture("_ShadowTex", _lightCamera->target);
  projector.ignoredLayers = casters;
}

void ShadowProjector::addShadowCaster(engine::Ref<engine::SceneObject> trans) {
  if (!trans) return;
  // An object without a renderer is still followed, but adds nothing to the fit.
  if (const auto renderer = trans->Get<engine::Renderer>()) CasterTarget.push_back(renderer);
  m_target = trans;
}

void ShadowProjector::trackMoving() {
  constexpr float kFitDelay = 0.5f;
  engine::Tween::Delay(this, kFitDelay, [this] { AdjustLightCamera(); });
  Object().SetActive(true);
  // The target's place is kept in this object's own space, as the offset to hold while following.
  m_localTargetPosition = Object().PointToLocal(m_target->Position());
  m_followTarget = true;
}

void ShadowProjector::OnLateFrame() {
  if (!m_followTarget || !m_target) return;
  // The stored point shows where the target would be had it not moved. If the target is now 3
  // units further along x, this object moves 3 units along x as well.
  Object().Translate(m_target->Position() - Object().PointToWorld(m_localTargetPosition), engine::Space::World);
}

void ShadowProjector::AdjustLightCamera() {
  // The caster may be gone, or may never have been shown, by the time the fit is due.
  if (!_lightCamera) return;
  engine::Bounds box;
  for (const engine::Ref<engine::Renderer>& caster : CasterTarget) {
    if (!caster) continue;
    const engine::Bounds bounds = caster->WorldBounds();
    box.Include(bounds.min);
    box.Include(bounds.max);
  }
  Assets::Script::Utils::ShadowUtils::SetLightCamera({box.min - boundsOffset, box.max + boundsOffset}, *_lightCamera);

  // The projector must cover the same volume as the camera, or the silhouette would be cast at
  // another size than it was drawn.
  engine::Projector& projector = *Get<engine::Projector>();
  projector.aspect = _lightCamera->Aspect();
  projector.orthographicSize = _lightCamera->orthographicSize;
  projector.nearClip = _lightCamera->nearClip;
  projector.farClip = _lightCamera->farClip;
}
