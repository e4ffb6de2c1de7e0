// Ray, overlap and sweep queries against the mirrored scene.
#include <algorithm>
#include <cmath>

#include "platform/physics/detail/physics_impl.h"

namespace diner {

using detail::BodyActor;
using detail::ColliderSlot;
using detail::FromBt;
using detail::ObjectInfo;
using detail::ToBt;

namespace {

constexpr float kFarthestRay = 1e4f;  // rays "to infinity" stop here (m)

// Null for an object that was given no user pointer; the filters below skip such objects.
const ObjectInfo* InfoOf(const btCollisionObject* o) {
  return static_cast<const ObjectInfo*>(o->getUserPointer());
}

// Gathers ray hits in one of two modes: the nearest hit only, or every hit in the order Bullet
// reports them, which Cast then sorts. Overriding needsCollision replaces Bullet's own group and
// mask test with the layer mask and trigger rule.
struct RayCollector final : btCollisionWorld::RayResultCallback {
  struct Hit {
    const btCollisionObject* object;
    int child;
    float fraction;
    btVector3 normal;
  };
  RayCollector(const PhysicsWorld::Impl& impl, LayerMask mask, QueryTriggers triggers, bool all)
      : impl(impl), mask(mask), triggers(triggers), all(all) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const ObjectInfo* info = InfoOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return info && impl.Accepts(*info, mask, triggers);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    const btCollisionObject* o = r.m_collisionObject;
    const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                           : o->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // For a compound shape Bullet puts the child's index in the triangle index; a hit without
    // local shape info gives -1. MakeHit passes the value on to find the collider.
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    m_collisionObject = o;
    // m_closestHitFraction stays as it was here, so Bullet does not cut the ray short and goes on
    // reporting hits farther away.
    if (all) {
      hits.push_back({o, child, static_cast<float>(r.m_hitFraction), n});
      return m_closestHitFraction;
    }
    // Shortens the ray to this hit: after one at 0.4, Bullet drops whatever lies beyond 0.4, so
    // the last hit stored in best is the nearest.
    m_closestHitFraction = r.m_hitFraction;
    best = {o, child, static_cast<float>(r.m_hitFraction), n};
    return r.m_hitFraction;
  }

  const PhysicsWorld::Impl& impl;
  LayerMask mask;
  QueryTriggers triggers;
  bool all;
  Hit best{};             // the nearest hit when not collecting all
  std::vector<Hit> hits;  // every hit when collecting all
};

// Collects the colliders a probe object touches. A collider is added once per contact point, so
// the list can hold duplicates until Overlaps removes them.
struct OverlapCollector final : btCollisionWorld::ContactResultCallback {
  OverlapCollector(const PhysicsWorld::Impl& impl, const btCollisionObject* probe, LayerMask mask,
                   QueryTriggers triggers)
      : impl(impl), probe(probe), mask(mask), triggers(triggers) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (o == probe) return false;
    const ObjectInfo* info = InfoOf(o);
    return info && impl.Accepts(*info, mask, triggers);
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    // Drops points that are still apart; a distance of exactly 0 counts as an overlap.
    if (cp.getDistance() > 0) return 0;
    // Bullet may hand over the pair in either order, so the other object and its child index must
    // be taken from the same side.
    const bool probeFirst = w0->getCollisionObject() == probe;
    const btCollisionObject* other =
        probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
    if (ColliderSlot* s = impl.SlotFrom(other, probeFirst ? index1 : index0)) found.push_back(s);
    return 0;
  }

  const PhysicsWorld::Impl& impl;
  const btCollisionObject* probe;
  LayerMask mask;
  QueryTriggers triggers;
  std::vector<ColliderSlot*> found;
};

// A sweep that keeps only what the moving shape runs into: a touch it moves away from (or
// along) is no hit, so a shape resting on a surface can still slide off it.
struct ApproachSweep : btCollisionWorld::ClosestConvexResultCallback {
  ApproachSweep(const btVector3& from, const btVector3& to)
      : ClosestConvexResultCallback(from, to), motion(to - from) {}
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r,
                           bool normalInWorldSpace) override {
    const btVector3 n =
        normalInWorldSpace
            ? r.m_hitNormalLocal
            : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // The normal points from the surface toward the moving shape, so a negative product means
    // moving into it. Sliding by (1, 0, 0) over a floor with normal (0, 1, 0) gives 0 and is
    // skipped; (1, -0.1, 0) gives -0.1 and counts. Skipping leaves m_closestHitFraction alone, so
    // a hit farther along can still be found.
    if (n.dot(motion) >= -1e-6f) return 1;
    return ClosestConvexResultCallback::addSingleResult(r, true);
  }
  btVector3 motion;
};

// The nearest hit along a sweep that the moving shape actually runs into.
struct SweepCollector final : ApproachSweep {
  SweepCollector(const PhysicsWorld::Impl& impl, const btCollisionObject* self, int layer,
                 const btVector3& from, const btVector3& to)
      : ApproachSweep(from, to), impl(impl), self(self), layer(layer) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    // The moving object would otherwise run into itself at the start of the sweep. Objects without
    // contact response, such as triggers and bodies without parts, do not block.
    if (o == self || !o->hasContactResponse()) return false;
    const ObjectInfo* info = InfoOf(o);
    return info && !info->trigger && impl.settings.matrix.Collide(layer, info->layer);
  }

  const PhysicsWorld::Impl& impl;
  const btCollisionObject* self;
  int layer;
};

struct PenetrationCollector final : btCollisionWorld::ContactResultCallback {
  PenetrationCollector(const PhysicsWorld::Impl& impl, const btCollisionObject* self, int layer)
      : impl(impl), self(self), layer(layer) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (o == self || !o->hasContactResponse()) return false;
    const ObjectInfo* info = InfoOf(o);
    return info && !info->trigger && impl.settings.matrix.Collide(layer, info->layer);
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                           const btCollisionObjectWrapper* w1, int, int) override {
    // Mere touching is no penetration, so 0 is dropped here, unlike in OverlapCollector.
    if (cp.getDistance() >= 0) return 0;
    const bool selfFirst = w0->getCollisionObject() == self;
    // Bullet's normal points from object 1 toward object 0.
    const btVector3 n = selfFirst ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
    const btCollisionObject* other =
        selfFirst ? w1->getCollisionObject() : w0->getCollisionObject();
    auto it = std::find_if(deepest.begin(), deepest.end(),
                           [&](const Push& p) { return p.other == other; });
    if (it == deepest.end()) {
      deepest.push_back({other, n, -cp.getDistance()});
    } else if (-cp.getDistance() > it->depth) {
      it->normal = n;
      it->depth = -cp.getDistance();
    }
    return 0;
  }

  // The normal is the way out for self and the depth is a positive length, so their product is the
  // move that clears this contact.
  struct Push {
    const btCollisionObject* other;
    btVector3 normal;
    float depth;
  };
  const PhysicsWorld::Impl& impl;
  const btCollisionObject* self;
  int layer;
  std::vector<Push> deepest;
};

}  // namespace

// The layer must be in the mask, and a trigger also needs the query to ask for triggers.
bool PhysicsWorld::Impl::Accepts(const ObjectInfo& info, LayerMask mask,
                                 QueryTriggers triggers) const {
  return mask.Contains(info.layer) && (!info.trigger || triggers == QueryTriggers::Collide);
}

// Returns an empty hit when the object and child lead to no collider. The rigidbody is null for a
// collider that belongs to no body.
RaycastHit PhysicsWorld::Impl::MakeHit(const btCollisionObject* o, int child, Vector3 point,
                                       Vector3 normal, float distance) const {
  RaycastHit hit;
  ColliderSlot* s = SlotFrom(o, child);
  if (!s) return hit;
  hit.collider = s->collider;
  hit.rigidbody = s->body ? s->body->rb : nullptr;
  hit.gameObject = &s->collider->Owner();
  hit.point = point;
  hit.normal = normal.Normalized();
  hit.distance = distance;
  return hit;
}

// Casts one ray and returns the nearest hit, or an empty one. With a list given, it appends the
// hits in order of distance and returns the list's front, so the list must arrive empty for that
// to be this ray's nearest.
RaycastHit PhysicsWorld::Impl::Cast(Vector3 origin, Vector3 direction, float maxDistance,
                                    LayerMask mask, QueryTriggers triggers,
                                    std::vector<RaycastHit>* all) {
  // Places colliders still waiting and rebuilds bodies marked dirty. It does not pick up objects
  // that code has moved since the last sync.
  Flush();
  const Vector3 dir = direction.Normalized();
  // Written as a negation so that a NaN distance is refused too.
  if (dir.SqrLength() == 0 || !(maxDistance > 0)) return {};
  // An infinite distance becomes 10,000 m, which keeps the ray's end point finite.
  const float length = std::min(maxDistance, kFarthestRay);
  const btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
  RayCollector collector(*this, mask, triggers, all != nullptr);
  dynamics->rayTest(from, to, collector);
  // Fractions are relative to the shortened length: 0.25 on a 40 m ray is a hit at 10 m.
  auto hitOf = [&](const RayCollector::Hit& h) {
    return MakeHit(h.object, h.child, origin + dir * (h.fraction * length), FromBt(h.normal),
                   h.fraction * length);
  };
  if (!all) return collector.best.object ? hitOf(collector.best) : RaycastHit();
  // Bullet's reporting order does not follow distance; equal fractions keep the order they were
  // reported in.
  std::stable_sort(collector.hits.begin(), collector.hits.end(),
                   [](const auto& a, const auto& b) { return a.fraction < b.fraction; });
  for (const auto& h : collector.hits)
    if (RaycastHit hit = hitOf(h)) all->push_back(hit);
  return all->empty() ? RaycastHit() : all->front();
}

// Appends to out the colliders that touch the shape at the pose. The probe is a temporary object
// that never enters the world, and the shape stays the caller's.
void PhysicsWorld::Impl::Overlaps(btCollisionShape& shape, const btTransform& pose, LayerMask mask,
                                  QueryTriggers triggers, bool firstOnly,
                                  std::vector<Collider*>& out) {
  Flush();
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(pose);
  OverlapCollector collector(*this, &probe, mask, triggers);
  dynamics->contactTest(&probe, collector);
  auto& found = collector.found;
  // Sorting by id brings duplicates together for std::unique, and makes the result follow the
  // order of registration instead of Bullet's order of contacts.
  std::sort(found.begin(), found.end(),
            [](const ColliderSlot* a, const ColliderSlot* b) { return a->id < b->id; });
  found.erase(std::unique(found.begin(), found.end()), found.end());
  for (ColliderSlot* s : found) {
    out.push_back(s->collider);
    // The first is the collider registered earliest, not the nearest.
    if (firstOnly) return;
  }
}

namespace {
// The nearest solid static collider a sphere carried from `from` to `to` runs into.
struct StaticSweepCollector final : ApproachSweep {
  StaticSweepCollector(const PhysicsWorld::Impl& impl, int layer, const btVector3& from,
                       const btVector3& to)
      : ApproachSweep(from, to), impl(impl), layer(layer) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const ObjectInfo* info = InfoOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    // Bodies are left out by their kind. Characters and triggers riding on a body are left out by
    // hasBody, which PlaceSlot sets for both.
    return info && info->kind == ObjectInfo::kSlot && !info->trigger && !info->hasBody &&
           impl.settings.matrix.Collide(layer, info->layer);
  }
  const PhysicsWorld::Impl& impl;
  int layer;
};
}  // namespace

// Writes fraction only on a hit. TeleportBody uses it to stop a carried body just short of the
// surface.
bool PhysicsWorld::Impl::SweepToStatic(const btVector3& from, const btVector3& to, float radius,
                                       int layer, float& fraction) {
  btSphereShape sphere(radius);
  StaticSweepCollector collector(*this, layer, from, to);
  dynamics->convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                            btTransform(btQuaternion::getIdentity(), to), collector, 0);
  if (!collector.hasHit()) return false;
  fraction = collector.m_closestHitFraction;
  return true;
}

// Plates are thin, solid, static boxes: their far face is nearer than a small body's own size,
// so the solver would push a body whose centre got past the middle out through it. Thick boxes
// push a body out the way it came.
void PhysicsWorld::Impl::FindThinPlates() {
  constexpr float kThin = 0.05f;  // metres: half the thickness below which a box is a plate
  thinPlates.clear();
  for (const std::unique_ptr<ColliderSlot>& s : slots) {
    // A solid part of a body has no object of its own, so the object test also skips those.
    if (!s->inWorld || !s->object || s->info.hasBody || s->info.trigger) continue;
    const auto* box = dynamic_cast<const btBoxShape*>(s->object->getCollisionShape());
    if (!box) continue;
    const btVector3 half = box->getHalfExtentsWithMargin();
    // The thinnest axis decides: a box 0.06 m thick has a half extent of 0.03 and is a plate, one
    // 0.12 m thick has 0.06 and is not.
    if (std::min({half.x(), half.y(), half.z()}) < kThin) thinPlates.push_back(s.get());
  }
  // The list holds bare slot pointers. PlaceSlot and Unplace set this flag when a solid static
  // collider comes or goes, so the list is rebuilt before its next use; new code that adds or
  // drops such colliders must do the same.
  thinPlatesStale = false;
}

bool PhysicsWorld::Impl::InsideThinPlate(const btVector3& point, int layer) {
  // This deep (metres) is inside: within a box's rounded margin a body only touches it.
  constexpr float kDeep = 0.004f;
  if (thinPlatesStale) FindThinPlates();
  for (const ColliderSlot* s : thinPlates) {
    // The world bounds and the layer test reject most plates cheaply before the point is turned
    // into the box's own frame.
    const btBroadphaseProxy* bounds = s->object->getBroadphaseHandle();
    const btVector3& lo = bounds->m_aabbMin;
    const btVector3& hi = bounds->m_aabbMax;
    if (point.x() < lo.x() || point.y() < lo.y() || point.z() < lo.z() || point.x() > hi.x() ||
        point.y() > hi.y() || point.z() > hi.z() || !settings.matrix.Collide(layer, s->info.layer))
      continue;
    // The cast holds because FindThinPlates admits nothing but boxes.
    const auto& box = static_cast<const btBoxShape&>(*s->object->getCollisionShape());
    // Distance from the point to the nearer face along each box axis, negative outside. With a
    // half thickness of 0.03, a point 0.01 from the middle is 0.02 deep and inside; one 0.028 from
    // it is 0.002 deep and only touching.
    const btVector3 depth =
        box.getHalfExtentsWithMargin() - s->object->getWorldTransform().invXform(point).absolute();
    if (std::min({depth.x(), depth.y(), depth.z()}) > kDeep) return true;
  }
  return false;
}

bool PhysicsWorld::Impl::Sweep(const btConvexShape& shape, const btTransform& from,
                               const btTransform& to, int layer, const btCollisionObject* self,
                               float& fraction, Vector3& normal) {
  // The approach test sees only the movement of the origin: a sweep that merely rotates has zero
  // motion and reports no hit.
  SweepCollector collector(*this, self, layer, from.getOrigin(), to.getOrigin());
  dynamics->convexSweepTest(&shape, from, to, collector, 0);
  if (!collector.hasHit()) return false;
  fraction = collector.m_closestHitFraction;
  normal = FromBt(collector.m_hitNormalWorld).Normalized();
  return true;
}

// Moves self out of what it penetrates and returns the total shift; the caller has to carry that
// over to the scene object. groundNormal is replaced only by a normal pointing further up, so its
// starting value sets the least slope that counts. touchedAbove is only ever set, so the caller
// must clear it first.
Vector3 PhysicsWorld::Impl::Depenetrate(btCollisionObject& self, int layer, Vector3& groundNormal,
                                        bool& touchedAbove) {
  Vector3 total;
  // Leaving one object can push self into another, so the contacts are tested again from the new
  // pose, at most four times.
  for (int pass = 0; pass < 4; ++pass) {
    PenetrationCollector collector(*this, &self, layer);
    dynamics->contactTest(&self, collector);
    if (collector.deepest.empty()) break;
    btVector3 push(0, 0, 0);
    for (const auto& p : collector.deepest) {
      // Pushes add up, so opposite walls that each press in 0.02 cancel out, and the loop ends
      // with self still between them.
      push += p.normal * p.depth;
      if (p.normal.y() > groundNormal.y) groundNormal = FromBt(p.normal);
      // True for a surface whose normal points more than 30 degrees below the horizontal, such as
      // a ceiling.
      if (p.normal.y() < -0.5f) touchedAbove = true;
    }
    btTransform t = self.getWorldTransform();
    t.setOrigin(t.getOrigin() + push);
    self.setWorldTransform(t);
    total += FromBt(push);
    // The length is squared: a push under 0.00001 m ends the loop.
    if (push.length2() < 1e-10f) break;
  }
  return total;
}

}  // namespace diner
