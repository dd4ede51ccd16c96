/*
 * Raises the player's head shot count and shows it on a label. A hidden label first plays its
 * entry clip and is then stamped with the new number; a visible one is stamped at once. Each shot
 * restarts the wait before hiding.
 */
#include "game/ui/animation/head_shot_ctrl.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/registration.h"
#include "engine/widget/text.h"
#include "game/battle/records/player_info.h"

ENGINE_REGISTER(HeadShotCtrl);

namespace {

constexpr std::string_view kShowClip = "HeadShotShow";
constexpr std::string_view kCountClip = "HeadShotTextAni";

}  // namespace

void HeadShotCtrl::Verify() { mAni->Require({kShowClip, kCountClip}); }

void HeadShotCtrl::OnHeadShot(PlayerInfo& CurPlayer) {
  // With headShot at 2, the label comes in as x2 and Stamp turns it into x3.
  if (CurPlayer.headShot != 0) headShotCount->text = fmt::format("x{}", CurPlayer.headShot);
  count = ++CurPlayer.headShot;
  hiding.Stop();
  hiding = Start(HideLater());
  if (point->IsActive()) return Stamp();
  Start(Appear());
}

engine::Routine HeadShotCtrl::Appear() {
  point->SetActive(true);
  co_await engine::Seconds(mAni->Play(kShowClip));
  Stamp();
}

engine::Routine HeadShotCtrl::HideLater() {
  co_await engine::Seconds(timer);
  point->SetActive(false);
}

void HeadShotCtrl::Stamp() {
  mAni->Play(kCountClip);
  headShotCount->text = fmt::format("x{}", count);
}
