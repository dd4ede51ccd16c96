/*
 * Routes a requested state to the virtual method that a behaviour overrides, handing on only the
 * arguments which that method takes. `wait` has no method, so it gives 0 seconds.
 */
#include "game/targets/model/animation_player.h"

#include "engine/scene/registration.h"

ENGINE_REGISTER(AnimationPlayer);

float AnimationPlayer::PlayAnimation(TargetObjAniState state, engine::Vec2 direction, Result sr, Shot data, int life) {
  switch (state) {
    case TargetObjAniState::idle: return idle();
    case TargetObjAniState::reaction: return reaction();
    case TargetObjAniState::hit: return hit(sr, data, life, direction);
    case TargetObjAniState::death: return death(sr, data);
    case TargetObjAniState::move: return move();
    case TargetObjAniState::attack: return attack();
    case TargetObjAniState::wait: break;
  }
  return 0;
}
