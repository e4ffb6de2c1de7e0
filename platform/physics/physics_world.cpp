#include "platform/physics/physics_world.h"

#include <algorithm>

#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/detail/physics_impl.h"
#include "platform/physics/rigidbody.h"

namespace diner {

using detail::BodyActor;
using detail::ToBt;

namespace {

// Before each step, spin faster than an eighth of a turn per step is cut back to that (the axis
// is kept). Bullet turns a body by at most that much in a step but keeps any spin, and its
// contacts read the surface speed of the spin it keeps: a flung item (a throw's spin impulse
// is thousands of rad/s on a bun) left an edge ten times faster than it came.
void LimitSpin(btDynamicsWorld* dynamics, btScalar step) {
  auto& impl = *static_cast<PhysicsWorld::Impl*>(dynamics->getWorldUserInfo());
  const btScalar limit = SIMD_PI / (4 * step);
  const btAlignedObjectArray<btRigidBody*>& bodies = impl.dynamics->SteppedBodies();
  for (int i = 0; i < bodies.size(); ++i) {
    btRigidBody* body = bodies[i];
    if (!body->isActive() || body->isStaticOrKinematicObject()) continue;
    const btScalar spin = body->getAngularVelocity().length();
    if (spin > limit) body->setAngularVelocity(body->getAngularVelocity() * (limit / spin));
  }
}

}  // namespace

PhysicsWorld::PhysicsWorld(World& world, PhysicsSettings settings)
    : world_(world),
      settings_(std::move(settings)),
      impl_(std::make_unique<Impl>(world, settings_)) {
  impl_->dynamics->setInternalTickCallback(&LimitSpin, impl_.get(), true);
}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Of(World& world) {
  if (PhysicsWorld* p = world.GetService<PhysicsWorld>()) return *p;
  return *world.AddService(std::make_unique<PhysicsWorld>(world, PhysicsSettings()));
}

//---- Queries -------------------------------------------------------------------------------------

RaycastHit PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                 LayerMask mask, QueryTriggers triggers) {
  return impl_->Cast(origin, direction, maxDistance, mask, triggers, nullptr);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction,
                                                 float maxDistance, LayerMask mask,
                                                 QueryTriggers triggers) {
  std::vector<RaycastHit> hits;
  impl_->Cast(origin, direction, maxDistance, mask, triggers, &hits);
  return hits;
}

std::vector<Collider*> PhysicsWorld::OverlapBox(Vector3 centre, Vector3 halfExtents,
                                                Quaternion rotation, LayerMask mask,
                                                QueryTriggers triggers) {
  std::vector<Collider*> out;
  btBoxShape box(ToBt(Max(halfExtents, Vector3(1e-4f, 1e-4f, 1e-4f))));
  box.setMargin(0);
  impl_->Overlaps(box, ToBt(centre, rotation), mask, triggers, false, out);
  return out;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 centre, float radius, LayerMask mask,
                                                   QueryTriggers triggers) {
  std::vector<Collider*> out;
  btSphereShape sphere(std::max(1e-4f, radius));
  impl_->Overlaps(sphere, ToBt(centre, Quaternion::Identity()), mask, triggers, false, out);
  return out;
}

bool PhysicsWorld::CheckBox(Vector3 centre, Vector3 halfExtents, Quaternion rotation,
                            LayerMask mask, QueryTriggers triggers) {
  std::vector<Collider*> out;
  btBoxShape box(ToBt(Max(halfExtents, Vector3(1e-4f, 1e-4f, 1e-4f))));
  box.setMargin(0);
  impl_->Overlaps(box, ToBt(centre, rotation), mask, triggers, true, out);
  return !out.empty();
}

bool PhysicsWorld::CheckSphere(Vector3 centre, float radius, LayerMask mask,
                               QueryTriggers triggers) {
  std::vector<Collider*> out;
  btSphereShape sphere(std::max(1e-4f, radius));
  impl_->Overlaps(sphere, ToBt(centre, Quaternion::Identity()), mask, triggers, true, out);
  return !out.empty();
}

//---- Settings ------------------------------------------------------------------------------------

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  settings_.matrix.Set(a, b, !ignore);
  impl_->settings.matrix = settings_.matrix;
  // Existing pairs were let through by the old matrix: pair everything afresh.
  for (auto& s : impl_->slots)
    if (s->object && s->inWorld) impl_->ReAdd(s->object.get());
  for (auto& body : impl_->bodies)
    if (body->inWorld) impl_->ReAdd(body->body.get());
}

void PhysicsWorld::SetGravity(Vector3 g) {
  settings_.gravity = g;
  impl_->settings.gravity = g;
  impl_->dynamics->setGravity(ToBt(g));
  for (auto& body : impl_->bodies)
    if (body->inWorld) impl_->ApplyBodyFields(*body, true);
}

//---- Bookkeeping ---------------------------------------------------------------------------------

void PhysicsWorld::SyncTransforms() {
  impl_->SyncAll();
}

int PhysicsWorld::BodyCount() const {
  int n = 0;
  for (const auto& b : impl_->bodies)
    n += b->inWorld ? 1 : 0;
  return n;
}

int PhysicsWorld::AwakeBodyCount() const {
  int n = 0;
  for (const auto& b : impl_->bodies)
    n += b->inWorld && !b->rb->IsKinematic() && b->body->isActive() ? 1 : 0;
  return n;
}

const std::vector<Rigidbody*>& PhysicsWorld::MovedBodies() {
  std::vector<Rigidbody*>& out = impl_->moved;
  out.clear();
  if (impl_->bodiesDirty) {
    // Bodies not yet in the simulation are among them: one walk of all.
    for (const auto& b : impl_->bodies)
      if (!b->inWorld || b->activeBefore || b->body->isActive() ||
          b->owner->TransformVersion() != b->version)
        out.push_back(b->rb);
    return out;
  }
  // Awake during the last step or woken since (new bodies start awake, moved ones are woken by
  // the step that finds them moved), in the order of their creation.
  std::vector<BodyActor*>& found = impl_->movedScratch;
  found.clear();
  const btAlignedObjectArray<btRigidBody*>& stepped = impl_->dynamics->SteppedBodies();
  for (int i = 0; i < stepped.size(); ++i) {
    BodyActor& a = PhysicsWorld::Impl::ActorOf(*stepped[i]);
    if (a.activeBefore || a.awake || a.body->isActive()) found.push_back(&a);
  }
  for (btCollisionObject* o : impl_->dynamics->MaybeAwake())
    if (auto* body = btRigidBody::upcast(o); body && body->isActive())
      found.push_back(&PhysicsWorld::Impl::ActorOf(*body));
  std::sort(found.begin(), found.end(),
            [](const BodyActor* x, const BodyActor* y) { return x->id < y->id; });
  found.erase(std::unique(found.begin(), found.end()), found.end());
  for (const BodyActor* a : found)
    out.push_back(a->rb);
  return out;
}

int PhysicsWorld::ColliderCount() const {
  int n = 0;
  for (const auto& s : impl_->slots)
    n += s->inWorld || s->body ? 1 : 0;
  return n;
}

void PhysicsWorld::OnPhysicsStep(float dt) {
  impl_->Step(dt);
}
void PhysicsWorld::OnRenderPhase() {
  impl_->Interpolate();
}

void PhysicsWorld::Add(Collider& collider) {
  impl_->AddCollider(collider);
}
void PhysicsWorld::Remove(Collider& collider) {
  impl_->RemoveCollider(collider);
}
void PhysicsWorld::Add(Rigidbody& body) {
  impl_->AddBody(body);
}
void PhysicsWorld::Remove(Rigidbody& body) {
  impl_->RemoveBody(body);
}

}  // namespace diner
