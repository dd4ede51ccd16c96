/*
 * Keeps a monster's life bar above it and turned like the main camera. Init ties it to a target
 * and takes the full life; hits then shorten the front bar at once and the second one through a
 * tween, until OnMonsterDie empties and hides both.
 */
#include "game/modes/practice/practice_heamal_strans.h"

#include "engine/render/camera.h"
#include "engine/scene/registration.h"
#include "engine/widget/image.h"
#include "game/targets/model/target_object.h"
#include "game/targets/monsters/enemy_controller.h"

ENGINE_REGISTER(PracticeHeamalStrans);

void PracticeHeamalStrans::Init(engine::Ref<TargetObject> target) {
  targetObj = target;
  monsterLife = target->Life();
  enemyHp->fillAmount = enemyHpBg->fillAmount = 1;
  isInit = true;
}

float PracticeHeamalStrans::Front() const { return enemyHp->fillAmount; }
float PracticeHeamalStrans::Trailing() const { return enemyHpBg->fillAmount; }

void PracticeHeamalStrans::OnLateFrame() {
  if (!isInit || !targetObj || !targetObj->EnemyCtrl || !targetObj->EnemyCtrl->hpBarPos) return;
  Object().SetPosition(targetObj->EnemyCtrl->hpBarPos->Position());
  // Flat on to the player, so that it reads from any side.
  if (const auto camera = engine::Camera::Main()) Object().SetRotation(camera->Object().Rotation());
}

void PracticeHeamalStrans::OnMonsterAttacked(int life) {
  constexpr float kTrailSeconds = 0.5f;
  // The exchange yields the old flag, so the bar is switched on at the first hit and not again.
  if (!std::exchange(isAttacked, true)) mObj->SetActive(true);
  // A fatal hit is left to OnMonsterDie, and a full life of 0 would divide by zero.
  if (life <= 0 || monsterLife <= 0) return;
  const float share = static_cast<float>(life) / static_cast<float>(monsterLife);
  enemyHp->fillAmount = share;
  trail.Cancel();
  // Starts from the level on display: a hit from 100 to 70 takes the trail from 1 to 0.7, and a
  // further hit goes on from wherever it has got to.
  trail = engine::Tween::Value(this, enemyHpBg->fillAmount, share, kTrailSeconds,
                               [this](float value) { enemyHpBg->fillAmount = value; });
}

void PracticeHeamalStrans::OnMonsterDie() {
  // A tween still running would fill the trailing bar again.
  trail.Cancel();
  enemyHp->fillAmount = enemyHpBg->fillAmount = 0;
  Object().SetActive(false);
}
