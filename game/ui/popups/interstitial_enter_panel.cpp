/*
 * Shows a notice for the length of its clip, then runs the caller's callback and hides the notice.
 */
#include "game/ui/popups/interstitial_enter_panel.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/registration.h"
#include "engine/widget/text.h"
#include "game/core/game.h"
#include "game/ui/kit/language_label.h"

namespace {

constexpr std::string_view kClip = "InterstitialAdAni";

}  // namespace

ENGINE_REGISTER(InterstitialEnterPanel);

void InterstitialEnterPanel::Verify() { mAnimation->Require({kClip}); }

void InterstitialEnterPanel::OnInterstitialEnter(engine::Action<> callBack) {
  tipWords->text = Translated("Viewing advertisement，you can skip it 5 seconds later");
  node->SetActive(true);
  const auto leave = [this, callBack] {
    callBack();
    // Tested only after the callback, which may have destroyed the node, for instance by changing
    // the scene.
    if (node) node->SetActive(false);
  };
  corvane::Game::DelayedCall(this, leave, mAnimation->Length(kClip));
}
