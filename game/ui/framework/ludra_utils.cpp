/*
 * Holds stateless helpers for the screens: they set up the UI camera, copy transforms, format
 * values, convert fields of view and start timers and flights of items. What lasts beyond a call
 * lives elsewhere, in the UI controller, the object pool, the timer manager or the object returned
 * to the caller.
 */
#include "game/ui/framework/ludra_utils.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/widget/rect_transform.h"
#include "game/core/components/call_back_count_down.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/flights/money_flight_control.h"
#include "game/ui/framework/ui_base_controller.h"
#include "game/ui/pools/object_pool.h"
#include "game/ui/timers/timer_system_manager.h"

namespace Ludra {
namespace {

void CreateUIRoot() {
  const engine::Vec3 kBeneathTheWorld{0, -1000, 0};
  const auto root = engine::SceneObject::Create("UIMainController");
  root->SetPosition(kBeneathTheWorld);
  const auto camera = root->Add<engine::Camera>();
  // Clearing depth alone keeps the picture of the cameras drawn before, so the UI lies over it.
  camera->clear = engine::ClearMode::Depth;
  camera->layers = engine::LayerMask::Of({"UI", "Bow"});
  camera->nearClip = 0.01f;
  camera->farClip = 200;
  camera->depth = 10;
  // CreatUICanvas reads UIBaseController::Instance() right after this and depends on the
  // controller being there.
  root->Add<UIMainController>();
}

float HalfAngleTangent(float fov) { return std::tan(glm::radians(fov / 2)); }

}  // namespace

engine::Ref<engine::Camera> Utils::CreatUICanvas() {
  // Repeated calls are fine, as the root is built only while no controller exists.
  if (!UIBaseController::Instance()) CreateUIRoot();
  ObjectPool::Ensure();
  return UIBaseController::Instance()->Get<engine::Camera>();
}

float Utils::GetMaxMultiple(engine::Vec3 v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

TransformData Utils::WriteTransformData(const ObjectRef& transform) {
  if (!transform) return {};
  return {transform->LocalPosition(), transform->LocalEuler(), transform->LocalScale()};
}

// Unlike WriteTransformData, this needs an existing transform.
void Utils::ReadTransformData(const ObjectRef& transform, const TransformData& data) {
  transform->SetLocalPosition(data.localPosition);
  transform->SetLocalEuler(data.localRotation);
  transform->SetLocalScale(data.localScale);
}

engine::Vec3 Utils::GetTargetanchoredPosition(const ObjectRef& target, const ObjectRef& root) {
  if (!target) return engine::Vec3(0);
  // Subtracting the centre of the root's area makes the result relative to that centre instead of
  // the root's origin. Depth is dropped.
  return {engine::Vec2(root->PointToLocal(target->Position())) - engine::RectTransform::AreaOf(*root).Center(), 0};
}

std::string Utils::TimeFormat(int timeLength) {
  // Hours do not wrap into days: 3725 gives "01:02:05" and 90000 gives "25:00:00".
  return fmt::format("{:02}:{:02}:{:02}", timeLength / 3600, timeLength % 3600 / 60, timeLength % 60);
}

std::string Utils::KeepTwoDecimalPlaces(float value, bool isFloor) {
  const int whole = static_cast<int>(value);
  const float fraction = (value - static_cast<float>(whole)) * 100;
  // Counting in hundredths lets rounding up carry over: 1.999 becomes 100 + 100 and prints as
  // "2.00". It also keeps the sign of -0.5, whose whole part is 0.
  const int hundredths = whole * 100 + static_cast<int>(isFloor ? std::floor(fraction) : std::ceil(fraction));
  return fmt::format("{}{}.{:02}", hundredths < 0 ? "-" : "", std::abs(hundredths) / 100, std::abs(hundredths) % 100);
}

float Utils::GetNewFovBy(float fov, float proportion) {
  // Zoom scales the tangent of the half angle, not the angle: 60 degrees at a proportion of 2
  // gives about 32.2, not 30. GetProportionByFov is the inverse, and the proportion must not be
  // zero.
  return 2 * glm::degrees(std::atan(HalfAngleTangent(fov) / proportion));
}

float Utils::GetProportionByFov(float fov1, float fov2) { return HalfAngleTangent(fov1) / HalfAngleTangent(fov2); }

float Utils::CalculationValueByFormula(float baseValue, bool isProportion, float increaseValue, int level) {
  if (!isProportion) return baseValue + static_cast<float>(level) * increaseValue;
  // Growth compounds: 100 with 0.1 at level 2 gives 121, while the linear branch would give 100.2.
  for (int i = 0; i < level; ++i) baseValue *= 1 + increaseValue;
  return baseValue;
}

std::string Utils::GetBGMusicNameBySceneName(std::string_view sceneName) {
  for (const corvane::FieldShapeDataDefine& row : Tables().FieldShapeData) {
    if (row.ResourceName == sceneName) return row.BGMusic;
  }
  return {};
}

std::shared_ptr<SafeCallBackCountDown> Utils::Delayed(engine::Action<> callback, float delayedTime,
                                                      ObjectRef executionObject) {
  constexpr float kTickSeconds = 0.1f;
  const auto countDown = std::make_shared<SafeCallBackCountDown>(delayedTime, kTickSeconds, std::move(callback));
  // Set before AddTimer, so the manager receives a complete timer.
  countDown->executionObject = std::move(executionObject);
  TimerSystemManager::Instance().AddTimer(TimerGroup::Normal, countDown);
  return countDown;
}

std::shared_ptr<MoneyFlightControl> Utils::CreatMoneyFlyBase(engine::Asset<engine::Sprite> icon,
                                                             engine::Vec3 startAnchoredPosition,
                                                             engine::Vec3 endWorldPos, int count,
                                                             engine::Action<bool> itemOverCallback, ObjectRef parent) {
  const auto flight = std::make_shared<MoneyFlightControl>(parent, std::move(icon), startAnchoredPosition, endWorldPos);
  // The counter lives inside the closure, and the callback gets true only for the last item: with
  // a count of 3 it sees false, false, true. It is set before Release so that no landing goes
  // uncounted.
  flight->itemOverCallback = {nullptr, [=, landed = 0]() mutable { itemOverCallback(++landed == count); }};
  flight->Release(count);
  return flight;
}

}  // namespace Ludra
