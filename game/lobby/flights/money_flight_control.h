#pragma once

#include "engine/asset/resource.h"
#include "engine/scene/component.h"
#include "game/lobby/sequence/one_timer.h"

namespace engine {
class Sprite;
}

/// A stream of icons that fly over the lobby to one place. Its timer and its icons keep it alive.
class MoneyFlightControl : public engine::Tracked {
 public:
  MoneyFlightControl(engine::Ref<engine::SceneObject> parent, engine::Asset<engine::Sprite> icon,
                     engine::Vec3 startAnchoredPos, engine::Vec3 endWorldPos);

  /// Lets that many icons go, one after the other, and at least one.
  void Release(int creatNumber) { DelayCreat(0, creatNumber); }
  /// Also ends the icons that have not landed.
  void Destroy();

  /// Runs for each icon that lands.
  engine::Action<> itemOverCallback;

 private:
  void DelayCreat(int index, int maxNumber);
  void Creat(engine::Vec3 localPos);

  engine::Ref<engine::SceneObject> root;
  engine::Asset<engine::Sprite> s_icon;
  engine::Vec3 s_endWorldPos;
  OneTimer s_callBackCountDown;
};
