// Mirroring scene objects into Bullet: building shapes and bodies, following transforms and
// fields changed by code, stepping, and writing dynamic poses back.
#include <algorithm>
#include <cmath>

#include "platform/core/owned_list.h"
#include "platform/core/world.h"
#include "platform/physics/detail/collider_shapes.h"

namespace diner {

using detail::BodyActor;
using detail::BodyFields;
using detail::ColliderSlot;
using detail::FromBt;
using detail::ObjectInfo;
using detail::SameBits;
using detail::ShapeDesc;
using detail::ToBt;

namespace {

constexpr int kCharacter = detail::ShapeIndex<detail::CharacterShape>();
constexpr int kGroup = btBroadphaseProxy::DefaultFilter;
constexpr int kMask = btBroadphaseProxy::AllFilter;

// Pairs that may touch: the layer matrix, never a body with itself, triggers only where a
// body is involved, solid pairs only where something moves under the simulation.
bool MayPair(const ObjectInfo& a, const ObjectInfo& b, const LayerCollisionMatrix& matrix) {
  if (a.bodyKey && a.bodyKey == b.bodyKey) return false;
  if (!matrix.Collide(a.layer, b.layer)) return false;
  if (a.trigger || b.trigger) return a.hasBody || b.hasBody;
  return a.dynamic || b.dynamic;
}

struct PairFilter final : btOverlapFilterCallback {
  explicit PairFilter(const LayerCollisionMatrix& m) : matrix(m) {}
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    const auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
    const auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
    const auto* a = static_cast<const ObjectInfo*>(o0->getUserPointer());
    const auto* b = static_cast<const ObjectInfo*>(o1->getUserPointer());
    if (!a || !b) return true;
    return MayPair(*a, *b, matrix);
  }
  const LayerCollisionMatrix& matrix;
};

// Unity-style drag (v /= 1 + drag·dt each step) as Bullet's damping ((1 - d)^dt).
float Damping(float drag, float dt) {
  if (drag <= 0 || dt <= 0) return 0;
  return Clamp(1.0f - std::pow(1.0f + drag * dt, -1.0f / dt), 0.0f, 1.0f);
}

float Volume(const btCollisionShape& shape) {
  btVector3 lo, hi;
  shape.getAabb(btTransform::getIdentity(), lo, hi);
  const btVector3 d = hi - lo;
  return std::max(1e-9f, d.x() * d.y() * d.z());
}

}  // namespace

PhysicsWorld::Impl::Impl(World& w, const PhysicsSettings& s) : world(w), settings(s) {
  // Bullet's default pools hold 4,096 contact manifolds and as many pair algorithms, 4.4 MB
  // written through at start; the whole diner has about 50 at once, and past its pools Bullet
  // allocates what it needs.
  btDefaultCollisionConstructionInfo pools;
  pools.m_defaultMaxPersistentManifoldPoolSize = 512;
  pools.m_defaultMaxCollisionAlgorithmPoolSize = 512;
  config = std::make_unique<btDefaultCollisionConfiguration>(pools);
  dispatcher = std::make_unique<detail::Dispatcher>(config.get());
  broadphase = std::make_unique<btDbvtBroadphase>();
  broadphase->getOverlappingPairCache()->setInternalGhostPairCallback(&pairTracker);
  solver = std::make_unique<btSequentialImpulseConstraintSolver>();
  dynamics = std::make_unique<detail::DynamicsWorld>(dispatcher.get(), broadphase.get(),
                                                     solver.get(), config.get());
  dynamics->setGravity(ToBt(settings.gravity));
  dynamics->getSolverInfo().m_numIterations = std::max(1, settings.solverIterations);
  // Static colliders are re-boxed when code moves them, not every step.
  dynamics->setForceUpdateAllAabbs(false);
  filter = std::make_unique<PairFilter>(settings.matrix);
  broadphase->getOverlappingPairCache()->setOverlapFilterCallback(filter.get());
  gDeactivationTime = settings.sleepTime;
}

PhysicsWorld::Impl::~Impl() {
  for (auto& a : bodies)
    if (a->inWorld) dynamics->removeRigidBody(a->body.get());
  for (auto& s : slots)
    if (s->object && s->inWorld) dynamics->removeCollisionObject(s->object.get());
}

//---- Registration --------------------------------------------------------------------------------

void PhysicsWorld::Impl::AddCollider(Collider& c) {
  auto slot = std::make_unique<ColliderSlot>();
  slot->collider = &c;
  slot->owner = &c.Owner();
  slot->ref = &c;
  slot->id = nextId++;
  slot->desc.type = detail::ShapeTypeOf(c);
  slot->isCharacter = slot->desc.type == kCharacter;
  c.slot_ = slot.get();
  unplaced.push_back(slot.get());
  slots.push_back(std::move(slot));
}

void PhysicsWorld::Impl::RemoveCollider(Collider& c) {
  ColliderSlot* s = c.slot_;
  if (!s) return;
  ExitPairsOf(*s);
  Unplace(*s);
  std::erase(unplaced, s);
  c.slot_ = nullptr;
  TakeOwned(slots, s);
}

void PhysicsWorld::Impl::AddBody(Rigidbody& rb) {
  auto a = std::make_unique<BodyActor>();
  a->rb = &rb;
  a->owner = &rb.Owner();
  a->id = nextId++;
  a->info.kind = ObjectInfo::kBody;
  a->info.hasBody = true;
  a->info.bodyKey = a.get();
  a->info.owner = a.get();
  rb.actor_ = a.get();
  bodyOf[&rb.Owner()] = a.get();
  bodiesDirty = true;
  bodies.push_back(std::move(a));
  // Colliders below it may have been static or part of an outer body until now.
  for (Collider* c : rb.Owner().GetComponentsInChildren<Collider>())
    if (ColliderSlot* s = c->slot_) {
      Unplace(*s);
      if (std::find(unplaced.begin(), unplaced.end(), s) == unplaced.end()) unplaced.push_back(s);
    }
}

void PhysicsWorld::Impl::RemoveBody(Rigidbody& rb) {
  BodyActor* a = rb.actor_;
  if (!a) return;
  std::vector<ColliderSlot*> orphans = a->parts;
  orphans.insert(orphans.end(), a->triggers.begin(), a->triggers.end());
  for (ColliderSlot* s : orphans) {
    Unplace(*s);
    if (std::find(unplaced.begin(), unplaced.end(), s) == unplaced.end()) unplaced.push_back(s);
  }
  if (a->inWorld) {
    WakeTouching(a->body.get());
    dynamics->removeRigidBody(a->body.get());
    pairsMayWake = true;
  }
  a->inWorld = false;
  auto it = bodyOf.find(&rb.Owner());
  if (it != bodyOf.end() && it->second == a) bodyOf.erase(it);
  rb.actor_ = nullptr;
  TakeOwned(bodies, a);
}

BodyActor* PhysicsWorld::Impl::OwnerBodyOf(const Collider& c) const {
  for (const GameObject* o = &c.Owner(); o; o = o->Parent()) {
    auto it = bodyOf.find(o);
    if (it != bodyOf.end() && it->second->rb->IsActiveAndEnabled()) return it->second;
  }
  return nullptr;
}

//---- Shapes --------------------------------------------------------------------------------------

ShapeDesc PhysicsWorld::Impl::DescribeShape(const ColliderSlot& s, bool rescale) const {
  ShapeDesc d;
  d.type = s.desc.type;
  d.scale = rescale ? s.collider->Owner().LossyScale() : s.desc.scale;
  detail::VisitShape(d.type, [&]<class Shape>() {
    Shape::Describe(*s.collider, d);
    if (Shape::kUpright) d.scale = Vector3::One();
  });
  return d;
}

std::unique_ptr<btCollisionShape> PhysicsWorld::Impl::BuildShape(ColliderSlot& s,
                                                                 bool dynamicPart) {
  s.triangles.reset();
  std::unique_ptr<btCollisionShape> shape;
  detail::ShapeBuild build{s, dynamicPart, world};
  detail::VisitShape(s.desc.type, [&]<class Shape>() { shape = Shape::Build(s.desc, build); });
  return shape ? std::move(shape) : std::make_unique<btEmptyShape>();
}

// World pose of a collider's shape: its object's pose moved by the (scaled) centre offset.
// Characters stay upright.
static btTransform SlotPose(const ColliderSlot& s) {
  const GameObject& o = s.collider->Owner();
  if (s.isCharacter) return ToBt(o.Position() + s.desc.center, Quaternion::Identity());
  const Quaternion r = o.Rotation();
  return ToBt(o.Position() + r * Scale(s.desc.center, s.desc.scale), r);
}

//---- Placing colliders ---------------------------------------------------------------------------

void PhysicsWorld::Impl::PlaceSlot(ColliderSlot& s) {
  Collider& c = *s.collider;
  if (!c.IsActiveAndEnabled()) return;
  s.isTrigger = !s.isCharacter && c.IsTrigger();
  s.version = c.Owner().TransformVersion();
  s.fieldsVersion = c.FieldsVersion();
  s.desc = DescribeShape(s, true);
  BodyActor* b = s.isCharacter ? nullptr : OwnerBodyOf(c);
  s.body = b;
  s.info.kind = ObjectInfo::kSlot;
  s.info.owner = &s;
  s.info.layer = c.Owner().Layer();
  s.info.trigger = s.isTrigger;
  s.info.hasBody = b != nullptr || s.isCharacter;
  s.info.dynamic = b && !b->rb->IsKinematic();
  s.info.bodyKey = b ? static_cast<const void*>(b) : s.isCharacter ? &s : nullptr;
  if (b && !s.isTrigger) {
    auto at = std::lower_bound(
        b->parts.begin(), b->parts.end(), &s,
        [](const ColliderSlot* x, const ColliderSlot* y) { return x->id < y->id; });
    b->parts.insert(at, &s);
    b->dirtyShape = true;
    bodiesDirty = true;
    return;
  }
  s.shape = BuildShape(s, false);
  s.object = std::make_unique<btCollisionObject>();
  s.object->setCollisionShape(s.shape.get());
  s.object->setUserPointer(&s.info);
  s.object->setFriction(settings.friction);
  s.object->setRestitution(settings.bounciness);
  int flags = s.object->getCollisionFlags();
  if (s.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  flags |= (b || s.isCharacter) ? btCollisionObject::CF_KINEMATIC_OBJECT
                                : btCollisionObject::CF_STATIC_OBJECT;
  s.object->setCollisionFlags(flags);
  // Triggers must keep testing sleeping bodies; plain static geometry must not wake them.
  s.object->forceActivationState(s.isTrigger || s.isCharacter ? DISABLE_DEACTIVATION
                                                              : ISLAND_SLEEPING);
  s.object->setWorldTransform(SlotPose(s));
  dynamics->addCollisionObject(s.object.get(), kGroup, kMask);
  s.inWorld = true;
  if (b) b->triggers.push_back(&s);
  if (!s.info.hasBody && !s.isTrigger) thinPlatesStale = true;
}

void PhysicsWorld::Impl::Unplace(ColliderSlot& s) {
  if (BodyActor* b = s.body; b && !s.object) {
    pairsMayWake = true;
    std::erase(b->parts, &s);
    s.body = nullptr;
    RebuildBody(*b);  // the compound must let go of this shape before it goes
  }
  if (s.body) std::erase(s.body->triggers, &s);
  s.body = nullptr;
  if (s.object) {
    if (!s.info.hasBody && !s.isTrigger) thinPlatesStale = true;
    if (s.inWorld) {
      WakeTouching(s.object.get());
      dynamics->removeCollisionObject(s.object.get());
      pairsMayWake = true;
    }
    s.object.reset();
  }
  s.inWorld = false;
}

void PhysicsWorld::Impl::WakeTouching(btCollisionObject* o) {
  if (!o->getBroadphaseHandle()) return;
  for (btBroadphaseProxy* other : detail::ObjectInfoOf(*o)->neighbours) {
    // Static geometry stays asleep: woken, Bullet would test it against every body resting on
    // it at every step from then on.
    auto* touching = static_cast<btCollisionObject*>(other->m_clientObject);
    if (!touching->isStaticObject()) Wake(*touching);
  }
}

void PhysicsWorld::Impl::Wake(btCollisionObject& o) {
  o.activate(true);
  dynamics->Note(o);
}

void PhysicsWorld::Impl::ReAdd(btCollisionObject* o) {
  WakeTouching(o);
  if (!o->isStaticObject()) Wake(*o);
  if (auto* rb = btRigidBody::upcast(o)) {
    dynamics->removeRigidBody(rb);
    dynamics->addRigidBody(rb, kGroup, kMask);
  } else {
    dynamics->removeCollisionObject(o);
    dynamics->addCollisionObject(o, kGroup, kMask);
  }
}

//---- Bodies --------------------------------------------------------------------------------------

namespace {

// Each part's pose in the body's (unscaled) frame, and the centre of mass among them.
struct PartLayout {
  std::vector<btTransform> locals;
  Vector3 com;
};

PartLayout LayOutParts(PhysicsWorld::Impl& w, BodyActor& a, Vector3 pos, Quaternion rot) {
  const Quaternion inv = rot.Inverse();
  PartLayout out;
  float total = 0;
  for (ColliderSlot* s : a.parts) {
    s->desc = w.DescribeShape(*s, true);
    s->version = s->collider->Owner().TransformVersion();
    s->fieldsVersion = s->collider->FieldsVersion();
    s->shape = w.BuildShape(*s, !a.rb->IsKinematic());
    const btTransform world = SlotPose(*s);
    const Vector3 lp = inv * (FromBt(world.getOrigin()) - pos);
    const Quaternion lr = (inv * FromBt(world.getRotation())).Normalized();
    s->local = ToBt(lp, lr);
    out.locals.push_back(s->local);
    const float v = Volume(*s->shape);
    out.com += lp * v;
    total += v;
  }
  out.com = total > 0 ? out.com / total : Vector3();
  return out;
}

// The body's shape: a lone unrotated part's own shape, an empty shape without parts, or a
// compound around the centre of mass. Sets a.com and a.compound.
btCollisionShape* AssembleShape(BodyActor& a, const PartLayout& layout) {
  const bool lone =
      a.parts.size() == 1 &&
      std::fabs(std::fabs(Dot(FromBt(layout.locals[0].getRotation()), Quaternion())) - 1) < 1e-6f;
  a.compound = !lone && !a.parts.empty();
  a.com = layout.com;
  if (lone) {
    a.com = FromBt(layout.locals[0].getOrigin());
    a.shape.reset();
    return a.parts[0]->shape.get();
  }
  if (a.parts.empty()) {
    a.shape = std::make_unique<btEmptyShape>();
    return a.shape.get();
  }
  auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(a.parts.size()));
  for (size_t i = 0; i < a.parts.size(); ++i) {
    btTransform t = layout.locals[i];
    t.setOrigin(t.getOrigin() - ToBt(a.com));
    compound->addChildShape(t, a.parts[i]->shape.get());
  }
  a.shape = std::move(compound);
  return a.shape.get();
}

// Creates the Bullet body on first use, else gives it the new shape; a body without parts
// touches nothing.
void ShapeBody(BodyActor& a, btCollisionShape* shape, const PhysicsSettings& settings) {
  if (!a.body) {
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, shape);
    a.body = std::make_unique<btRigidBody>(info);
    a.body->setUserPointer(&a.info);
    a.body->setFlags(a.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    a.body->setSleepingThresholds(settings.sleepLinearSpeed, settings.sleepAngularSpeed);
    a.body->setFriction(settings.friction);
    a.body->setRestitution(settings.bounciness);
  } else {
    a.body->setCollisionShape(shape);
  }
  int flags = a.body->getCollisionFlags();
  if (a.parts.empty())
    flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  else
    flags &= ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
  a.body->setCollisionFlags(flags);
}

// The body where its object is, at rest in the interpolation history.
void PoseBody(BodyActor& a, Vector3 pos, Quaternion rot) {
  const btTransform pose = ToBt(pos + rot * a.com, rot);
  a.body->setWorldTransform(pose);
  a.body->setInterpolationWorldTransform(pose);
  a.version = a.rb->Owner().TransformVersion();
  a.prevPos = a.curPos = pos;
  a.prevRot = a.curRot = rot;
  a.settled = true;
}

//---- A body's authored fields, each applied on its own -------------------------------------------

void ApplyGravity(btRigidBody& body, const BodyFields& now, Vector3 gravity) {
  body.setGravity(now.useGravity && !now.isKinematic ? ToBt(gravity) : btVector3(0, 0, 0));
}

void ApplyDrag(btRigidBody& body, const BodyFields& now, float fixedDeltaTime) {
  body.setDamping(Damping(now.drag, fixedDeltaTime), Damping(now.angularDrag, fixedDeltaTime));
}

void ApplyConstraints(btRigidBody& body, const BodyFields& now) {
  const auto free = [&](RigidbodyConstraints c) {
    return HasAny(now.constraints, c) ? 0.0f : 1.0f;
  };
  body.setLinearFactor(btVector3(free(RigidbodyConstraints::FreezePositionX),
                                 free(RigidbodyConstraints::FreezePositionY),
                                 free(RigidbodyConstraints::FreezePositionZ)));
  body.setAngularFactor(btVector3(free(RigidbodyConstraints::FreezeRotationX),
                                  free(RigidbodyConstraints::FreezeRotationY),
                                  free(RigidbodyConstraints::FreezeRotationZ)));
  // Frozen axes also stop at once.
  body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor());
  body.setAngularVelocity(body.getAngularVelocity() * body.getAngularFactor());
}

// Below this smallest half extent (m) a body is swept in either mode: a patty or a lid moves
// further than its own thickness plus a grill plate's in one step of a drop or a throw, and a
// discrete step would find it inside the plate or under it.
constexpr float kSmallBodyHalfExtent = 0.05f;

// Continuous detection sized by the body's smallest half extent, for bodies that ask for it
// and for every small one. Returns whether the body is small.
bool ApplyContinuous(btRigidBody& body, const BodyFields& now, bool hasParts) {
  float r = 0;
  if (hasParts) {
    btVector3 lo, hi;
    body.getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 half = (hi - lo) * 0.5f;
    r = std::max(1e-3f, std::min({half.x(), half.y(), half.z()}));
  }
  const bool small = hasParts && r < kSmallBodyHalfExtent;
  const bool swept = small || (hasParts && now.continuous);
  body.setCcdMotionThreshold(swept ? r * 0.5f : 0.0f);
  body.setCcdSweptSphereRadius(swept ? r * 0.8f : 0.0f);
  return small;
}

// Kinematic or dynamic with its mass and inertia; `force` wakes a dynamic body.
void ApplyMassAndKind(BodyActor& a, const BodyFields& now, float mass, bool force) {
  btRigidBody& body = *a.body;
  const int flags = body.getCollisionFlags();
  if (now.isKinematic) {
    body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    body.setMassProps(0, btVector3(0, 0, 0));
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    body.setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    btVector3 inertia(0, 0, 0);
    if (!a.parts.empty()) body.getCollisionShape()->calculateLocalInertia(mass, inertia);
    if (a.parts.empty() || !(inertia.length2() > 0)) inertia = btVector3(1, 1, 1) * (mass * 0.01f);
    body.setMassProps(mass, inertia);
    if (body.getActivationState() == DISABLE_DEACTIVATION || force)
      body.forceActivationState(ACTIVE_TAG);
    body.activate(true);
  }
  body.updateInertiaTensor();
  a.mass = mass;
  a.info.dynamic = !now.isKinematic;
}

}  // namespace

void PhysicsWorld::Impl::RebuildBody(BodyActor& a) {
  a.dirtyShape = false;
  a.hasClearPose = false;
  GameObject& owner = a.rb->Owner();
  if (!a.rb->IsActiveAndEnabled()) return;
  if (a.inWorld) {
    WakeTouching(a.body.get());
    dynamics->removeRigidBody(a.body.get());
    pairsMayWake = true;
  }
  a.inWorld = false;
  const Vector3 pos = owner.Position();
  const Quaternion rot = owner.Rotation();
  ShapeBody(a, AssembleShape(a, LayOutParts(*this, a, pos, rot)), settings);
  PoseBody(a, pos, rot);
  a.info.layer = owner.Layer();
  ApplyBodyFields(a, true);
  dynamics->addRigidBody(a.body.get(), kGroup, kMask);
  a.inWorld = true;
}

// Returns true when the body must re-enter the world (its pairing rules changed).
bool PhysicsWorld::Impl::ApplyBodyFields(BodyActor& a, bool force) {
  btRigidBody& body = *a.body;
  const BodyFields was = a.fields;
  const BodyFields now = BodyFields::Of(*a.rb);
  a.fields = now;
  a.fieldsVersion = a.rb->FieldsVersion();
  bool readd = false;
  const float mass = std::max(1e-4f, now.mass);
  if (force || now.isKinematic != was.isKinematic || mass != a.mass) {
    readd = now.isKinematic != was.isKinematic;
    ApplyMassAndKind(a, now, mass, force);
    dynamics->Note(body);
    for (ColliderSlot* s : a.triggers) {
      s->info.dynamic = a.info.dynamic;
      if (readd && s->inWorld) ReAdd(s->object.get());
    }
    force = true;  // gravity and factors depend on the mass
  }
  if (force || now.useGravity != was.useGravity) ApplyGravity(body, now, settings.gravity);
  if (force || now.drag != was.drag || now.angularDrag != was.angularDrag)
    ApplyDrag(body, now, settings.fixedDeltaTime);
  if (force || now.constraints != was.constraints) ApplyConstraints(body, now);
  // Held in place by a station now, or let go: where it was last clear of the thin plates no
  // longer counts (KeepOutOfThinPlates looks only at the bodies awake in a step).
  if (now.isKinematic != was.isKinematic || now.constraints != was.constraints)
    a.hasClearPose = false;
  if (force || now.continuous != was.continuous)
    a.small = ApplyContinuous(body, now, !a.parts.empty());
  return readd;
}

void PhysicsWorld::Impl::RefreshBody(BodyActor& a) {
  GameObject& owner = *a.owner;
  // The layer counts among the fields: a change of it bumps the version too.
  if (a.inWorld && !a.dirtyShape && a.rb->FieldsVersion() == a.fieldsVersion) {
    if (owner.TransformVersion() != a.version) TeleportBody(a);
    return;
  }
  if (!a.inWorld || a.dirtyShape) {
    RebuildBody(a);
    return;
  }
  bool readd = ApplyBodyFields(a, false);
  if (owner.Layer() != a.info.layer) {
    a.info.layer = owner.Layer();
    readd = true;
  }
  if (readd) ReAdd(a.body.get());
  if (owner.TransformVersion() != a.version) TeleportBody(a);
}

void PhysicsWorld::Impl::TeleportBody(BodyActor& a) {
  GameObject& owner = a.rb->Owner();
  Vector3 pos = owner.Position();
  const Quaternion rot = owner.Rotation();
  btTransform pose = ToBt(pos + rot * a.com, rot);
  // A small body carried by what it hangs from (an item in the hand as the view turns) stops at
  // the first static surface on its way, as its own motion would; a longer move is a placement.
  constexpr float kFarthestCarry = 0.5f;  // metres
  const btVector3 from = a.body->getWorldTransform().getOrigin();
  const float radius = a.body->getCcdSweptSphereRadius();
  float fraction = 1;
  if (!a.rb->IsKinematic() && radius > 0 && a.inWorld &&
      (pose.getOrigin() - from).length() < kFarthestCarry &&
      SweepToStatic(from, pose.getOrigin(), radius, a.info.layer, fraction)) {
    pose.setOrigin(from + (pose.getOrigin() - from) * std::max(0.0f, fraction - 0.01f));
    pos = FromBt(pose.getOrigin()) - rot * a.com;
  }
  a.body->setWorldTransform(pose);
  if (!a.rb->IsKinematic()) {
    // Kinematic bodies keep the old pose here so Bullet derives their velocity from the move.
    a.body->setInterpolationWorldTransform(pose);
    Wake(*a.body);
  }
  a.body->updateInertiaTensor();
  dynamics->updateSingleAabb(a.body.get());
  a.version = owner.TransformVersion();
  a.prevPos = a.curPos = pos;
  a.prevRot = a.curRot = rot;
  a.settled = true;
  for (ColliderSlot* s : a.parts)
    s->version = s->collider->Owner().TransformVersion();
}

//---- Syncing -------------------------------------------------------------------------------------

void PhysicsWorld::Impl::Flush() {
  if (!unplaced.empty()) {
    std::vector<ColliderSlot*> pending;
    pending.swap(unplaced);
    for (ColliderSlot* s : pending) {
      if (!s->collider->IsActiveAndEnabled()) {
        unplaced.push_back(s);  // its object is being switched off; removal follows
        continue;
      }
      PlaceSlot(*s);
    }
  }
  if (bodiesDirty) {
    bodiesDirty = false;
    for (auto& a : bodies)
      if (!a->inWorld || a->dirtyShape) RebuildBody(*a);
  }
}

void PhysicsWorld::Impl::SyncAll() {
  Flush();
  SyncColliders();
  for (size_t i = 0; i < bodies.size(); ++i)
    RefreshBody(*bodies[i]);
}

void PhysicsWorld::Impl::SyncColliders() {
  for (size_t i = 0; i < slots.size(); ++i) {
    ColliderSlot& s = *slots[i];
    if (!s.inWorld && !s.body) continue;
    // Unmoved and no field or layer written since: nothing to do.
    if (s.owner->TransformVersion() == s.version && s.collider->FieldsVersion() == s.fieldsVersion)
      continue;
    SyncSlot(s);
  }
}

void PhysicsWorld::Impl::SyncSlot(ColliderSlot& s) {
  Collider& c = *s.collider;
  GameObject& o = c.Owner();
  const uint64_t version = o.TransformVersion();
  const bool moved = version != s.version;
  s.fieldsVersion = c.FieldsVersion();
  BodyActor* owner = s.isCharacter ? nullptr : moved ? OwnerBodyOf(c) : s.body;
  const bool trigger = !s.isCharacter && c.IsTrigger();
  if (trigger != s.isTrigger || owner != s.body) {
    Unplace(s);
    PlaceSlot(s);
    return;
  }
  const bool reshaped =
      moved ? !(DescribeShape(s, true) == s.desc) : !detail::SameShape(*s.collider, s.desc);
  if (s.body && !s.object) {  // a part of a compound
    if (reshaped) {
      s.body->dirtyShape = true;
    } else if (moved && &o != &s.body->rb->Owner()) {
      const GameObject& bo = s.body->rb->Owner();
      const Quaternion inv = bo.Rotation().Inverse();
      const btTransform w = SlotPose(s);
      const btTransform local = ToBt(inv * (FromBt(w.getOrigin()) - bo.Position()),
                                     (inv * FromBt(w.getRotation())).Normalized());
      if (!(local.getOrigin() - s.local.getOrigin()).fuzzyZero() ||
          std::fabs(std::fabs(local.getRotation().dot(s.local.getRotation())) - 1) > 1e-6f)
        s.body->dirtyShape = true;
    }
    s.version = version;
    return;
  }
  if (reshaped) {
    Unplace(s);
    PlaceSlot(s);
    return;
  }
  if (o.Layer() != s.info.layer) {
    s.info.layer = o.Layer();
    ReAdd(s.object.get());
  }
  if (moved) {
    if (!s.isTrigger && !s.isCharacter) WakeTouching(s.object.get());  // what rests on it
    s.object->setWorldTransform(SlotPose(s));
    dynamics->updateSingleAabb(s.object.get());
    s.version = version;
  }
}

void PhysicsWorld::Impl::Step(float dt) {
  Flush();
  SyncColliders();
  for (size_t i = 0; i < bodies.size(); ++i) {
    BodyActor& a = *bodies[i];
    RefreshBody(a);
    if (!a.inWorld) continue;
    // A sleeping body has no velocity: Bullet zeroes it when the body falls asleep.
    a.activeBefore = a.body->isActive();
    if (a.activeBefore) a.preStepVelocity = FromBt(a.body->getLinearVelocity());
  }
  bodyWokeInStep = false;
  dispatcher->Forget();
  dynamics->BeginStep(*dispatcher, pairTracker);
  dynamics->stepSimulation(dt, 0, dt);
  dispatcher->Only(nullptr);
  WriteBack();
  CollectAndDeliver();
}

// A small body pressed into a thin plate (by a hard throw, by the hand that pulls it, or carried
// in by the hand it hangs from as the view turns) is pushed out along the plate's nearest face;
// once its centre passes the plate's middle that face is the far one and it goes through, or
// stays inside. A step that ends with the centre inside a thin static box is therefore undone:
// the body goes back to where it was last clear, its motion stopped. A body a station holds
// in place (kinematic, or every position axis frozen) is left where the station puts it.
void PhysicsWorld::Impl::KeepOutOfThinPlates(BodyActor& a) {
  btRigidBody& body = *a.body;
  constexpr auto kFrozen = RigidbodyConstraints::FreezePositionX |
                           RigidbodyConstraints::FreezePositionY |
                           RigidbodyConstraints::FreezePositionZ;
  if (a.fields.isKinematic || (a.fields.constraints & kFrozen) == kFrozen) {
    a.hasClearPose = false;  // placed by a station: where it was clear before no longer counts
    return;
  }
  const btTransform& now = body.getWorldTransform();
  if (!InsideThinPlate(now.getOrigin(), a.info.layer)) {
    a.clearPose = now;
    a.hasClearPose = true;
  } else if (a.hasClearPose) {
    body.setWorldTransform(a.clearPose);
    body.setInterpolationWorldTransform(a.clearPose);
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setInterpolationLinearVelocity(btVector3(0, 0, 0));
  }
}

// Over the bodies awake in the step: one asleep all step was not moved by Bullet, and is drawn
// where it lies (at most one step's easing short of it, as it was when it fell asleep).
void PhysicsWorld::Impl::WriteBack() {
  const btAlignedObjectArray<btRigidBody*>& stepped = dynamics->SteppedBodies();
  for (int i = 0; i < stepped.size(); ++i) {
    BodyActor& a = ActorOf(*stepped[i]);
    if (!a.inWorld) continue;
    const bool active = a.body->isActive();
    if ((active || a.activeBefore) && !a.awake) pairsMayWake = true;
    if (active && !a.activeBefore) bodyWokeInStep = true;
    a.awake = active;
    if (!active && !a.activeBefore) continue;
    if (a.small) KeepOutOfThinPlates(a);
    if (a.fields.isKinematic) continue;
    GameObject& owner = a.rb->Owner();
    const btTransform& t = a.body->getWorldTransform();
    const Quaternion rot = FromBt(t.getRotation()).Normalized();
    const Vector3 pos = FromBt(t.getOrigin()) - rot * a.com;
    owner.SetPositionAndRotation(pos, rot);
    a.version = owner.TransformVersion();
    for (ColliderSlot* s : a.parts)
      if (&s->collider->Owner() == &owner) s->version = a.version;
    // Triggers riding on the body move with it now, so the next step sees them in place.
    for (ColliderSlot* t : a.triggers) {
      t->object->setWorldTransform(SlotPose(*t));
      dynamics->updateSingleAabb(t->object.get());
      t->version = t->collider->Owner().TransformVersion();
    }
    a.prevPos = a.curPos;
    a.prevRot = a.curRot;
    a.curPos = pos;
    a.curRot = rot;
    a.settled = a.prevPos == a.curPos && a.prevRot == a.curRot;
  }
}

void PhysicsWorld::Impl::Interpolate() {
  const Time& time = world.time;
  if (time.fixedDeltaTime <= 0) return;
  const float alpha = Clamp01((time.time - time.fixedTime) / time.fixedDeltaTime);
  // Only a body the last step moved has somewhere to ease to.
  const btAlignedObjectArray<btRigidBody*>& stepped = dynamics->SteppedBodies();
  for (int i = 0; i < stepped.size(); ++i) {
    BodyActor& a = ActorOf(*stepped[i]);
    if (a.settled || !a.inWorld || a.rb->IsKinematic() || !a.rb->Interpolation()) continue;
    GameObject& owner = a.rb->Owner();
    if (owner.TransformVersion() != a.version) continue;  // code moved it: leave it there
    owner.SetPositionAndRotation(LerpUnclamped(a.prevPos, a.curPos, alpha),
                                 Slerp(a.prevRot, a.curRot, alpha));
    a.version = owner.TransformVersion();
    for (ColliderSlot* s : a.parts)
      if (&s->collider->Owner() == &owner) s->version = a.version;
  }
}

}  // namespace diner
