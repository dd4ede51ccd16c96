/*
 * Shows a warning above a target after a short delay, then keeps it there each frame until
 * OnExplode destroys it. isEnter holds back the following until the warning is visible.
 */
#include "game/modes/practice/blasting_prompt_ctrl.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/registration.h"
#include "game/core/game.h"
#include "game/targets/model/target_object.h"

ENGINE_REGISTER(BlastingPromptCtrl, OnPlayTipAni, OnExplode);

void BlastingPromptCtrl::OnInit(engine::Ref<TargetObject> targetObj) {
  constexpr float kShowDelay = 0.5f;
  // Without a target the warning still appears, but stays where it was placed.
  blastTrans = targetObj ? targetObj->m_objShape : nullptr;
  corvane::Game::DelayedCall(
      this,
      [this] {
        if (!goRoot) return;
        isEnter = true;
        goRoot->SetActive(true);
        OnPlayTipAni();
      },
      kShowDelay);
}

void BlastingPromptCtrl::OnPlayTipAni() {
  // Play's result serves as the delay, so the cycle clip follows the enter clip.
  const float enter = mAni->Play("BlastingPromptEnterAni");
  corvane::Game::DelayedCall(
      this,
      [this] {
        if (mAni) mAni->Play("BlastingPromptCycleAni");
      },
      enter);
}

void BlastingPromptCtrl::OnFrame() {
  constexpr engine::Vec3 kAbove{0, 0.5f, 0};
  if (isEnter && blastTrans) Object().SetPosition(blastTrans->Position() + kAbove);
}

void BlastingPromptCtrl::OnExplode() {
  isEnter = false;
  Object().Destroy();
}
