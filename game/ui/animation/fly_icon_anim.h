#pragma once

#include <vector>

#include "engine/scene/component.h"

/// One icon of a `FlyIconAnim`. Speeds are units a frame.
struct FlyIconData {
  void Stop() const { data->Destroy(); }

  engine::Ref<engine::SceneObject> data;
  engine::Vec2 end;
  /// Towards `end`.
  float speed = 0;
  /// Along `direction`.
  float ySpeed = 0;
  engine::Vec2 direction;
};

/// Throws out a handful of icons, which then home in on a target.
class FlyIconAnim : public engine::Component {
 public:
  /// Adds to the icons that are still under way.
  void Play();
  void Stop();

  /// Run as each icon arrives, and when the burst is over or stopped.
  engine::Action<> ItemCall, Complete;
  engine::Ref<engine::SceneObject> LocalPosStart, LocalPosEnd;

 private:
  ENGINE_COMPONENT(FlyIconAnim, Rotate, Count, ImgClone, Container, LocalPosStart, LocalPosEnd, SpeedUp, SpeedDown,
                   SpeedMax, CheckMax);

  void OnCreate() override { BaseRotate = Rotate; }
  void OnFrame() override;
  void OnDestroy() override { Stop(); }
  FlyIconData Launch() const;
  /// Says whether the icon has arrived.
  bool Advance(FlyIconData& icon) const;

  /// The heading of the next burst in radians; 0 for any.
  float Rotate = 0;
  float Count = 10;
  engine::Ref<engine::SceneObject> ImgClone, Container;
  float SpeedUp = 1, SpeedDown = 7, SpeedMax = 60;
  /// How near counts as arrived.
  float CheckMax = 40;

  float BaseRotate = 0;
  std::vector<FlyIconData> DataList;
};
