/*
 * Plays two copies of a template effect, the left at once and its mirror image a second later, and
 * keeps both so that Clear can remove them. Without a template Play does nothing.
 */
#include "game/modes/practice/settle_fx.h"

#include "engine/render/effects/particles.h"
#include "game/core/game.h"

void SettleFx::Play(engine::Component& owner) {
  constexpr float kSecondSideDelay = 1;
  if (!goFx) return;
  // Playing again replaces the earlier pair instead of adding to it.
  Clear();
  go_fx_left = goFx->Instantiate(goFx->Parent());
  go_fx_right = goFx->Instantiate(goFx->Parent());
  // Drawn where the template stands among its siblings, which may keep the paper behind the panel's words.
  go_fx_left->SetSiblingIndex(goFx->SiblingIndex() + 1);
  go_fx_right->SetSiblingIndex(goFx->SiblingIndex() + 1);
  // Mirrored across the owner's middle.
  const engine::Vec3 at = go_fx_left->LocalPosition(), turn = go_fx_left->LocalEuler();
  // A copy at x 200 turned by 30 about y gets a partner at x -200 turned by -30.
  go_fx_right->SetLocalPosition({-at.x, at.y, at.z});
  go_fx_right->SetLocalEuler({turn.x, -turn.y, turn.z});
  for (const auto& copy : {go_fx_left, go_fx_right}) copy->SetActive(false);
  go_fx_left->SetActive(true);
  engine::Particles::PlayAll(*go_fx_left);
  // The right copy may be destroyed during the delay, so the call keeps its own reference and
  // tests it first.
  corvane::Game::DelayedCall(
      &owner,
      [right = go_fx_right] {
        if (!right) return;
        right->SetActive(true);
        engine::Particles::PlayAll(*right);
      },
      kSecondSideDelay);
}

void SettleFx::Clear() {
  if (go_fx_left) go_fx_left->Destroy();
  if (go_fx_right) go_fx_right->Destroy();
}
