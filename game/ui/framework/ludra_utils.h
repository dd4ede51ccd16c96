#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

class MoneyFlightControl;
class SafeCallBackCountDown;

namespace engine {
class Camera;
class Sprite;
}  // namespace engine

namespace Ludra {

/// A local pose, with its rotation in degrees.
struct TransformData {
  engine::Vec3 localPosition{0};
  engine::Vec3 localRotation{0};
  engine::Vec3 localScale{1};
};

class Utils {
 public:
  using ObjectRef = engine::Ref<engine::SceneObject>;

  /// Gives the scene its UI root and its pool, where it lacks them, and returns the UI's camera.
  static engine::Ref<engine::Camera> CreatUICanvas();

  /// The square of the distance.
  static float GetDistance(engine::Vec3 a, engine::Vec3 b) { return glm::dot(a - b, a - b); }
  /// Whether they are less than `distance` apart.
  static bool CheckDistance(engine::Vec3 a, engine::Vec3 b, float distance) {
    return GetDistance(a, b) < distance * distance;
  }
  /// The largest magnitude among the axes.
  static float GetMaxMultiple(engine::Vec3 v);

  static TransformData WriteTransformData(const ObjectRef& transform);
  static void ReadTransformData(const ObjectRef& transform, const TransformData& data);
  /// The anchored position that a centred child of `root` needs to lie on `target`.
  static engine::Vec3 GetTargetanchoredPosition(const ObjectRef& target, const ObjectRef& root);

  /// Seconds as "01:01:01".
  static std::string TimeFormat(int timeLength);
  static std::string KeepTwoDecimalPlaces(float value, bool isFloor);

  /// The field of view after zooming in by a factor, and the factor between two fields of view.
  static float GetNewFovBy(float fov, float proportion);
  static float GetProportionByFov(float fov1, float fov2);
  /// A value that grows with each level, by a share of itself or by a fixed amount.
  static float CalculationValueByFormula(float baseValue, bool isProportion, float increaseValue, int level);
  /// Empty when no field has that scene.
  static std::string GetBGMusicNameBySceneName(std::string_view sceneName);

  /// A later call, to a tenth of a second, that is dropped when the object is hidden or destroyed.
  static std::shared_ptr<SafeCallBackCountDown> Delayed(engine::Action<> callback, float delayedTime,
                                                        ObjectRef executionObject);
  /// Flies icons to a place, and tells of each arrival whether it is the last.
  static std::shared_ptr<MoneyFlightControl> CreatMoneyFlyBase(engine::Asset<engine::Sprite> icon,
                                                               engine::Vec3 startAnchoredPosition,
                                                               engine::Vec3 endWorldPos, int count,
                                                               engine::Action<bool> itemOverCallback, ObjectRef parent);
};

}  // namespace Ludra
