#pragma once

#include "engine/scene/component.h"

namespace Ludra::WorkControl {

/// Runs chains of steps.
class StepWorkingClass : public engine::Component {
 public:
  static inline engine::Ref<StepWorkingClass> instance;

  float timeScale = 1;
};

}  // namespace Ludra::WorkControl
