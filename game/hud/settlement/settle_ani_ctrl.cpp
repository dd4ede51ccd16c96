/*
 * Plays the medals and then the bullets as one chain of tweens over points placed in the scene.
 * Copper, silver and gold meet at point 9, copper alone goes on to point 12, and BulletAni then
 * calls itself until its count runs out. The four paths are built once from the points' positions
 * and reused.
 */
#include "game/hud/settlement/settle_ani_ctrl.h"

#include <stdexcept>

#include "engine/scene/registration.h"
#include "engine/tween/tween.h"
#include "game/core/sound/sound_manager.h"

using engine::Tween;
using Facing = engine::Tween::Facing;
using Qel::Data::ShootPhase;

ENGINE_REGISTER(SettleAniCtrl);

void SettleAniCtrl::Verify() {
  // PathThrough indexes `pos` unchecked, up to 12, so a shorter list has to fail here.
  if (pos.size() < kPoints) throw std::runtime_error("SettleAniCtrl needs 13 path points");
}

engine::CurvePath SettleAniCtrl::PathThrough(int a, int b, int c, int d) const {
  return engine::CurvePath({pos[a]->Position(), pos[b]->Position(), pos[c]->Position(), pos[d]->Position()});
}

void SettleAniCtrl::OnFirstFrame() {
  tweenPathCopper = PathThrough(2, 3, 4, 9);
  tweenPathSliver = PathThrough(5, 6, 7, 9);
  mainPathStar = PathThrough(9, 10, 11, 12);
  mainPathBullet = PathThrough(0, 1, 7, 12);
}

void SettleAniCtrl::PlayStarAni(const Qel::Data::PlayerShootParam& param, int count, engine::Action<>,
                                engine::Action<> done) {
  // PlayStarAni may be called before the first frame, when the paths are still empty.
  if (mainPathStar.Length() == 0) OnFirstFrame();
  go_Gold->SetActive(param.phase == ShootPhase::Gold);
  go_Sliver->SetActive(param.phase == ShootPhase::Gold || param.phase == ShootPhase::Silver);
  go_Copper->SetActive(param.phase >= ShootPhase::Copper && param.phase <= ShootPhase::Gold);
  for (const auto& medal : {go_Copper, go_Sliver, go_Gold}) Tween::Scale(medal, 1, aniTime);
  Tween::MoveAlong(go_Copper, tweenPathCopper, aniTime, Facing::AheadFlat);
  Tween::MoveAlong(go_Sliver, tweenPathSliver, aniTime, Facing::AheadFlat);
  // The rest of the chain hangs on the gold medal's move, so that move is started even when the
  // phase leaves the medal hidden.
  Tween::Move(go_Gold, pos[9]->Position(), aniTime).Then(this, [this, count, done] {
    go_Gold->SetActive(false);
    go_Sliver->SetActive(false);
    Qel::Sound::SoundManager::Instance().Play("SE_SCORE_SHOW");
    Tween::MoveAlong(go_Copper, mainPathStar, aniTime, Facing::AheadFlat).Then(this, [this, count, done] {
      BulletAni(count, done);
    });
  });
}

void SettleAniCtrl::BulletAni(int count, engine::Action<> callBack) {
  constexpr float kFlightSeconds = 0.3f, kNextFlight = 0.15f;
  // Zero or a negative count runs `callBack` at once. With 3, flights start at 0, 0.15 and 0.3
  // seconds and `callBack` runs at 0.45, while the last flight still has 0.15 to go.
  if (count <= 0) {
    if (callBack) callBack();
    return;
  }
  bullet->SetLocalScale(1);
  bullet->SetActive(true);
  Tween::MoveAlong(bullet, mainPathBullet, kFlightSeconds, Facing::AheadFlat);
  Qel::Sound::SoundManager::Instance().Play("SE_SCORE_SHOW");
  Tween::Delay(this, kNextFlight, [this, count, callBack] { BulletAni(count - 1, callBack); }).On(&Object());
}
