#pragma once

#include <cstdint>
#include <memory>

#include "engine/physics/physics.h"

class btDbvt;
class btDispatcher;

namespace engine {

class Simulation;
class Solid;

/// Whether an object has handlers, and whether any of them hears stays.
struct Ears {
  bool any = false, stays = false;
};

/// Finds which colliders began or ceased to touch in a step, and tells their handlers.
///
/// What it found is kept from step to step: the boxes of the colliders stay in a tree that changes only where one
/// left its place, pairs of meeting boxes stay paired until then, and the exact test of two shapes is made again only
/// once one of them moved or changed.
class ContactReporter {
 public:
  ContactReporter();
  ~ContactReporter();

  void Report(Simulation& simulation, btDispatcher& dispatcher);
  /// Drops what is kept about a solid whose collider left the simulation.
  void Forget(Solid& solid);

 private:
  /// Two colliders by their ids, lower first, so that events come in the same order in every run.
  using Ids = uint64_t;

  /// A touching contact as its first collider sees it, and that collider's body.
  struct Touch {
    Ids ids;
    Contact contact;
    Ref<RigidBody> ownBody;
  };
  /// An overlap with a trigger, as every step reads it: told first to the listener that comes first among the
  /// colliders, which has the lower id of the two when `ownLower`. Whether each object has handlers is known for as
  /// long as the hierarchy keeps its structure. Whom it is told to lies apart, in its `party` of `parties`, which stays
  /// in place while the overlap lasts: a step that tells nothing reads none of them, and one that changes the list of
  /// overlaps moves none.
  struct Overlap {
    Ids ids;
    uint64_t heardAt;
    Ears ownEars, ownBodyEars, otherEars, otherBodyEars;
    uint32_t party;
    bool entered, ownLower;
  };
  static_assert(sizeof(Overlap) == 32);
  struct Parties {
    Ref<Collider> own, other;
    Ref<RigidBody> ownBody, otherBody;
  };
  /// Two leaves whose boxes meet, with the outcome of their last exact test and the versions of their shapes then, and
  /// hints: the pair's place among the overlaps of the last step, and where the two were found among this step's
  /// colliders, which is where they are in the next as a rule. The hints are narrow, so that two candidates share a
  /// cache line; a place beyond their range goes unhinted.
  struct Candidate {
    Solid *a, *b;
    uint32_t versionA = 0, versionB = 0;
    int16_t kept = kUnknown;
    uint16_t orderA = kUnplaced, orderB = kUnplaced;
    /// Whether they were tested at all, and with `a` as the first collider: the other way round, they are tested anew.
    bool tested : 1 = false, aFirst : 1 = false, overlap : 1 = false;
  };
  static_assert(sizeof(Candidate) == 32);
  static constexpr int16_t kUnknown = -2, kNotKept = -1;
  static constexpr uint16_t kUnplaced = UINT16_MAX;
  /// A point of a contact, between two colliders lower id first.
  struct Met {
    Ids ids;
    Collider *a, *b;
    ContactPoint point;
  };
  /// An overlap found in this step, its colliders by their places among this step's.
  struct Found {
    Ids ids;
    int own, other;
    uint32_t candidate;
  };
  /// A collider as it is this step, with what the search for pairs reads of it but its box, which lies beside the
  /// version in its solid.
  struct Entry {
    Solid* solid;
    RigidBody* body;
    uint32_t version;
    int id, layer;
    bool hears, trigger;
  };

  void FindContacts(btDispatcher& dispatcher);
  void DropForgotten();
  void FindOverlaps(Simulation& simulation);
  static bool Overlapping(Simulation& simulation, Candidate& candidate, const Entry& own, const Entry& other);
  void KeepOverlaps();
  uint32_t SpareParty();

  std::unique_ptr<btDbvt> tree;
  std::vector<Entry> entries;
  std::vector<Candidate> candidates;
  std::vector<Solid*> placed, near;
  /// Those whose colliders left since the last search.
  std::vector<const Solid*> forgotten;
  uint64_t step = 0;
  std::vector<Met> met;
  std::vector<Found> found;
  std::vector<int> keptAt, fresh;
  std::vector<Overlap> overlaps, oldOverlaps, ended;
  std::vector<Parties> parties;
  /// The places in `parties` that no overlap holds.
  std::vector<uint32_t> spareParties;
  std::vector<Touch> contacts, oldContacts;
};

}  // namespace engine
