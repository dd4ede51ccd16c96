#include "engine/physics/contact_reporter.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation.h"
#include "engine/physics/solid.h"

namespace engine {
namespace {

constexpr float kTouchingDistance = 0.02f;
/// A leaf of the tree holds a box this much larger than its collider's, so that a collider that moves a little stays
/// where it is in the tree.
constexpr float kLeafMargin = 0.1f;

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

/// Tells each handler on `object` for as long as both colliders live. By index, since a handler may change the list:
/// those added meanwhile wait for the next event, and the one that runs is held.
template <class Tell>
void TellHandlersOn(SceneObject& object, const Ref<Collider>& own, const Ref<Collider>& other, const Tell& tell) {
  const auto& components = object.RawComponents();
  const size_t count = components.size();
  for (size_t i = 0; i < std::min(count, components.size()); ++i) {
    auto* handler = SceneObject::Cast<ContactHandler>(components[i].get());
    if (!handler || !own || !other) continue;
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

/// An object known to have no handlers is passed over while the hierarchy keeps the structure that it had then.
void TellSide(const Ref<Collider>& own, const Ref<Collider>& other, const Ref<RigidBody>& body, bool hears,
              bool bodyHears, uint64_t heardAt, void (ContactHandler::*event)(Collider&)) {
  if (!own) return;
  const auto mayHear = [&](bool heard) { return heard || SceneObject::StructureVersion() != heardAt; };
  SceneObject& object = own->Object();
  const auto tell = [&](ContactHandler& handler) { (handler.*event)(*other); };
  if (mayHear(hears)) TellHandlersOn(object, own, other, tell);
  if (body && &body->Object() != &object && mayHear(bodyHears)) TellHandlersOn(body->Object(), own, other, tell);
}

}  // namespace

ContactReporter::ContactReporter() : tree(new btDbvt) {}
ContactReporter::~ContactReporter() = default;

void ContactReporter::Forget(Solid& solid) {
  if (!solid.listing.leaf) return;
  tree->remove(solid.listing.leaf);
  solid.listing.leaf = nullptr;
}

void ContactReporter::Report(Simulation& simulation, btDispatcher& dispatcher) {
  std::swap(contacts, oldContacts);
  FindContacts(dispatcher);
  std::swap(tests, oldTests);
  FindOverlaps(simulation);
  KeepOverlaps();

  for (const Overlap& pair : overlaps) {
    const auto event = pair.entered ? &ContactHandler::OnTriggerEnter : &ContactHandler::OnTriggerStay;
    TellSide(pair.own, pair.other, pair.ownBody, pair.ownHears, pair.ownBodyHears, pair.heardAt, event);
    TellSide(pair.other, pair.own, pair.otherBody, pair.otherHears, pair.otherBodyHears, pair.heardAt, event);
  }
  for (const Overlap& pair : ended) {
    if (!StillEnabled(pair.own, pair.other)) continue;
    const auto event = &ContactHandler::OnTriggerExit;
    TellSide(pair.own, pair.other, pair.ownBody, pair.ownHears, pair.ownBodyHears, pair.heardAt, event);
    TellSide(pair.other, pair.own, pair.otherBody, pair.otherHears, pair.otherBodyHears, pair.heardAt, event);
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

// Only pairs that somebody hears about are worth the exact test, and the search starts from those who listen.
void ContactReporter::FindOverlaps(Simulation& simulation) {
  found.clear();
  entries.clear();
  tests.clear();
  const auto& colliders = simulation.Colliders();
  if (std::ranges::none_of(colliders, [](const Ref<Collider>& collider) { return collider->trigger; })) return;

  // Each collider's body and ears are looked up once a step, not once a pair; its ears, only when the hierarchy
  // changed.
  const uint64_t structure = SceneObject::StructureVersion();
  bool moved = false;
  for (const Ref<Collider>& ref : colliders) {
    Collider& collider = *ref;
    Solid& solid = collider.Synced();
    const Ref<RigidBody>& body = collider.Body();
    Solid::Listing& listing = solid.listing;
    listing.order = static_cast<int>(entries.size());
    if (listing.heardAt != structure) {
      listing.heardAt = structure;
      listing.hears = collider.Object().FindComponent<ContactHandler>();
      listing.bodyHears = body && body->Object().FindComponent<ContactHandler>();
    }
    // Only colliders whose boxes meet are looked at more closely; a tree of the boxes finds them.
    if (!listing.leaf) {
      listing.leaf = tree->insert(VolumeOf(solid.bounds), &solid);
    } else if (listing.version != solid.version) {
      btDbvtVolume volume = VolumeOf(solid.bounds);
      moved |= tree->update(listing.leaf, volume, kLeafMargin);
    }
    listing.version = solid.version;
    entries.push_back({&solid, body.Get(), listing.hears || listing.bodyHears});
  }
  if (moved) tree->optimizeIncremental(1);

  // Each pair of leaves whose boxes meet is found once, and told as the listener that comes first among the colliders.
  struct Collect : btDbvt::ICollide {
    explicit Collect(std::vector<std::pair<Solid*, Solid*>>& found) : found(found) {}
    void Process(const btDbvtNode* a, const btDbvtNode* b) override {
      found.emplace_back(static_cast<Solid*>(a->data), static_cast<Solid*>(b->data));
    }
    std::vector<std::pair<Solid*, Solid*>>& found;
  } collect(near);
  near.clear();
  tree->collideTTpersistentStack(tree->m_root, tree->m_root, collect);
  const auto entryOf = [&](Solid* solid) -> const Entry* {
    const auto i = static_cast<size_t>(solid->listing.order);
    return i < entries.size() && entries[i].solid == solid ? &entries[i] : nullptr;
  };
  for (const auto& [a, b] : near) {
    const Entry* first = entryOf(a);
    const Entry* second = entryOf(b);
    if (!first || !second || (!first->hears && !second->hears)) continue;
    if (!first->hears || (second->hears && second < first)) std::swap(first, second);
    const Entry& own = *first;
    const Entry& other = *second;
    if (!own.solid->collider.trigger && !other.solid->collider.trigger) continue;
    if (!Overlaps(own.solid->bounds, other.solid->bounds) ||
        !simulation.LayersMeet(own.solid->layer, other.solid->layer) || own.body == other.body)
      continue;
    const Ids ids = IdsOf(own.solid->collider.Id(), other.solid->collider.Id());
    if (Overlapping(simulation, *own.solid, *other.solid, ids)) found.push_back({ids, own.solid, other.solid});
  }
  std::ranges::sort(found, {}, &Found::ids);
  std::ranges::sort(tests, {}, &Test::ids);
}

// The exact test is worth making again only once either shape moved or changed.
bool ContactReporter::Overlapping(Simulation& simulation, Solid& own, Solid& other, Ids ids) {
  Test test{ids, own.collider.Id(), own.version, other.version, false};
  const auto last = std::ranges::lower_bound(oldTests, ids, {}, &Test::ids);
  if (last != oldTests.end() && last->ids == ids && last->ownId == test.ownId && last->ownVersion == test.ownVersion &&
      last->otherVersion == test.otherVersion) {
    test.overlap = last->overlap;
  } else {
    test.overlap = simulation.Overlap(own.body, other.body);
  }
  tests.push_back(test);
  return test.overlap;
}

// Pairs found in both steps keep their references; those no longer found end.
void ContactReporter::KeepOverlaps() {
  std::swap(overlaps, oldOverlaps);
  overlaps.clear();
  auto last = oldOverlaps.begin();
  for (const Found& pair : found) {
    for (; last != oldOverlaps.end() && last->ids < pair.ids; ++last) ended.push_back(std::move(*last));
    const bool kept = last != oldOverlaps.end() && last->ids == pair.ids;
    Overlap& overlap = kept ? overlaps.emplace_back(std::move(*last++)) : overlaps.emplace_back();
    const Solid::Listing &own = pair.own->listing, &other = pair.other->listing;
    overlap.ids = pair.ids;
    overlap.entered = !kept;
    Retarget(overlap.own, &pair.own->collider);
    Retarget(overlap.other, &pair.other->collider);
    Retarget(overlap.ownBody, entries[own.order].body);
    Retarget(overlap.otherBody, entries[other.order].body);
    overlap.heardAt = own.heardAt;
    overlap.ownHears = own.hears;
    overlap.ownBodyHears = own.bodyHears;
    overlap.otherHears = other.hears;
    overlap.otherBodyHears = other.bodyHears;
  }
  for (; last != oldOverlaps.end(); ++last) ended.push_back(std::move(*last));
  oldOverlaps.clear();
}

}  // namespace engine
