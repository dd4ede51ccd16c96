/*
 * Spawns the life bars, blast warnings and damage texts of targets. The functions that make them
 * are static and work without a LifebarManager in the scene; if one exists, `current` supplies the
 * damage text's template and distance limits. That template loads over several frames from the
 * first frame on, and a kill before it is ready shows no text. Damage texts come from a pool and
 * share one holder object with the warnings.
 */
#include "game/targets/zones/lifebar_manager.h"

#include <algorithm>

#include "engine/asset/resources.h"
#include "engine/scene/registration.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/battle/shooter/shooter.h"
#include "game/battle/view/shoot_view.h"
#include "game/core/loading/object_pools.h"
#include "game/hud/feedback/float_damage_text.h"
#include "game/modes/practice/blasting_prompt_ctrl.h"
#include "game/modes/practice/practice_heamal_strans.h"
#include "game/targets/model/target_object.h"

ENGINE_REGISTER(LifebarManager);

namespace {

constexpr float kNearest = 30, kFarthest = 70;

}  // namespace

float LifebarManager::TextScaleAt(float distance, float minlimitDistance, float maxlimitDistance) {
  constexpr float kFar = 1.2f, kNear = 0.3f, kLeast = 0.4f, kMost = 0.8f;
  if (distance >= maxlimitDistance) return kFar;
  // With limits of 30 and 70, a distance of 35 gives 0.5, while 60 gives 0.857 and is cut to 0.8.
  // The scale therefore jumps at both limits, from 0.3 to about 0.43 and from 0.8 to 1.2.
  return distance < minlimitDistance ? kNear : std::clamp(distance / maxlimitDistance, kLeast, kMost);
}

engine::Routine LifebarManager::LoadTextPrefab() {
  const engine::ResourceRequest request = engine::Resources::LoadAcrossFrames(std::string(kTextTemplate));
  while (!request.IsDone()) co_await engine::NextFrame();
  textPrefab = request.Result().As<engine::ObjectTemplate>();  // Empty for anything else.
}

void LifebarManager::CreatFloatText(AnimationPlayer::Result sr, AnimationPlayer::Shot data,
                                    engine::Ref<TargetObject> targetObj) {
  const auto original =
      current ? current->textPrefab : engine::Resources::Load<engine::ObjectTemplate>(FloatDamageText::kTemplate);
  if (!original) return;  // Still loading.
  const auto text = corvane::ObjectPools::GetObject(original);
  text->SetParent(Holder(), engine::Keep::LocalPose);
  const engine::Vec3 player = targetObj->mediator()->view->shooter->GetPlayerTargetPos();
  const float distance = glm::distance(player, targetObj->getWorldPos());
  // Set for each text, since a pooled object may still have the scale of its last use.
  text->SetLocalScale(current ? TextScaleAt(distance, current->minlimitDistance, current->maxlimitDistance)
                              : TextScaleAt(distance, kNearest, kFarthest));
  text->Get<FloatDamageText>()->Init(*sr, *data, *targetObj);
}

engine::Ref<engine::SceneObject> LifebarManager::Holder() {
  static engine::Ref<engine::SceneObject> mTrans;
  // Made on first use, and again whenever the reference has become empty.
  if (!mTrans) mTrans = engine::SceneObject::Create("DamageTextTrans");
  return mTrans;
}

engine::Ref<PracticeHeamalStrans> LifebarManager::CreatEnemyLifebar(engine::Ref<TargetObject> targetObj) {
  const auto bar = engine::Spawn(kEnemyLifebar)->Get<PracticeHeamalStrans>();
  if (!bar) return nullptr;
  // Hidden before Init ties it to the target, so that it starts out unseen.
  bar->HideBar();
  bar->Init(targetObj);
  return bar;
}

engine::Ref<BlastingPromptCtrl> LifebarManager::CreatBlastTip(engine::Ref<TargetObject> targetObj) {
  const auto prompt = engine::Spawn(kBlastTip, Holder());
  prompt->ResetLocalPose();
  const auto ctrl = prompt->Get<BlastingPromptCtrl>();
  ctrl->HideUntilShown();
  ctrl->OnInit(targetObj);
  return ctrl;
}
