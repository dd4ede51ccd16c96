/*
 * Sets the wording for the given reason and plays the one clip that presents it.
 */
#include "game/ui/popups/ui_tips.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/registration.h"
#include "engine/widget/text.h"
#include "game/ui/kit/language_label.h"

namespace {

constexpr std::string_view kClip = "TipsAnimation";
constexpr float kClipSpeed = 0.3f;

}  // namespace

ENGINE_REGISTER(UITips);

void UITips::Verify() { mAnimation->Require({kClip}); }

void UITips::PlayAnimation(TipType type) {
  if (mAnimation->IsPlaying(kClip)) return;
  tipWords->text = type == TipType::NoAds ? Translated("PLEASE TRY AGAIN LATER") : Translated("NO ENOUGH COINS");
  // At 0.3 the clip lasts over three times its normal length, and further tips are dropped for all
  // of that time.
  mAnimation->PlaybackOf(kClip).speed = kClipSpeed;
  mAnimation->Play(kClip);
}
