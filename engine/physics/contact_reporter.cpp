#include "engine/physics/contact_reporter.h"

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

Contact Mirrored(Contact contact) {
  std::swap(contact.own, contact.other);
  contact.otherBody = contact.other ? contact.other->Body() : nullptr;
  contact.relativeVelocity *= -1;
  for (ContactPoint& point : contact.points) point.normal *= -1;
  return contact;
}

template <class Tell>
void TellHandlersOn(SceneObject& object, const Contact& contact, const Tell& tell) {
  for (const auto components = object.RawComponents(); const auto& component : components) {
    auto* handler = dynamic_cast<ContactHandler*>(component.get());
    if (!handler || !component->IsAlive() || !contact.own || !contact.other) continue;
    Guarded(component.get(), [&] { tell(*handler, contact); });
  }
}

template <class Tell>
void TellBothSides(const Contact& pair, const Tell& tell) {
  for (const Contact& contact : {pair, Mirrored(pair)}) {
    if (!contact.own) continue;
    SceneObject& object = contact.own->Object();
    const Ref<RigidBody> body = contact.own->Body();
    TellHandlersOn(object, contact, tell);
    if (body && &body->Object() != &object) TellHandlersOn(body->Object(), contact, tell);
  }
}

bool StillEnabled(const Contact& pair) {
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
      Contact& contact = found[{a->Id(), b->Id()}];
      if (contact.points.empty()) contact = {a, b, b->Body(), VelocityOf(b->Body()) - VelocityOf(a->Body())};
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
  std::vector<Solid*> solids;
  for (const Ref<Collider>& collider : colliders) solids.push_back(&collider->Synced());

  for (Solid* own : solids) {
    const Ref<RigidBody> body = own->collider.Body();
    if (!own->collider.Object().FindComponent<ContactHandler>() &&
        !(body && body->Object().FindComponent<ContactHandler>()))
      continue;
    for (Solid* other : solids) {
      if (!own->collider.trigger && !other->collider.trigger) continue;
      if (!Overlaps(own->bounds, other->bounds) || !simulation.LayersMeet(own->layer, other->layer)) continue;
      const Ref<RigidBody> otherBody = other->collider.Body();
      const std::pair<int, int> ids = std::minmax(own->collider.Id(), other->collider.Id());
      if (body == otherBody || found.contains(ids) || !simulation.Touch(own->body, other->body)) continue;
      found[ids] = {&own->collider, &other->collider, otherBody};
    }
  }
  return found;
}

}  // namespace engine
