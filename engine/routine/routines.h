#pragma once

#include "engine/routine/routine.h"

namespace engine {

class Component;

/// Steps the routines that components host. Game code goes through `Component::Start`.
class Routines {
 public:
  static RoutineHandle Start(Component& host, Routine routine);
  static void Run(Wait::Moment moment);
  static int Count();
};

}  // namespace engine
