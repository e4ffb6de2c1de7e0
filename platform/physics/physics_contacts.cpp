// Contact callbacks: trigger enter, stay and exit and collision enter, found from Bullet's
// contact manifolds after each step and delivered in the order of the colliders' creation.
#include <algorithm>

#include "platform/core/world.h"
#include "platform/physics/collision.h"
#include "platform/physics/detail/physics_impl.h"

namespace diner {

using detail::BodyActor;
using detail::ColliderSlot;
using detail::FromBt;
using detail::ObjectInfo;
using detail::PairKey;

namespace {

constexpr float kTouchDistance = 0.01f;  // solid pairs closer than this are in contact

PairKey KeyOf(const ColliderSlot& a, const ColliderSlot& b) {
  return a.id < b.id ? PairKey(a.id, b.id) : PairKey(b.id, a.id);
}

Rigidbody* BodyOf(const ColliderSlot& s) {
  return s.body ? s.body->rb : nullptr;
}

// Calls `fn` on every component of the collider's object and, when it differs, of its body's
// object. Objects switched off or being destroyed hear nothing.
template <class Fn>
void DeliverTo(Collider& self, Rigidbody* body, Fn&& fn) {
  auto visit = [&](GameObject& o) {
    if (!o.ActiveInHierarchy() || o.IsDestroying()) return;
    std::vector<Ref<Component>> receivers;
    receivers.reserve(o.Components().size());
    for (const auto& c : o.Components())
      receivers.emplace_back(c.get());
    for (const Ref<Component>& r : receivers)
      if (Component* c = r.Get()) fn(*c);
  };
  GameObject& own = self.Owner();
  visit(own);
  if (body && &body->Owner() != &own) visit(body->Owner());
}

struct TriggerEvent {
  enum Kind { kExit, kEnter, kStay } kind;
  Ref<Collider> a, b;
  Ref<Rigidbody> bodyA, bodyB;
};

struct CollisionEvent {
  Ref<Collider> a, b;
  Ref<Rigidbody> bodyA, bodyB;
  Vector3 velocityA, velocityB;
  std::vector<ContactPoint> contacts;  // seen from a: normals point from b toward a
};

void Deliver(const TriggerEvent& e) {
  Collider* a = e.a.Get();
  Collider* b = e.b.Get();
  if (!a || !b) return;
  auto call = [&](Collider& self, Rigidbody* body, Collider& other) {
    DeliverTo(self, body, [&](Component& c) {
      switch (e.kind) {
        case TriggerEvent::kEnter:
          c.OnTriggerEnter(other);
          break;
        case TriggerEvent::kStay:
          c.OnTriggerStay(other);
          break;
        case TriggerEvent::kExit:
          c.OnTriggerExit(other);
          break;
      }
    });
  };
  call(*a, e.bodyA.Get(), *b);
  if (e.a.Get() && e.b.Get()) call(*b, e.bodyB.Get(), *a);
}

void Deliver(const CollisionEvent& e) {
  for (int side = 0; side < 2; ++side) {
    Collider* self = (side == 0 ? e.a : e.b).Get();
    Collider* other = (side == 0 ? e.b : e.a).Get();
    if (!self || !other) return;
    Collision collision;
    collision.collider = other;
    collision.rigidbody = (side == 0 ? e.bodyB : e.bodyA).Get();
    collision.gameObject = &other->Owner();
    collision.relativeVelocity = side == 0 ? e.velocityA - e.velocityB : e.velocityB - e.velocityA;
    collision.contacts = e.contacts;
    for (ContactPoint& p : collision.contacts) {
      if (side == 1) p.normal = -p.normal;
      p.thisCollider = self;
      p.otherCollider = other;
    }
    DeliverTo(*self, (side == 0 ? e.bodyA : e.bodyB).Get(),
              [&](Component& c) { c.OnCollisionEnter(collision); });
  }
}

}  // namespace

ColliderSlot* PhysicsWorld::Impl::SlotFrom(const btCollisionObject* o, int childIndex) const {
  const auto* info = static_cast<const ObjectInfo*>(o->getUserPointer());
  if (!info) return nullptr;
  if (info->kind == ObjectInfo::kSlot) return static_cast<ColliderSlot*>(info->owner);
  const auto* a = static_cast<const BodyActor*>(info->owner);
  if (a->parts.empty()) return nullptr;
  if (a->compound && childIndex >= 0 && childIndex < static_cast<int>(a->parts.size()))
    return a->parts[static_cast<size_t>(childIndex)];
  return a->parts[0];
}

void PhysicsWorld::Impl::CollectAndDeliver() {
  std::map<PairKey, std::pair<ColliderSlot*, ColliderSlot*>> triggers;
  std::map<PairKey, CollisionEvent> touching;
  const int manifolds = dispatcher->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
    const int points = m->getNumContacts();
    for (int j = 0; j < points; ++j) {
      const btManifoldPoint& p = m->getContactPoint(j);
      ColliderSlot* a = SlotFrom(m->getBody0(), p.m_index0);
      ColliderSlot* b = SlotFrom(m->getBody1(), p.m_index1);
      if (!a || !b || a == b) continue;
      const PairKey key = KeyOf(*a, *b);
      if (a->isTrigger || b->isTrigger) {
        if (p.getDistance() <= 0)
          triggers.emplace(key, a->id < b->id ? std::pair(a, b) : std::pair(b, a));
        continue;
      }
      if (p.getDistance() > kTouchDistance) continue;
      auto [it, fresh] = touching.try_emplace(key);
      CollisionEvent& e = it->second;
      const bool aLow = a->id < b->id;
      ColliderSlot* low = aLow ? a : b;
      ColliderSlot* high = aLow ? b : a;
      if (fresh) {
        e.a = low->collider;
        e.b = high->collider;
        e.bodyA = BodyOf(*low);
        e.bodyB = BodyOf(*high);
        e.velocityA = low->body ? low->body->preStepVelocity : Vector3();
        e.velocityB = high->body ? high->body->preStepVelocity : Vector3();
      }
      // Bullet's normal points from body 1 toward body 0.
      const Vector3 n = FromBt(p.m_normalWorldOnB);
      ContactPoint cp;
      cp.point = (FromBt(p.getPositionWorldOnA()) + FromBt(p.getPositionWorldOnB())) * 0.5f;
      cp.normal = aLow ? n : -n;
      cp.separation = p.getDistance();
      e.contacts.push_back(cp);
    }
  }

  std::vector<TriggerEvent> events;
  for (const auto& [key, was] : triggerPairs) {
    (void)was;
    if (triggers.count(key)) continue;
    ColliderSlot* a = FindSlot(key.first);
    ColliderSlot* b = FindSlot(key.second);
    if (a && b)
      events.push_back({TriggerEvent::kExit, a->collider, b->collider, BodyOf(*a), BodyOf(*b)});
  }
  for (const auto& [key, pair] : triggers)
    if (!triggerPairs.count(key))
      events.push_back({TriggerEvent::kEnter, pair.first->collider, pair.second->collider,
                        BodyOf(*pair.first), BodyOf(*pair.second)});
  for (const auto& [key, pair] : triggers)
    if (triggerPairs.count(key))
      events.push_back({TriggerEvent::kStay, pair.first->collider, pair.second->collider,
                        BodyOf(*pair.first), BodyOf(*pair.second)});
  std::vector<const CollisionEvent*> enters;
  for (const auto& [key, e] : touching)
    if (!touchingPairs.count(key)) enters.push_back(&e);

  triggerPairs.clear();
  for (const auto& [key, pair] : triggers)
    triggerPairs.emplace(key, true);
  touchingPairs.clear();
  for (const auto& [key, e] : touching)
    touchingPairs.emplace(key, true);

  for (const TriggerEvent& e : events)
    Deliver(e);
  for (const CollisionEvent* e : enters)
    Deliver(*e);
}

void PhysicsWorld::Impl::ExitPairsOf(ColliderSlot& s) {
  std::vector<TriggerEvent> exits;
  for (auto it = triggerPairs.begin(); it != triggerPairs.end();) {
    if (it->first.first != s.id && it->first.second != s.id) {
      ++it;
      continue;
    }
    ColliderSlot* a = FindSlot(it->first.first);
    ColliderSlot* b = FindSlot(it->first.second);
    if (a && b)
      exits.push_back({TriggerEvent::kExit, a->collider, b->collider, BodyOf(*a), BodyOf(*b)});
    it = triggerPairs.erase(it);
  }
  std::erase_if(touchingPairs,
                [&](const auto& p) { return p.first.first == s.id || p.first.second == s.id; });
  for (const TriggerEvent& e : exits)
    Deliver(e);
}

}  // namespace diner
