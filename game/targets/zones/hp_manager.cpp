/*
 * Draws an animal's life bar and keeps it in step with the animal's life. HpManager turns the life
 * left into a ratio of the life read in Init; one MeshItem jumps to that ratio while another
 * slides after it, so a loss stays visible for a moment. Init has to run first, since it fills the
 * bars and stores the full life. OnAttacked then reveals the bar at the first hit, and death hides
 * it.
 */
#include "game/targets/zones/hp_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "game/targets/animals/normal_behavior.h"
#include "game/targets/model/target_object.h"

namespace corvane::UI {

ENGINE_REGISTER(MeshItem);
ENGINE_REGISTER(HpManager);

void MeshItem::CreateBar(float size_x, float size_y, int row) {
  vertexX = rightEdge = size_x;
  vertexY = size_y;
  barIndex = row;
  barLength = 2 * size_x;
}

void MeshItem::StartLerping(float ratio) {
  // A hit during a slide starts the new one from wherever the edge stands, so the edge does not
  // jump.
  fromValue = rightEdge;
  // With vertexX 1 and a ratio of 0.25 the edge goes to 2 * 0.25 - 1 = -0.5.
  toValue = EdgeAt(ratio);
  _timeStartedLerping = engine::Time::Now();
  _isLerping = true;
}

void MeshItem::OnFixedStep() {
  if (_isLerping) OnValueChange();
}

void MeshItem::OnValueChange() {
  const float progress = engine::Clamp01(2 * (engine::Time::Now() - _timeStartedLerping) / timeTakenDuringLerp);
  rightEdge = std::lerp(fromValue, toValue, progress);
  _isLerping = progress < 1;
}

std::optional<engine::Bounds> MeshItem::LocalBounds() const {
  return engine::Bounds{{-vertexX, -vertexY, 0}, {vertexX, vertexY, 0}};
}

void MeshItem::Draw(engine::Painter& painter) {
  constexpr float kRowHeight = 0.25f, kUsedWidth = 0.5f;
  const float low = static_cast<float>(barIndex) * kRowHeight, high = low + kRowHeight;
  quad.Clear();
  quad.SetStyle({.texture = material ? material->GetTexture() : nullptr});
  // The left half of the texture is squeezed into what remains of the bar, not cut off, since u
  // reaches 0.5 at the moving edge.
  quad.AddQuad({{-vertexX, -vertexY, 0}, {0, low}, tint}, {{-vertexX, vertexY, 0}, {0, high}, tint},
               {{rightEdge, vertexY, 0}, {kUsedWidth, high}, tint},
               {{rightEdge, -vertexY, 0}, {kUsedWidth, low}, tint});
  painter.Draw(quad, Object().LocalToWorld());
}

HpManager::HSVColor HpManager::HSVColor::Lerp(HSVColor a, HSVColor b, float t) {
  t = engine::Clamp01(t);
  return {std::lerp(a.h, b.h, t), std::lerp(a.s, b.s, t), std::lerp(a.v, b.v, t), std::lerp(a.a, b.a, t)};
}

HpManager::HSVColor HpManager::HSVColor::RGBToHSV(engine::Color color) {
  const float value = std::max({color.r, color.g, color.b});
  const float spread = value - std::min({color.r, color.g, color.b});
  // Grey has no hue, and a spread of 0 would be a divisor below.
  if (spread == 0) return {0, 0, value, color.a};
  const float sixths = value == color.r   ? (color.g - color.b) / spread
                       : value == color.g ? (color.b - color.r) / spread + 2
                                          : (color.r - color.g) / spread + 4;
  // Hues just short of red come out negative: {1, 0, 0.5} gives -0.5 sixths, which fract wraps to
  // about 0.917.
  return {glm::fract(sixths / 6), spread / value, value, color.a};
}

void HpManager::Init(engine::Ref<TargetObject> targetObject, engine::Vec3 viewer) {
  originalLife = targetObject->Life();
  lookPoint = viewer;
  for (const auto& bar : {hpTop, hpMiddle, hpbottom}) bar->Init();
  SetColour(1);
  Object().SetActive(false);
  const auto animal = targetObject->normalBehavior;
  Object().SetParent(animal ? animal->hpRoot : nullptr, engine::Keep::LocalPose);
}

void HpManager::OnAttacked(int life) {
  if (!std::exchange(isAttacked, true)) Object().SetActive(true);
  if (life <= 0) Object().SetActive(false);
  if (life <= 0 || isDie) return;
  const float ratio = static_cast<float>(life) / static_cast<float>(originalLife);
  hpTop->SetBarRate(ratio);
  hpMiddle->StartLerping(ratio);
  SetColour(ratio);
}

void HpManager::SetColour(float ratio) {
  constexpr float kLowLife = 0.4f, kTrailAlpha = 150 / 255.0f;
  hpTop->tint = hpMiddle->tint = ratio > kLowLife ? fullBloodColor : residualBloodColor;
  // Has to follow the shared assignment above, which overwrites the alpha.
  hpMiddle->tint.a = kTrailAlpha;
}

void HpManager::OnDie() {
  isDie = isAttacked = true;
  Object().SetActive(false);
}

void HpManager::SwitchAttackHp(engine::Ref<engine::SceneObject> parent) {
  engine::SceneObject& bar = Object();
  const engine::Vec3 size = bar.WorldScale();
  bar.SetParent(parent, engine::Keep::LocalPose);
  bar.SetLocalPosition(engine::Vec3(0));
  // Under a parent that doubles its size, a bar of world size 1 and local scale 1 gets 1 * 1 / 2 =
  // 0.5. The old size must be read before the move.
  bar.SetLocalScale(size * bar.LocalScale() / bar.WorldScale());
}

void HpManager::OnFrame() {
  Object().LookAt(lookPoint);
  Object().Rotate({0, 180, 0});
}

}  // namespace corvane::UI
