#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "game/core/not_built.h"

class TargetObject;
struct EscapePointData;

/// How a ground animal behaves.
class NormalBehavior : public engine::Component {
 public:
  /// Takes the route, and the weights and speed of the target's row.
  void Bind(TargetObject& target, int routeID) { NotBuilt("NormalBehavior::Bind"); }
  void Show(bool resetPosition) { NotBuilt("NormalBehavior::Show"); }
  void Hide() { NotBuilt("NormalBehavior::Hide"); }
  void Play() { NotBuilt("NormalBehavior::Play"); }
  void Pause() { NotBuilt("NormalBehavior::Pause"); }
  /// How far short of it a following camera stops.
  float GetOffset() const {
    NotBuilt("NormalBehavior::GetOffset");
    return 0;
  }
  void Alert() { NotBuilt("NormalBehavior::Alert"); }
  void ForceRun() { NotBuilt("NormalBehavior::ForceRun"); }
  virtual void SetWholeSpeed(float speed) { NotBuilt("NormalBehavior::SetWholeSpeed"); }
  virtual void ResetWholeSpeed() { NotBuilt("NormalBehavior::ResetWholeSpeed"); }

  std::shared_ptr<EscapePointData> refreshPoint;
  /// Carries the life bar.
  engine::Ref<engine::SceneObject> hpRoot;
};
