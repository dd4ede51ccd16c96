#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "game/core/not_built.h"

struct EscapePointData;

/// How a ground animal behaves.
class NormalBehavior : public engine::Component {
 public:
  void Alert() { NotBuilt("NormalBehavior::Alert"); }
  void ForceRun() { NotBuilt("NormalBehavior::ForceRun"); }
  virtual void SetWholeSpeed(float speed) { NotBuilt("NormalBehavior::SetWholeSpeed"); }
  virtual void ResetWholeSpeed() { NotBuilt("NormalBehavior::ResetWholeSpeed"); }

  std::shared_ptr<EscapePointData> refreshPoint;
};
