#include "engine/physics/contact_reporter.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation.h"
#include "engine/physics/solid.h"

namespace engine {
namespace {

constexpr float kTouchingDistance = 0.02f;

Collider* ColliderOf(const btCollisionObject* object, int childIndex) {
  return static_cast<const Participant*>(object->getUserPointer())->ColliderAt(childIndex);
}

Vec3 VelocityOf(const Ref<RigidBody>& body) { return body ? body->Velocity() : Vec3(); }

Contact Mirrored(Contact contact, const Ref<RigidBody>& ownBody) {
  std::swap(contact.own, contact.other);
  contact.otherBody = contact.other ? ownBody : nullptr;
  contact.relativeVelocity *= -1;
  for (ContactPoint& point : contact.points) point.normal *= -1;
  return contact;
}

template <class Tell>
void TellHandlersOn(SceneObject& object, const Contact& contact, const Tell& tell) {
  if (!object.FindComponent<ContactHandler>()) return;
  // By index, since a handler may change the list: those added meanwhile wait for the next event, and the one that runs
  // is held.
  const size_t count = object.RawComponents().size();
  for (size_t i = 0; i < std::min(count, object.RawComponents().size()); ++i) {
    const std::shared_ptr<Component> component = object.RawComponents()[i];
    auto* handler = dynamic_cast<ContactHandler*>(component.get());
    if (!handler || !component->IsAlive() || !contact.own || !contact.other) continue;
    Guarded(component.get(), [&] { tell(*handler, contact); });
  }
}

/// Each side hears with itself as `own`, and the bodies are those found when the pair was.
template <class Pair, class Tell>
void TellBothSides(const Pair& pair, const Tell& tell) {
  const std::pair<Contact, Ref<RigidBody>> sides[] = {{pair.contact, pair.ownBody},
                                                      {Mirrored(pair.contact, pair.ownBody), pair.contact.otherBody}};
  for (const auto& [contact, body] : sides) {
    if (!contact.own) continue;
    SceneObject& object = contact.own->Object();
    TellHandlersOn(object, contact, tell);
    if (body && &body->Object() != &object) TellHandlersOn(body->Object(), contact, tell);
  }
}

template <class Pair>
bool StillEnabled(const Pair& found) {
  const Contact& pair = found.contact;
  return pair.own && pair.other && pair.own->IsRunning() && pair.other->IsRunning();
}

}  // namespace

void ContactReporter::Report(Simulation& simulation, btDispatcher& dispatcher) {
  const Pairs oldContacts = std::exchange(contacts, FindContacts(dispatcher));
  const Pairs oldOverlaps = std::exchange(overlaps, FindOverlaps(simulation));
  for (const auto& [ids, pair] : overlaps) {
    const auto event = oldOverlaps.contains(ids) ? &ContactHandler::OnTriggerStay : &ContactHandler::OnTriggerEnter;
    TellBothSides(pair, [&](ContactHandler& handler, const Contact& side) { (handler.*event)(*side.other); });
  }
  for (const auto& [ids, pair] : oldOverlaps) {
    if (overlaps.contains(ids) || !StillEnabled(pair)) continue;
    TellBothSides(pair, [](ContactHandler& handler, const Contact& side) { handler.OnTriggerExit(*side.other); });
  }
  for (const auto& [ids, pair] : contacts) {
    if (oldContacts.contains(ids)) continue;
    TellBothSides(pair, [](ContactHandler& handler, const Contact& side) { handler.OnContactBegin(side); });
  }
  for (const auto& [ids, pair] : oldContacts) {
    if (contacts.contains(ids) || !StillEnabled(pair)) continue;
    TellBothSides(pair, [](ContactHandler& handler, const Contact& side) { handler.OnContactEnd(side); });
  }
}

ContactReporter::Pairs ContactReporter::FindContacts(btDispatcher& dispatcher) {
  Pairs found;
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
      const btManifoldPoint& point = manifold.getContactPoint(j);
      Collider* a = ColliderOf(manifold.getBody0(), point.m_index0);
      Collider* b = ColliderOf(manifold.getBody1(), point.m_index1);
      if (!a || !b || (point.getDistance() > kTouchingDistance && point.getAppliedImpulse() == 0)) continue;
      const bool swapped = a->Id() > b->Id();
      if (swapped) std::swap(a, b);
      Pair& pair = found[{a->Id(), b->Id()}];
      Contact& contact = pair.contact;
      if (contact.points.empty()) {
        pair.ownBody = a->Body();
        contact = {a, b, b->Body(), VelocityOf(b->Body()) - VelocityOf(pair.ownBody)};
      }
      contact.points.push_back(
          {FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB) * (swapped ? -1.0f : 1.0f)});
    }
  }
  return found;
}

// Only pairs that somebody hears about are worth the exact test, and the search starts from those who listen.
ContactReporter::Pairs ContactReporter::FindOverlaps(Simulation& simulation) {
  Pairs found;
  const auto& colliders = simulation.Colliders();
  if (std::ranges::none_of(colliders, [](const Ref<Collider>& collider) { return collider->trigger; })) return found;
  // Each collider's body and ears are looked up once a step, not once a pair.
  struct Entry {
    Solid* solid;
    Ref<RigidBody> body;
    bool hears;
  };
  std::vector<Entry> entries;
  entries.reserve(colliders.size());
  for (const Ref<Collider>& collider : colliders) {
    Ref<RigidBody> body = collider->Body();
    const bool hears =
        collider->Object().FindComponent<ContactHandler>() || (body && body->Object().FindComponent<ContactHandler>());
    entries.push_back({&collider->Synced(), std::move(body), hears});
  }

  // Only colliders whose boxes meet are looked at more closely; a tree of the boxes finds them.
  btDbvt tree;
  for (size_t i = 0; i < entries.size(); ++i) {
    const Bounds& bounds = entries[i].solid->bounds;
    tree.insert(btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max)), reinterpret_cast<void*>(i));
  }
  struct Collect : btDbvt::ICollide {
    void Process(const btDbvtNode* leaf) override { found.push_back(reinterpret_cast<size_t>(leaf->data)); }
    std::vector<size_t> found;
  } near;
  for (size_t i = 0; i < entries.size(); ++i) {
    const Entry& own = entries[i];
    if (!own.hears) continue;
    near.found.clear();
    const Bounds& bounds = own.solid->bounds;
    tree.collideTV(tree.m_root, btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max)), near);
    for (const size_t j : near.found) {
      const Entry& other = entries[j];
      // The pair is told as the listener that comes first among the colliders found it.
      if (j == i || (other.hears && j < i)) continue;
      if (!own.solid->collider.trigger && !other.solid->collider.trigger) continue;
      if (!Overlaps(own.solid->bounds, other.solid->bounds) ||
          !simulation.LayersMeet(own.solid->layer, other.solid->layer))
        continue;
      const std::pair<int, int> ids = std::minmax(own.solid->collider.Id(), other.solid->collider.Id());
      if (own.body == other.body || found.contains(ids) || !simulation.Overlap(own.solid->body, other.solid->body))
        continue;
      found[ids] = {{&own.solid->collider, &other.solid->collider, other.body}, own.body};
    }
  }
  return found;
}

}  // namespace engine
