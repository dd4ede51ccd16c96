/*
 * Holds small components for objects in a scene. The shadow measures the ground in Initialize and
 * then follows its object at that height in each late frame, while the shader component does its
 * work once, on its first frame.
 */
#include "game/hud/widgets/scene_components.h"

#include "engine/animation/clip_player.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"

ENGINE_REGISTER(ShadowPlane);
ENGINE_REGISTER(RefreshShader);
ENGINE_REGISTER(MirrorReflection);

namespace {

constexpr float kShadowLift = 0.01f, kFollowLift = 0.02f;

}  // namespace

void ShadowPlane::Initialize() {
  constexpr float kAbove = 100, kAhead = 4, kReach = 10000;
  const engine::Vec3 start = Object().Position() + engine::kUp * kAbove + engine::kForward * kAhead;
  m_rayhit = engine::Physics::Raycast({start, -engine::kUp}, kReach);
  if (!m_rayhit) return;
  if (!m_obShadow) m_obShadow = engine::Spawn(kShadowPath);
  const auto animated = Object().GetInChildren<engine::ClipPlayer>();
  m_obTransform =
      animated ? engine::Ref<engine::SceneObject>(&animated->Object()) : engine::Ref<engine::SceneObject>(&Object());
  m_obShadow->SetParent(m_obTransform);
  m_obShadow->SetPosition(m_rayhit->point + engine::kUp * kShadowLift);
  m_obShadow->SetName("ShadowPlane");
}

void ShadowPlane::OnLateFrame() {
  if (!m_obShadow || !m_obTransform || !m_rayhit) return;
  const engine::Vec3 followed = m_obTransform->Position();
  // Only x and z follow, so a jump does not lift the shadow: with ground at 3 it stays at 3.02.
  m_obShadow->SetPosition({followed.x, m_rayhit->point.y + kFollowLift, followed.z});
  // The shadow is a child of the followed object and would otherwise turn and tilt with it.
  m_obShadow->SetRotation(engine::Quat(1, 0, 0, 0));
}

void RefreshShader::OnFirstFrame() {
  const auto renderer = Get<engine::Renderer>();
  if (!renderer) return;
  // The material is shared, so the change reaches other renderers that use it.
  if (const auto material = renderer->SharedMaterial()) material->SetShader(material->ShaderName());
}
