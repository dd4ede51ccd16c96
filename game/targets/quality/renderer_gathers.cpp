/*
 * Adjusts materials to the device tier and to the field's light, and animates a few of their
 * values. The Apply methods take the sun from the field and write it to materials through
 * SharedMaterial. The flashing of a target is a small state machine driven by OnFrame, which
 * alternates bursts with pauses. Equipment materials are recognised by name, which also yields the
 * name of the variant to load over the following frames.
 */
#include "game/targets/quality/renderer_gathers.h"

#include <algorithm>
#include <cmath>

#include "engine/asset/resources.h"
#include "engine/base/enum_names.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "game/battle/flow/equip_loaders.h"
#include "game/battle/records/player_info.h"
#include "game/data/state/ui_manager.h"
#include "game/targets/fields/base_field.h"
#include "game/targets/model/target_manager.h"

ENGINE_REGISTER(TargetRendererGather);
ENGINE_REGISTER(TargetRenderSpecGather);
ENGINE_REGISTER(RendererGather);
ENGINE_REGISTER(TransformLightProbPower);

namespace {

constexpr std::string_view kBrightness = "_MainTexInt";

// The fourth component is 0 here, whereas ApplyShadow uses that of the same property for the
// ground height.
void SetSun(engine::Material& material, engine::Color color, engine::Vec3 direction) {
  material.SetColor("_LightColor", color);
  material.SetVector("_LightDir", {direction, 0});
}

// Only the listed members are tried, so the name of any other member gives no result either.
template <class Enum>
std::optional<Enum> MemberNamed(std::string_view name, std::initializer_list<Enum> members) {
  const auto found = std::ranges::find_if(members, [&](Enum member) { return engine::EnumName(member) == name; });
  return found == members.end() ? std::nullopt : std::optional(*found);
}

}  // namespace

void TargetRendererGather::ApplyShadow(Shadow_Feature shadow_type, const IBaseField& field_env, float ground_height,
                                       float customGroundHeight) {
  const bool soft = shadow_type == Shadow_Feature::Soft_Shadow, hard = shadow_type == Shadow_Feature::Hard_Shadow;
  for (const auto& renderer : Renderers) {
    const auto material = renderer->SharedMaterial();
    material->SetShader(soft ? SOFT_SHADOW : hard ? HARD_SHADOW : NO_SHADOW);
    if (soft) material->SetKeyword("_FadeByHeight", true);
    // The shader without shadows needs none of the settings below.
    if (!soft && !hard) continue;
    const bool onField = customGroundHeight == 0;
    material->SetKeyword("_UpperGround", onField);
    // With ground_height 0.1 and a custom height of 0, the fourth component is 0.1 and
    // _UpperGround is on; with a custom height of 2 it is 2 and the keyword is off.
    material->SetVector("_LightDir", {field_env.sunDirection(), onField ? ground_height : customGroundHeight});
    material->SetColor("_ShadowColor", field_env.shadowColor());
  }
}

void TargetRendererGather::ApplySpecular(Material_Feature material_type, const IBaseField& field_env) {
  if (material_type != Material_Feature::PBR && material_type != Material_Feature::MOBILESPEC) return;
  for (const auto& renderer : Renderers) {
    const auto material = renderer->SharedMaterial();
    material->SetKeyword("GRAY_OFF", true);
    material->SetKeyword("METALLIC_ON", enable_gross);
    if (enable_gross) SetSun(*material, field_env.sunColor(), field_env.sunDirection());
  }
}

void TargetRendererGather::OnCreate() {
  // The values are stored in the order of flashRenders, and StepBurst pairs the two by index, so
  // the lists must stay in step.
  for (const auto& renderer : flashRenders) intensityValues.push_back(renderer->OwnMaterial()->GetFloat(kBrightness));
}

bool TargetRendererGather::ShouldFlash() const {
  if (!playFlashAni || flashRenders.empty() || !targetObj || targetObj->IsDead() || !targetObj->mTargetMgr)
    return false;
  const PlayerInfo* player = targetObj->mTargetMgr->CurPlayer();
  return player && player->gameType == GameType::TargetPractice && UIManager::openTargetFlash(player->choosenFieldID);
}

void TargetRendererGather::OnFrame() {
  // A burst or pause that is interrupted here keeps its counters and goes on from the same point
  // later.
  if (!ShouldFlash()) return;
  if (isCooling) {
    curCoolTime += engine::Time::Delta();
    isCooling = curCoolTime < coolTime;
  } else if (loopIndex > loopCount) {
    loopIndex = 1;
    curCoolTime = 0;
    isCooling = true;
  } else {
    StepBurst();
  }
}

// With one flashing renderer and the default six half-cycles, the goals are dim, bright, dim,
// bright, dim and finally the resting value, so that a burst ends near where it began. A resting
// brightness of 2 swings towards 1 and 2.6.
void TargetRendererGather::StepBurst() {
  constexpr float kBright = 1.3f, kDim = 0.5f;
  for (size_t i = 0; i < flashRenders.size(); ++i) {
    const auto material = flashRenders[i]->OwnMaterial();
    const float goal = intensityValues[i] * (loopIndex == loopCount ? 1 : positivePlay ? kBright : kDim);
    if (curFlashTime <= flashTimer) {
      curFlashTime += engine::Time::Delta();
      // Starts from the present brightness, by a share that grows with the time spent in the
      // half-cycle, so the change eases in without a jump.
      material->SetFloat(kBrightness, std::lerp(material->GetFloat(kBrightness), goal, engine::Clamp01(curFlashTime)));
    } else {
      curFlashTime = 0;
      positivePlay = !positivePlay;
      ++loopIndex;
    }
  }
}

void TargetRenderSpecGather::ApplySpecular(const IBaseField& field_env) {
  for (const auto& renderer : Renderers) {
    SetSun(*renderer->SharedMaterial(), field_env.sunColor(), field_env.sunDirection());
  }
}

bool RendererGather::init() {
  using enum EquipType;
  using enum Material_Feature;
  if (!Fit_Renderer) return false;
  const std::string path = Fit_Renderer->SharedMaterial()->path;
  // If the path has no slash, rfind gives npos, and adding 1 wraps it to 0, which keeps the whole
  // path as the name.
  default_mat_name = path.substr(path.rfind('/') + 1);
  const auto parts = engine::Split(default_mat_name, '_');
  const auto equip = MemberNamed(parts.front(), {Arm, Bow, Arrow, Crosshair});
  const auto feature = MemberNamed(parts.back(), {PBR, MOBILESPEC, MOBILEDIFF});
  // Both halves must be known and there must be exactly two, so "Arm_MOBILESPEC" passes and
  // "Arm_Old_PBR" does not. The fields below stay untouched on failure.
  if (parts.size() != 2 || !equip || !feature) {
    engine::LogError("The formular of the name of material is not supported.");
    return false;
  }
  default_equip_type = *equip;
  default_mat_type = cur_mat_type = *feature;
  return true;
}

void RendererGather::ApplyMaterial(Material_Feature material_type) {
  // init reads the material that is on the renderer now, so after a swap the default type is that
  // of the new material.
  if (!init() || material_type == default_mat_type) return;
  cur_mat_type = material_type;
  const std::string name = engine::EnumName(default_equip_type) + "_" + engine::EnumName(material_type);
  Start(LoadVariant(EquipAssetPath(default_equip_type, name), material_type));
}

// The path is taken by value because the routine outlives the call that started it; a reference to
// the caller's temporary string would dangle after the first wait.
engine::Routine RendererGather::LoadVariant(std::string path, Material_Feature material_type) {
  co_await engine::Resources::LoadAcrossFrames(path, engine::Material::kKind);
  const auto material = engine::Resources::Load<engine::Material>(path);
  Fit_Renderer->SetSharedMaterial(material);
  if (!material || material_type != Material_Feature::MOBILESPEC) co_return;
  // The keywords form opposite pairs, so one of each pair is switched off before the other is
  // switched on.
  for (const auto* keyword : {"GRAY_ON", "METALLIC_OFF"}) material->SetKeyword(keyword, false);
  for (const auto* keyword : {"GRAY_OFF", "METALLIC_ON"}) material->SetKeyword(keyword, true);
}

void RendererGather::ApplyMaterial(const IBaseField& field_interface) {
  // Until init has succeeded, cur_mat_type is 0, which matches no feature, so nothing is written.
  if (!Fit_Renderer || cur_mat_type != Material_Feature::MOBILESPEC) return;
  // The vertical part of the direction is flipped: (0.3, -0.8, 0.5) is passed as (0.3, 0.8, 0.5).
  SetSun(*Fit_Renderer->SharedMaterial(), field_interface.sunColor(),
         field_interface.sunDirection() * engine::Vec3(1, -1, 1));
}

void TransformLightProbPower::OnCreate() {
  // Without a renderer mMat stays empty, and OnFrame then does nothing.
  if (const auto renderer = Get<engine::Renderer>()) mMat = renderer->SharedMaterial();
}

void TransformLightProbPower::OnFrame() {
  if (!mMat) return;
  const float step = engine::Time::Delta();
  mLastUpdateTime += step;
  // The fraction restarts each second. With the default blinkTime, t climbs to about 0.5 and falls
  // back, so the value moves between 0.4 and roughly 0.55.
  t = engine::Clamp01(t + (glm::fract(mLastUpdateTime) < blinkTime ? step : -step));
  mMat->SetFloat("_LightProbeInt", std::lerp(from, to, t));
}
