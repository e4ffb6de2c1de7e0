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
using detail::PairTable;

namespace {

constexpr float kTouchDistance = 0.01f;  // solid pairs closer than this are in contact

// A solid contact point that counts as touching: close, or pushed on by the solver this step.
// The push matters for a fast body: the solver stops it at a contact still some way off (one
// Bullet made up for a continuous body, or a near one a discrete body closes in the step), so
// the impact happens in this step although the bodies are only close at the next.
bool Touching(const btManifoldPoint& p) {
  return p.getDistance() <= kTouchDistance || p.getAppliedImpulse() > 0;
}

// Distance² from `p` to the box [lo, hi].
btScalar DistanceSquared(const btVector3& p, const btVector3& lo, const btVector3& hi) {
  btScalar sum = 0;
  for (int i = 0; i < 3; ++i) {
    const btScalar d = std::max({lo[i] - p[i], p[i] - hi[i], btScalar(0)});
    sum += d * d;
  }
  return sum;
}

// The part of a body of several nearest `point`.
ColliderSlot* NearestPart(const BodyActor& a, const btVector3& point) {
  const auto& compound = static_cast<const btCompoundShape&>(*a.shape);
  const btTransform& pose = a.body->getWorldTransform();
  ColliderSlot* best = nullptr;
  btScalar nearest = BT_LARGE_FLOAT;
  for (int i = 0; i < compound.getNumChildShapes() && i < static_cast<int>(a.parts.size()); ++i) {
    btVector3 lo, hi;
    compound.getChildShape(i)->getAabb(pose * compound.getChildTransform(i), lo, hi);
    const btScalar d = DistanceSquared(point, lo, hi);
    if (d < nearest) {
      nearest = d;
      best = a.parts[static_cast<size_t>(i)];
    }
  }
  return best;
}

Rigidbody* BodyOf(const ColliderSlot& s) {
  return s.body ? s.body->rb : nullptr;
}

// A body asleep when the step began had no velocity.
Vector3 PreStepVelocity(const ColliderSlot& s) {
  return s.body && s.body->activeBefore ? s.body->preStepVelocity : Vector3();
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

namespace {

// The collider a contact point of `o` belongs to. The contacts Bullet makes up for a fast body
// name no part of what it is about to strike; on a body of several parts that is the part
// nearest the point.
ColliderSlot* SlotAt(const PhysicsWorld::Impl& impl, const btCollisionObject* o, int childIndex,
                     const btVector3& point) {
  const auto* info = static_cast<const ObjectInfo*>(o->getUserPointer());
  if (childIndex < 0 && info && info->kind == ObjectInfo::kBody) {
    const auto* a = static_cast<const BodyActor*>(info->owner);
    if (a->compound)
      if (ColliderSlot* part = NearestPart(*a, point)) return part;
  }
  return impl.SlotFrom(o, childIndex);
}

}  // namespace

void PhysicsWorld::Impl::GatherManifolds() {
  manifolds.resize(0);
  // Where Bullet looked at a good share of the pairs, reading them all in order beats sorting.
  const int all = dispatcher->getNumManifolds();
  if (bodyWokeInStep || dispatcher->Ran().size() * 8 > static_cast<size_t>(all)) {
    for (int i = 0; i < all; ++i)
      manifolds.push_back(dispatcher->getManifoldByIndexInternal(i));
    return;
  }
  for (btCollisionAlgorithm* algorithm : dispatcher->Ran())
    algorithm->getAllContactManifolds(manifolds);
  const auto& predictive = dynamics->PredictiveManifolds();
  for (int i = 0; i < predictive.size(); ++i)
    manifolds.push_back(predictive[i]);
  if (manifolds.size() == 0) return;
  btPersistentManifold** first = &manifolds[0];
  btPersistentManifold** last = first + manifolds.size();
  std::sort(first, last, [](const btPersistentManifold* x, const btPersistentManifold* y) {
    return x->m_index1a < y->m_index1a;
  });
  manifolds.resize(static_cast<int>(std::unique(first, last) - first));
}

void PhysicsWorld::Impl::CollectAndDeliver() {
  const uint32_t step = ++stepCount;
  std::vector<PairTable::Entry> entered;  // trigger pairs new this step
  // Solid pairs new this step, with their manifold.
  std::vector<std::pair<PairKey, const btPersistentManifold*>> hit;
  GatherManifolds();
  for (int i = 0; i < manifolds.size(); ++i) {
    const btPersistentManifold* m = manifolds[i];
    const int points = m->getNumContacts();
    if (points == 0) continue;
    const btCollisionObject* o0 = m->getBody0();
    const btCollisionObject* o1 = m->getBody1();
    if (!o0->isActive() && !o1->isActive()) continue;  // asleep: nothing changed
    for (int j = 0; j < points; ++j) {
      const btManifoldPoint& p = m->getContactPoint(j);
      ColliderSlot* a = SlotAt(*this, o0, p.m_index0, p.getPositionWorldOnB());
      ColliderSlot* b = SlotAt(*this, o1, p.m_index1, p.getPositionWorldOnB());
      if (!a || !b || a == b) continue;
      if (a->id > b->id) std::swap(a, b);
      const PairKey key(a->id, b->id);
      if (a->isTrigger || b->isTrigger) {
        if (p.getDistance() <= 0 && triggerPairs.See(key, a, b, step))
          entered.push_back({key, a, b, step});
      } else if (Touching(p) && touchingPairs.See(key, a, b, step)) {
        hit.emplace_back(key, m);
      }
    }
  }
  std::vector<PairTable::Entry> exited, parted;
  triggerPairs.Sweep(step, pairsMayWake, exited);
  touchingPairs.Sweep(step, pairsMayWake, parted);
  pairsMayWake = false;

  // Delivered in the order of the colliders' creation: exits, enters, stays, then collisions.
  const auto byKey = [](const auto& x, const auto& y) { return x.key < y.key; };
  std::sort(exited.begin(), exited.end(), byKey);
  std::sort(entered.begin(), entered.end(), byKey);
  std::vector<TriggerEvent> events;
  const auto add = [&](TriggerEvent::Kind kind, const PairTable::Entry& e) {
    events.push_back({kind, e.a->collider, e.b->collider, BodyOf(*e.a), BodyOf(*e.b)});
  };
  for (const auto& e : exited)
    add(TriggerEvent::kExit, e);
  for (const auto& e : entered)
    add(TriggerEvent::kEnter, e);
  std::vector<PairTable::Entry> stays;
  for (const auto& e : triggerPairs.Live())
    if (e.seen == step &&
        std::none_of(entered.begin(), entered.end(), [&](const auto& n) { return n.key == e.key; }))
      stays.push_back(e);
  std::sort(stays.begin(), stays.end(), byKey);
  for (const auto& e : stays)
    add(TriggerEvent::kStay, e);

  // By pair, and for a pair met in several manifolds the first in the dispatcher's order.
  std::sort(hit.begin(), hit.end(), [](const auto& x, const auto& y) {
    return x.first != y.first ? x.first < y.first : x.second->m_index1a < y.second->m_index1a;
  });
  std::vector<CollisionEvent> collisions;
  for (const auto& [key, m] : hit) {
    CollisionEvent e;
    for (int j = 0; j < m->getNumContacts(); ++j) {
      const btManifoldPoint& p = m->getContactPoint(j);
      ColliderSlot* a = SlotAt(*this, m->getBody0(), p.m_index0, p.getPositionWorldOnB());
      ColliderSlot* b = SlotAt(*this, m->getBody1(), p.m_index1, p.getPositionWorldOnB());
      if (!a || !b || !Touching(p)) continue;
      const bool aLow = a->id < b->id;
      ColliderSlot* low = aLow ? a : b;
      ColliderSlot* high = aLow ? b : a;
      if (PairKey(low->id, high->id) != key) continue;
      if (e.contacts.empty()) {
        e.a = low->collider;
        e.b = high->collider;
        e.bodyA = BodyOf(*low);
        e.bodyB = BodyOf(*high);
        e.velocityA = PreStepVelocity(*low);
        e.velocityB = PreStepVelocity(*high);
      }
      // Bullet's normal points from body 1 toward body 0.
      const Vector3 n = FromBt(p.m_normalWorldOnB);
      ContactPoint cp;
      cp.point = (FromBt(p.getPositionWorldOnA()) + FromBt(p.getPositionWorldOnB())) * 0.5f;
      cp.normal = aLow ? n : -n;
      cp.separation = p.getDistance();
      e.contacts.push_back(cp);
    }
    if (!e.contacts.empty()) collisions.push_back(std::move(e));
  }

  for (const TriggerEvent& e : events)
    Deliver(e);
  for (const CollisionEvent& e : collisions)
    Deliver(e);
}

void PhysicsWorld::Impl::ExitPairsOf(ColliderSlot& s) {
  std::vector<PairTable::Entry> gone;
  triggerPairs.RemoveSlot(s.id, gone);
  std::sort(gone.begin(), gone.end(), [](const auto& x, const auto& y) { return x.key < y.key; });
  std::vector<TriggerEvent> exits;
  for (const auto& e : gone)
    exits.push_back(
        {TriggerEvent::kExit, e.a->collider, e.b->collider, BodyOf(*e.a), BodyOf(*e.b)});
  std::vector<PairTable::Entry> parted;
  touchingPairs.RemoveSlot(s.id, parted);
  for (const TriggerEvent& e : exits)
    Deliver(e);
}

}  // namespace diner
