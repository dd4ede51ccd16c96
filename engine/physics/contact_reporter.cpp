#include "engine/physics/contact_reporter.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/motion.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation.h"
#include "engine/physics/solid.h"

namespace engine {
namespace {

constexpr float kTouchingDistance = 0.02f;
/// A leaf of the tree holds a box this much larger than its collider's, so that a collider that moves a little stays
/// where it is in the tree.
constexpr float kLeafMargin = 0.25f;
/// A collider that left its box is held ahead of itself by as far as it went from the middle of that box, up to this
/// much, so that one that keeps going stays placed for longer.
constexpr float kMostLead = 1.0f;

Collider* ColliderOf(const btCollisionObject* object, int childIndex) {
  return static_cast<const Participant*>(object->getUserPointer())->ColliderAt(childIndex);
}

Vec3 VelocityOf(const Ref<RigidBody>& body) { return body ? body->Velocity() : Vec3(); }

/// Ordered as the pair of ids, lower first.
uint64_t IdsOf(int a, int b) {
  const auto [low, high] = std::minmax(a, b);
  constexpr uint32_t kSign = 0x80000000;
  return static_cast<uint64_t>(static_cast<uint32_t>(low) ^ kSign) << 32 | (static_cast<uint32_t>(high) ^ kSign);
}

template <class Pair>
bool Contains(const std::vector<Pair>& pairs, uint64_t ids) {
  const auto found = std::ranges::lower_bound(pairs, ids, {}, &Pair::ids);
  return found != pairs.end() && found->ids == ids;
}

template <class T>
void Retarget(Ref<T>& ref, T* target) {
  if (ref.Get() != target) ref = target;
}

btDbvtVolume VolumeOf(const Bounds& bounds) { return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max)); }

Contact Mirrored(Contact contact, const Ref<RigidBody>& ownBody) {
  std::swap(contact.own, contact.other);
  contact.otherBody = contact.other ? ownBody : nullptr;
  contact.relativeVelocity *= -1;
  for (ContactPoint& point : contact.points) point.normal *= -1;
  return contact;
}

bool StillEnabled(const Ref<Collider>& own, const Ref<Collider>& other) {
  return own && other && own->IsRunning() && other->IsRunning();
}

bool OfOneRagdoll(const RigidBody* a, const RigidBody* b) { return a && b && a->State().OfOneRagdollWith(b->State()); }

Ears EarsOn(const SceneObject& object) {
  Ears ears;
  for (const auto& component : object.RawComponents()) {
    if (!SceneObject::Cast<ContactHandler>(component.get())) continue;
    ears.any = true;
    ears.stays |= !component->IgnoresStays();
  }
  return ears;
}

/// Tells each handler on `object` for as long as both colliders live, passing over those that would do nothing with a
/// stay. By index, since a handler may change the list: those added meanwhile wait for the next event, and the one
/// that runs is held.
template <class Tell>
void TellHandlersOn(SceneObject& object, const Ref<Collider>& own, const Ref<Collider>& other, const Tell& tell,
                    bool stay = false) {
  const auto& components = object.RawComponents();
  const size_t count = components.size();
  for (size_t i = 0; i < std::min(count, components.size()); ++i) {
    auto* handler = SceneObject::Cast<ContactHandler>(components[i].get());
    if (!handler || !own || !other || (stay && components[i]->IgnoresStays())) continue;
    const std::shared_ptr<Component> held = components[i];
    Guarded(held.get(), [&] { tell(*handler); });
  }
}

/// Each side hears with itself as `own`, and the bodies are those found when the pair was.
void TellBothSides(const Contact& contact, const Ref<RigidBody>& ownBody,
                   void (ContactHandler::*event)(const Contact&)) {
  const std::pair<Contact, Ref<RigidBody>> sides[] = {{contact, ownBody},
                                                      {Mirrored(contact, ownBody), contact.otherBody}};
  for (const auto& [side, body] : sides) {
    if (!side.own) continue;
    SceneObject& object = side.own->Object();
    const auto tell = [&](ContactHandler& handler) { (handler.*event)(side); };
    TellHandlersOn(object, side.own, side.other, tell);
    if (body && &body->Object() != &object) TellHandlersOn(body->Object(), side.own, side.other, tell);
  }
}

/// An object known to have no handlers, or none that hears stays, is passed over while the hierarchy keeps the
/// structure that it had then. `stay` says that `event` tells of a stay.
void TellSide(const Ref<Collider>& own, const Ref<Collider>& other, const Ref<RigidBody>& body, Ears ears,
              Ears bodyEars, uint64_t heardAt, void (ContactHandler::*event)(Collider&), bool stay) {
  if (!own) return;
  const auto mayHear = [&](Ears heard) {
    return (stay ? heard.stays : heard.any) || SceneObject::StructureVersion() != heardAt;
  };
  SceneObject& object = own->Object();
  const auto tell = [&](ContactHandler& handler) { (handler.*event)(*other); };
  if (mayHear(ears)) TellHandlersOn(object, own, other, tell, stay);
  if (body && &body->Object() != &object && mayHear(bodyEars)) {
    TellHandlersOn(body->Object(), own, other, tell, stay);
  }
}

}  // namespace

ContactReporter::ContactReporter() : tree(new btDbvt) {}
ContactReporter::~ContactReporter() = default;

void ContactReporter::Forget(Solid& solid) {
  if (!solid.listing.leaf) return;
  tree->remove(solid.listing.leaf);
  solid.listing.leaf = nullptr;
  forgotten.push_back(&solid);
}

// The pairs of solids that left go before the next search, together, so that many leaving at once cost one pass. Until
// then nothing reads them, and no pair is made of a solid that took the place of one that left.
void ContactReporter::DropForgotten() {
  if (forgotten.empty()) return;
  std::ranges::sort(forgotten);
  const auto gone = [&](const Solid* solid) { return std::ranges::binary_search(forgotten, solid); };
  std::erase_if(candidates, [&](const Candidate& pair) { return gone(pair.a) || gone(pair.b); });
  forgotten.clear();
}

void ContactReporter::Report(Simulation& simulation, btDispatcher& dispatcher) {
  std::swap(contacts, oldContacts);
  FindContacts(dispatcher);
  FindOverlaps(simulation);
  KeepOverlaps();

  const auto tell = [](const Overlap& pair, const Parties& who, void (ContactHandler::*event)(Collider&), bool stay) {
    TellSide(who.own, who.other, who.ownBody, pair.ownEars, pair.ownBodyEars, pair.heardAt, event, stay);
    TellSide(who.other, who.own, who.otherBody, pair.otherEars, pair.otherBodyEars, pair.heardAt, event, stay);
  };
  for (const Overlap& pair : overlaps) {
    const bool heard = pair.ownEars.stays || pair.ownBodyEars.stays || pair.otherEars.stays || pair.otherBodyEars.stays;
    if (!pair.entered && !heard && SceneObject::StructureVersion() == pair.heardAt) continue;
    tell(pair, parties[pair.party], pair.entered ? &ContactHandler::OnTriggerEnter : &ContactHandler::OnTriggerStay,
         !pair.entered);
  }
  for (const Overlap& pair : ended) {
    const Parties& who = parties[pair.party];
    if (StillEnabled(who.own, who.other)) tell(pair, who, &ContactHandler::OnTriggerExit, false);
  }
  for (const Overlap& pair : ended) {
    parties[pair.party] = {};
    spareParties.push_back(pair.party);
  }
  ended.clear();
  for (const Touch& touch : contacts) {
    if (!Contains(oldContacts, touch.ids)) TellBothSides(touch.contact, touch.ownBody, &ContactHandler::OnContactBegin);
  }
  for (const Touch& touch : oldContacts) {
    if (Contains(contacts, touch.ids) || !StillEnabled(touch.contact.own, touch.contact.other)) continue;
    TellBothSides(touch.contact, touch.ownBody, &ContactHandler::OnContactEnd);
  }
}

void ContactReporter::FindContacts(btDispatcher& dispatcher) {
  contacts.clear();
  met.clear();
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
      const btManifoldPoint& point = manifold.getContactPoint(j);
      Collider* a = ColliderOf(manifold.getBody0(), point.m_index0);
      Collider* b = ColliderOf(manifold.getBody1(), point.m_index1);
      if (!a || !b || (point.getDistance() > kTouchingDistance && point.getAppliedImpulse() == 0)) continue;
      const bool swapped = a->Id() > b->Id();
      if (swapped) std::swap(a, b);
      met.push_back(
          {IdsOf(a->Id(), b->Id()),
           a,
           b,
           {FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB) * (swapped ? -1.0f : 1.0f)}});
    }
  }
  // The points of one pair may lie in several manifolds, and keep the order in which they were met.
  std::ranges::stable_sort(met, {}, &Met::ids);
  for (const Met& point : met) {
    if (contacts.empty() || contacts.back().ids != point.ids) {
      const Ref<RigidBody>& ownBody = point.a->Body();
      const Ref<RigidBody>& otherBody = point.b->Body();
      contacts.push_back(
          {point.ids, {point.a, point.b, otherBody, VelocityOf(otherBody) - VelocityOf(ownBody)}, ownBody});
    }
    contacts.back().contact.points.push_back(point.point);
  }
}

// Only pairs that somebody hears about are worth the exact test.
void ContactReporter::FindOverlaps(Simulation& simulation) {
  found.clear();
  entries.clear();
  DropForgotten();
  const auto& colliders = simulation.Colliders();
  if (std::ranges::none_of(colliders, [](const Collider* collider) { return collider->trigger; })) return;

  // Each collider's body and ears are looked up once a step, not once a pair; its ears, only when the hierarchy
  // changed. Only colliders whose boxes meet are looked at more closely, and a tree of the boxes, each held a little
  // larger than it is, finds them.
  ++step;
  const uint64_t structure = SceneObject::StructureVersion();
  placed.clear();
  for (size_t i = 0; i < colliders.size(); ++i) {
    FetchAhead(colliders, i);
    Collider& collider = *colliders[i];
    Solid& solid = collider.Synced();
    Solid::Listing& listing = solid.listing;
    listing.order = static_cast<int>(entries.size());
    // The body found stays while the structure does, and so does a body itself.
    if (listing.heardAt != structure) {
      listing.heardAt = structure;
      listing.body = collider.Body().Get();
      listing.ears = EarsOn(collider.Object());
      listing.bodyEars = listing.body ? EarsOn(listing.body->Object()) : Ears();
    }
    btDbvtVolume volume = VolumeOf(solid.bounds);
    if (!listing.leaf) {
      volume.Expand(btVector3(kLeafMargin, kLeafMargin, kLeafMargin));
      listing.leaf = tree->insert(volume, &solid);
      placed.push_back(&solid);
    } else if (listing.version != solid.version && !listing.leaf->volume.Contain(volume)) {
      const btVector3 went = volume.Center() - listing.leaf->volume.Center();
      const float far = went.length();
      const btVector3 lead = far > kMostLead ? went * (kMostLead / far) : went;
      tree->update(listing.leaf, volume, lead, kLeafMargin);
      placed.push_back(&solid);
    }
    listing.version = solid.version;
    entries.push_back({&solid, listing.body, solid.version, collider.Id(), solid.layer,
                       listing.ears.any || listing.bodyEars.any, collider.trigger});
    // A collider whose pairs could now be told differently looks for its partners again.
    const Entry& entry = entries.back();
    const Solid::Listing::Kind kind{entry.hears, entry.trigger, entry.layer, entry.body};
    const bool placedAlready = !placed.empty() && placed.back() == &solid;
    if (std::exchange(listing.kind, kind) != kind && !placedAlready) placed.push_back(&solid);
  }
  if (!placed.empty()) tree->optimizeIncremental(1 + tree->m_leaves / 50);

  // Leaves whose boxes meet stay paired until one of them is placed anew or changes its kind; those look for their
  // partners again.
  const auto isPlaced = [&](const Solid* solid) { return solid->listing.leaf && solid->listing.placedAt == step; };
  for (Solid* solid : placed) solid->listing.placedAt = step;
  // Only pairs that a trigger is in, that somebody hears and that are on layers that meet, of two bodies and not of
  // one ragdoll, can be told. A body joins its ragdoll as that is made, before any step could pair its colliders.
  const auto mayBeTold = [&](const Solid& a, const Solid& b) {
    const Solid::Listing::Kind &one = a.listing.kind, &other = b.listing.kind;
    return (one.hears || other.hears) && (one.trigger || other.trigger) &&
           simulation.LayersMeet(one.layer, other.layer) && one.body != other.body &&
           !OfOneRagdoll(one.body, other.body);
  };
  if (!placed.empty()) {
    std::erase_if(candidates, [&](const Candidate& pair) { return isPlaced(pair.a) || isPlaced(pair.b); });
  }
  struct Collect : btDbvt::ICollide {
    explicit Collect(std::vector<Solid*>& found) : found(found) {}
    void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<Solid*>(leaf->data)); }
    std::vector<Solid*>& found;
  } collect(near);
  for (Solid* solid : placed) {
    near.clear();
    tree->collideTV(tree->m_root, solid->listing.leaf->volume, collect);
    for (Solid* other : near) {
      if (other != solid && !(isPlaced(other) && other < solid) && mayBeTold(*solid, *other))
        candidates.push_back({solid, other});
    }
  }

  // Each pair is told as the listener that comes first among the colliders.
  const auto entryOf = [&](Solid* solid, uint16_t& hint) -> const Entry* {
    const auto at = [&](int i) {
      return i >= 0 && static_cast<size_t>(i) < entries.size() && entries[i].solid == solid;
    };
    if (at(hint)) return &entries[hint];
    const int order = solid->listing.order;
    hint = order >= 0 && order < kUnplaced ? static_cast<uint16_t>(order) : kUnplaced;
    return at(order) ? &entries[order] : nullptr;
  };
  for (size_t i = 0; i < candidates.size(); ++i) {
    Candidate& candidate = candidates[i];
    const Entry* first = entryOf(candidate.a, candidate.orderA);
    const Entry* second = entryOf(candidate.b, candidate.orderB);
    if (!first || !second || (!first->hears && !second->hears)) continue;
    if (!first->hears || (second->hears && second < first)) std::swap(first, second);
    const Entry& own = *first;
    const Entry& other = *second;
    if ((!own.trigger && !other.trigger) || !Overlaps(own.solid->bounds, other.solid->bounds) ||
        !simulation.LayersMeet(own.layer, other.layer) || own.body == other.body)
      continue;
    if (Overlapping(simulation, candidate, own, other))
      found.push_back({IdsOf(own.id, other.id), static_cast<int>(&own - entries.data()),
                       static_cast<int>(&other - entries.data()), static_cast<uint32_t>(i)});
  }
}

// The exact test is worth making again only once either shape moved or changed.
bool ContactReporter::Overlapping(Simulation& simulation, Candidate& candidate, const Entry& own, const Entry& other) {
  const bool aFirst = own.solid == candidate.a;
  const uint32_t versionA = aFirst ? own.version : other.version, versionB = aFirst ? other.version : own.version;
  if (!candidate.tested || candidate.aFirst != aFirst || candidate.versionA != versionA ||
      candidate.versionB != versionB) {
    candidate.tested = true;
    candidate.aFirst = aFirst;
    candidate.versionA = versionA;
    candidate.versionB = versionB;
    candidate.overlap = simulation.Overlap(*own.solid, *other.solid);
  }
  return candidate.overlap;
}

// Pairs found in both steps keep their references and places; those no longer found end, and the new ones, which are
// few, are sorted in among them.
void ContactReporter::KeepOverlaps() {
  std::swap(overlaps, oldOverlaps);
  overlaps.clear();
  keptAt.assign(oldOverlaps.size(), -1);
  fresh.clear();
  for (size_t i = 0; i < found.size(); ++i) {
    const Ids ids = found[i].ids;
    int last = std::exchange(candidates[found[i].candidate].kept, kNotKept);
    if (last != kNotKept && (last < 0 || static_cast<size_t>(last) >= keptAt.size() || oldOverlaps[last].ids != ids)) {
      const auto place = std::ranges::lower_bound(oldOverlaps, ids, {}, &Overlap::ids);
      last = place != oldOverlaps.end() && place->ids == ids ? static_cast<int>(place - oldOverlaps.begin()) : -1;
    }
    if (last >= 0) {
      keptAt[last] = static_cast<int>(i);
    } else {
      fresh.push_back(static_cast<int>(i));
    }
  }
  std::ranges::sort(fresh, {}, [&](int i) { return found[i].ids; });

  // A pair kept with the same first collider, while the hierarchy keeps its structure, has the same bodies and ears.
  const auto keep = [&](const Found& pair, Overlap& overlap, bool kept) {
    const int place = static_cast<int>(&overlap - overlaps.data());
    candidates[pair.candidate].kept = place <= INT16_MAX ? static_cast<int16_t>(place) : kUnknown;
    const Entry &ownEntry = entries[pair.own], &otherEntry = entries[pair.other];
    const Solid::Listing &own = ownEntry.solid->listing, &other = otherEntry.solid->listing;
    const bool ownLower = ownEntry.id < otherEntry.id;
    overlap.entered = !kept;
    if (kept && overlap.ownLower == ownLower && overlap.heardAt == own.heardAt) return;
    if (!kept) overlap.party = SpareParty();
    Parties& who = parties[overlap.party];
    overlap.ids = pair.ids;
    overlap.ownLower = ownLower;
    Retarget(who.own, &ownEntry.solid->collider);
    Retarget(who.other, &otherEntry.solid->collider);
    Retarget(who.ownBody, ownEntry.body);
    Retarget(who.otherBody, otherEntry.body);
    overlap.heardAt = own.heardAt;
    overlap.ownEars = own.ears;
    overlap.ownBodyEars = own.bodyEars;
    overlap.otherEars = other.ears;
    overlap.otherBodyEars = other.bodyEars;
  };
  // Mostly every pair of the last step is found again and no other: then they all stay where they are.
  if (fresh.empty() && std::ranges::none_of(keptAt, [](int i) { return i < 0; })) {
    std::swap(overlaps, oldOverlaps);
    for (size_t i = 0; i < overlaps.size(); ++i) keep(found[keptAt[i]], overlaps[i], true);
    return;
  }
  size_t last = 0, next = 0;
  while (last < oldOverlaps.size() || next < fresh.size()) {
    if (next < fresh.size() && (last == oldOverlaps.size() || found[fresh[next]].ids < oldOverlaps[last].ids)) {
      keep(found[fresh[next++]], overlaps.emplace_back(), false);
    } else if (keptAt[last] >= 0) {
      keep(found[keptAt[last]], overlaps.emplace_back(oldOverlaps[last]), true);
      ++last;
    } else {
      ended.push_back(oldOverlaps[last++]);
    }
  }
  oldOverlaps.clear();
}

uint32_t ContactReporter::SpareParty() {
  if (spareParties.empty()) {
    parties.emplace_back();
    return static_cast<uint32_t>(parties.size() - 1);
  }
  const uint32_t party = spareParties.back();
  spareParties.pop_back();
  return party;
}

}  // namespace engine
