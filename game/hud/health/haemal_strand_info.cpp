/*
 * Runs the bar of a target that takes several hits. OnInit sizes and hides it; OnBeingHit shows it
 * and drains one segment, and draining the last one breaks the shield and hides the bar again.
 */
#include "game/hud/health/haemal_strand_info.h"

#include "engine/animation/clip_player.h"
#include "engine/render/effects/particles.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/tween/tween.h"
#include "engine/widget/image.h"

using engine::Tween;

ENGINE_REGISTER(HaemalStrandInfo);

void HaemalStrandInfo::OnInit(int life) {
  // The final hit has no segment: a life of 4 gives 3, and a life of 0 gives none.
  OnInitHaemalStrand(std::clamp(life - 1, 0, static_cast<int>(mTrans.size())));
  Object().SetActive(false);
}

void HaemalStrandInfo::OnInitHaemalStrand(int count) {
  for (int i = 0; i < count; ++i) mTrans[i]->SetActive(true);
  // Adds to the present width, 48 for 3 segments at the default spacing, so a second call would
  // widen the bar further.
  mContentBG->SetWidth(mContentBG->Width() + spacing * static_cast<float>(count));
}

void HaemalStrandInfo::OnBeingHit(int mCurrHp) {
  constexpr std::string_view kClip = "HaemalStrandAni";
  constexpr float kClipSpeed = 0.18f, kDrainDelay = 0.5f, kDrainSeconds = 0.2f;
  if (mCurrHp <= 0) return;
  Object().SetActive(true);
  ani->PlaybackOf(kClip).speed = kClipSpeed;
  ani->Restart(kClip);
  if (mCurrHp > static_cast<int>(mTrans.size())) return;
  // Segments empty from the end: the hit that leaves 3 lives drains index 2, and the one that
  // leaves 1 drains index 0.
  const auto fill = mTrans[mCurrHp - 1]->ChildAt(0)->Get<engine::Image>();
  const Tween drain =
      Tween::Value(this, fill->fillAmount, 0, kDrainSeconds, [fill](float amount) { fill->fillAmount = amount; });
  drain.After(kDrainDelay).On(&Object());
  if (mCurrHp == 1) drain.Then(this, [this] { BreakShield(); });
}

void HaemalStrandInfo::BreakShield() {
  constexpr float kHideDelay = 0.5f;
  const auto burst = goFX->Instantiate();
  burst->SetPosition(shield->Position());
  burst->Destroy(engine::Particles::PlayAll(*burst));
  Tween::Delay(this, kHideDelay, [this] { Object().SetActive(false); }).On(&Object());
}
