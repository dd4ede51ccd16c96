/*
 * Releases copies of one icon, one after another, towards a shared target. Each release takes a
 * pooled icon, places it under the control's own root and starts its curve animation, then arms
 * the one timer again for the next index. The chain therefore runs through that timer and ends
 * itself after the last icon.
 */
#include "game/lobby/flights/money_flight_control.h"

#include "engine/base/random.h"
#include "engine/widget/canvas.h"
#include "engine/widget/image.h"
#include "game/lobby/flights/curve_animations.h"
#include "game/ui/pools/object_pool.h"

using engine::Random;
using engine::Vec3;

namespace {

/// Later icons start further down.
Vec3 StartOf(int index, int count) {
  constexpr int kHalfWidth = 50;
  constexpr float kDepth = 30;
  // The first icon starts at the origin, and this return also keeps a count of 0 away from the
  // division below.
  if (index == 0) return {};
  const int x = Random::Range(-kHalfWidth, kHalfWidth);
  // Of 10 icons, the one with index 5 starts at most 30 * 5 / 10 = 15 below the origin.
  return {x, Random::Range(-kDepth * static_cast<float>(index) / static_cast<float>(count), 0.0f), 0};
}

}  // namespace

MoneyFlightControl::MoneyFlightControl(engine::Ref<engine::SceneObject> parent, engine::Asset<engine::Sprite> icon,
                                       Vec3 startAnchoredPos, Vec3 endWorldPos)
    : root(engine::SceneObject::Create("MoneyFlightControl", parent)),
      s_icon(std::move(icon)),
      s_endWorldPos(endWorldPos) {
  constexpr int kSortingOrder = 50;
  root->SetLayer(parent->Layer());
  engine::RectTransform::Of(*root).SetAnchoredPosition(startAnchoredPos);
  root->Add<engine::Canvas>()->sortingOrder = kSortingOrder;
}

void MoneyFlightControl::Destroy() {
  if (root) root->Destroy();
}

void MoneyFlightControl::DelayCreat(int index, int maxNumber) {
  constexpr float kSecondsApart = 0.1f, kTimerInterval = 0.001f;
  const auto release = [=, this] {
    Creat(StartOf(index, maxNumber));
    if (index + 1 < maxNumber) DelayCreat(index + 1, maxNumber);
  };
  s_callBackCountDown.Start(*root, kSecondsApart, kTimerInterval, {this, release});
}

void MoneyFlightControl::Creat(Vec3 localPos) {
  const auto icon = Ludra::ObjectPool::Ensure().Pop(Ludra::PrefabTag::Money);
  icon->Get<engine::Image>()->sprite = s_icon;
  icon->SetParent(root, engine::Keep::LocalPose);
  // A pooled icon may still have the pose of its last flight.
  icon->ResetLocalPose();
  icon->SetLocalPosition(localPos);
  const auto motion = icon->Get<CurveAnimation>();
  motion->targetPos = s_endWorldPos;
  motion->InitData({this, [this] { itemOverCallback(); }});
}
