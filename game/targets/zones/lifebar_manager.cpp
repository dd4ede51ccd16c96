#include "game/targets/zones/lifebar_manager.h"

#include <algorithm>

#include "engine/asset/resources.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/battle/shooter/shooter.h"
#include "game/battle/view/shoot_view.h"
#include "game/core/loading/object_pools.h"
#include "game/hud/feedback/float_damage_text.h"
#include "game/modes/practice/blasting_prompt_ctrl.h"
#include "game/modes/practice/practice_heamal_strans.h"
#include "game/targets/model/target_object.h"

namespace {

/// Far texts are larger, so that they can still be read.
float TextScaleAt(float distance) {
  constexpr float minlimitDistance = 30, maxlimitDistance = 70;
  if (distance >= maxlimitDistance) return 1.2f;
  return distance < minlimitDistance ? 0.3f : std::clamp(distance / maxlimitDistance, 0.4f, 0.8f);
}

}  // namespace

void LifebarManager::CreatFloatText(AnimationPlayer::Result sr, AnimationPlayer::Shot data,
                                    engine::Ref<TargetObject> targetObj) {
  const auto original = engine::Resources::Load<engine::ObjectTemplate>(FloatDamageText::kTemplate);
  const auto text = corvane::ObjectPools::GetObject(original);
  const engine::Vec3 player = targetObj->mediator()->view->shooter->GetPlayerTargetPos();
  text->SetLocalScale(TextScaleAt(glm::distance(player, targetObj->getWorldPos())));
  text->Get<FloatDamageText>()->Init(*sr, *data, *targetObj);
}

engine::Ref<engine::SceneObject> LifebarManager::Holder() {
  static engine::Ref<engine::SceneObject> mTrans;
  if (!mTrans) mTrans = engine::SceneObject::Create("DamageTextTrans");
  return mTrans;
}

engine::Ref<PracticeHeamalStrans> LifebarManager::CreatEnemyLifebar(engine::Ref<TargetObject> targetObj) {
  const auto bar = engine::Spawn(kEnemyLifebar)->Get<PracticeHeamalStrans>();
  if (!bar) return nullptr;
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
