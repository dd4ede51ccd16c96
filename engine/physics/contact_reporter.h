#pragma once

#include <map>

#include "engine/physics/physics.h"

class btDispatcher;

namespace engine {

class Simulation;

/// Finds which colliders began or ceased to touch in a step, and tells their handlers.
class ContactReporter {
 public:
  void Report(Simulation& simulation, btDispatcher& dispatcher);

 private:
  /// A contact as its first collider sees it, and that collider's body.
  struct Pair {
    Contact contact;
    Ref<RigidBody> ownBody;
  };
  /// By the ids of the two colliders, lower first, so that events come in the same order in every run.
  using Pairs = std::map<std::pair<int, int>, Pair>;

  static Pairs FindContacts(btDispatcher& dispatcher);
  static Pairs FindOverlaps(Simulation& simulation);

  Pairs contacts, overlaps;
};

}  // namespace engine
