#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Image;
}  // namespace engine

class ShootView;

/// A ring of points that fills while a rifle is raised, on the first levels of the guided version.
class UIProgressTip : public engine::Component {
 public:
  bool Open() const;
  void OnPrepareShoot(float length);
  void OnCancelPrepare();
  void OnReset();

 private:
  ENGINE_COMPONENT(UIProgressTip, parentTrans, goPoint);

  static constexpr int maxCount = 12;

  void OnCreate() override;
  void OnFrame() override;
  void PlayRotateAni(float progress, bool isCancel);

  engine::Ref<engine::SceneObject> parentTrans, goPoint;
  engine::Ref<ShootView> view;
  std::vector<engine::Ref<engine::Image>> pointList;
  bool startTiming = false;
  float timer = 0, length = 0, progress = 0;
  /// The highest cleared level.
  int maxValue = 0;
};
