#pragma once

#include "engine/scene/component.h"

namespace engine {
class ClipPlayer;
class Text;
}  // namespace engine

class PlayerInfo;

/// Counts head shots, and shows their number for a while after each.
class HeadShotCtrl : public engine::Component {
 public:
  void OnHeadShot(PlayerInfo& CurPlayer);

 private:
  ENGINE_COMPONENT(HeadShotCtrl, headShotCount, mAni, point, timer);

  void Verify() override;
  engine::Routine Appear();
  engine::Routine HideLater();
  void Stamp();

  engine::Ref<engine::Text> headShotCount;
  engine::Ref<engine::ClipPlayer> mAni;
  /// The whole label.
  engine::Ref<engine::SceneObject> point;
  float timer = 5;

  int count = 0;
  engine::RoutineHandle hiding;
};
