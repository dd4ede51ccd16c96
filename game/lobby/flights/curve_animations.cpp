/*
 * Moves icons and trophies by elapsed time and returns them to the pool when their time is up. The
 * two pooled components need InitData before each use, as they come back with the old time still
 * in them. CurveAnimation moves its own object, while CurveAnimation1 moves only a child, so that
 * its own position remains the start of the flight. CurrencyFlyCtrl keeps no state and just takes
 * one step per call.
 */
#include "game/lobby/flights/curve_animations.h"

#include "engine/animation/clip_player.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "game/ui/pools/object_pool.h"

using engine::Clamp01;
using engine::Time;
using engine::Vec3;

ENGINE_REGISTER(CurveAnimation);
ENGINE_REGISTER(CurveAnimation1, PlayBg, PlayMask);
ENGINE_REGISTER(CurrencyFlyCtrl);

void CurveAnimation::InitData(engine::Action<> overCallback) {
  m_passedTime = 0;
  s_overCallback = std::move(overCallback);
  // The drop is measured from the current local position, so the icon must be placed before this
  // call.
  m_downPoint = Object().LocalPosition() + oneStagOffset;
}

void CurveAnimation::OnFrame() {
  if (m_passedTime > oneStageTime + twoStageTime) {
    // The icon is pooled and its callback cleared before the callback runs, so the callback may
    // take the same icon out again and give it a new one.
    Ludra::ObjectPool::Ensure().Push(&Object());
    return std::exchange(s_overCallback, nullptr)();
  }
  if (m_passedTime < oneStageTime) {
    // Each frame covers a share of what is left, so the drop slows down and stops short: 60 frames
    // a second over 1 second cover about 63 percent. The flight starts from wherever that ends.
    Object().SetLocalPosition(glm::mix(Object().LocalPosition(), m_downPoint, Clamp01(Time::Delta() / oneStageTime)));
    m_startPosWorld = Object().Position();
  } else {
    const float progress = Clamp01((m_passedTime - oneStageTime) / twoStageTime);
    // Squaring makes the flight speed up: half the time covers a quarter of the way.
    Object().SetPosition(glm::mix(m_startPosWorld, targetPos, progress * progress));
  }
  m_passedTime += Time::Delta();
}

void CurveAnimation1::InitData() {
  Object().SetLocalScale(1);
  m_passedTime = 0;
}

void CurveAnimation1::OnFrame() {
  if (m_passedTime > oneStageTime + twoStageTime + threeStageTime) {
    std::exchange(overCallback, nullptr)();
    return ISDestroy();
  }
  const float now = m_passedTime + Time::Delta();
  // With the default values this is 1 + 0.25 * 0.333 + 1, or about 2.08 seconds.
  const float restEnd = oneStageTime + one_stagTime * (1 - show_progress) + threeStageTime;
  if (now <= one_stagTime) {
    if (!isNullOneStage) Get<engine::ClipPlayer>()->Play("CeshiAnim");
  } else if (now <= restEnd) {
    m_TrophyBg->SetLocalScale(0);
  } else {
    Fly((m_passedTime - oneStageTime - twoStageTime) / threeStageTime);
  }
  m_passedTime = now;
}

void CurveAnimation1::Fly(float progress) {
  constexpr float kWindUpShare = 0.3f;
  s_light->SetActive(false);
  s_Mask->SetActive(false);
  const Vec3 start = Object().Position();
  const float height = threeStageAnimationCurve.Evaluate(progress);
  // A curve value above 1 carries the trophy past its start, away from the target: from y = 0 to
  // 100, a height of 1.25 gives -25.
  root->SetPosition(
      {glm::mix(start.x, threeTargetPos.x, Clamp01(progress)), glm::mix(threeTargetPos.y, start.y, height), start.z});
  // In the first 0.3 of the flight, a height of 1 gives full size and 1.25 gives half. After that
  // the scale grows as the height falls, from 0.9 at 0.625 to 1 at 0.
  root->SetLocalScale(progress <= kWindUpShare ? glm::mix(1.0f, 0.5f, Clamp01((height - 1) * 4))
                                               : glm::mix(1.0f, 0.8f, Clamp01(height / 1.25f)));
}

void CurveAnimation1::ISDestroy() {
  root->SetLocalPosition({});
  root->SetLocalScale(0);
  // The flag lasts for one use, so it must be set again each time the opening is to be skipped.
  isNullOneStage = false;
  Ludra::ObjectPool::Ensure().Push(&Object());
}

Vec3 CurrencyFlyCtrl::PlayFlyAnim(engine::SceneObject& selfPos, const engine::SceneObject& end) {
  constexpr float kSpeed = 1000;
  // A frame of 0.02 seconds moves 20 units, without overshooting the end. Both positions are
  // local, so the two objects need parents with matching space.
  selfPos.SetLocalPosition(engine::MoveTowards(selfPos.LocalPosition(), end.LocalPosition(), kSpeed * Time::Delta()));
  return selfPos.LocalPosition();
}
