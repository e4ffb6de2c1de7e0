/*
 * Turns calls on a body into changes of its Bullet rigid body. Velocity, force and sleep calls
 * first go through Actor(), which applies pending additions and field changes, so a body enabled
 * or edited moments ago is used in its current state. Without a body in the world, reads return a
 * fallback and writes do nothing. Setting a velocity or adding a force or torque ends by waking
 * the body, because Bullet does not integrate a sleeping one.
 */
#include "platform/physics/rigidbody.h"

#include "platform/core/type_builder.h"
#include "platform/core/world.h"
#include "platform/physics/detail/physics_impl.h"
#include "platform/physics/physics_world.h"

namespace diner {

using detail::BodyActor;
using detail::FromBt;
using detail::ToBt;

namespace {

// Awake, and among the bodies the next step looks at.
void Wake(const Rigidbody& rb, btRigidBody& body) {
  PhysicsWorld::Of(rb.GetWorld()).Internal().Wake(body);
}

}  // namespace

DINER_REGISTER(Rigidbody) {
  type.OnePerObject()
      .Field("mass", &Rigidbody::mass)
      .Field("drag", &Rigidbody::drag)
      .Field("angularDrag", &Rigidbody::angularDrag)
      .Field("useGravity", &Rigidbody::useGravity)
      .Field("isKinematic", &Rigidbody::isKinematic)
      .Field("constraints", &Rigidbody::constraints)
      .Field("interpolation", &Rigidbody::interpolation)
      .Field("collisionDetectionMode", &Rigidbody::collisionDetectionMode)
      .State("velocity", &Rigidbody::Velocity)
      .State("sleeping", &Rigidbody::IsSleeping)
      .Operation("Sleep", &Rigidbody::Sleep)
      .Operation("WakeUp", &Rigidbody::WakeUp);
}

Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() {
  PhysicsWorld::Of(GetWorld()).Add(*this);
}

void Rigidbody::OnDisable() {
  if (actor_) PhysicsWorld::Of(GetWorld()).Remove(*this);
}

BodyActor* Rigidbody::Actor() const {
  if (!actor_) return nullptr;
  PhysicsWorld::Impl& impl = PhysicsWorld::Of(GetWorld()).Internal();
  impl.Flush();
  // actor_ is tested again after each call instead of once at the top, so a body that goes away
  // while pending work is applied gives null, not a stale pointer.
  if (actor_) impl.RefreshBody(*actor_);
  return actor_ && actor_->inWorld ? actor_ : nullptr;
}

Vector3 Rigidbody::Velocity() const {
  const BodyActor* a = Actor();
  return a ? FromBt(a->body->getLinearVelocity()) : Vector3();
}

void Rigidbody::SetVelocity(Vector3 v) {
  BodyActor* a = Actor();
  if (!a || isKinematic) return;
  // Bullet's velocity setter does not apply the linear factor, so frozen axes are masked here: a
  // factor of (1, 0, 1) turns (3, 4, 5) into (3, 0, 5).
  a->body->setLinearVelocity(ToBt(v) * a->body->getLinearFactor());
  Wake(*this, *a->body);
}

Vector3 Rigidbody::AngularVelocity() const {
  const BodyActor* a = Actor();
  return a ? FromBt(a->body->getAngularVelocity()) : Vector3();
}

void Rigidbody::SetAngularVelocity(Vector3 w) {
  BodyActor* a = Actor();
  if (!a || isKinematic) return;
  a->body->setAngularVelocity(ToBt(w) * a->body->getAngularFactor());
  Wake(*this, *a->body);
}

Vector3 Rigidbody::WorldCenterOfMass() const {
  const BodyActor* a = Actor();
  return a ? FromBt(a->body->getCenterOfMassPosition()) : Owner().Position();
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  BodyActor* a = Actor();
  if (!a || isKinematic) return;
  btRigidBody& b = *a->body;
  const btVector3 f = ToBt(force);
  switch (mode) {
    case ForceMode::Force:
      b.applyCentralForce(f);
      break;
    case ForceMode::Acceleration:
      // Bullet divides forces by mass, so multiplying first cancels it: 3 m/s² on a 2 kg body
      // becomes 6 N.
      b.applyCentralForce(f * a->mass);
      break;
    case ForceMode::Impulse:
      b.applyCentralImpulse(f);
      break;
    case ForceMode::VelocityChange:
      b.setLinearVelocity(b.getLinearVelocity() + f * b.getLinearFactor());
      break;
  }
  Wake(*this, b);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  BodyActor* a = Actor();
  if (!a || isKinematic) return;
  btRigidBody& b = *a->body;
  const btVector3 t = ToBt(torque);
  // World inertia R·I·Rᵀ, for the modes that ignore it.
  const auto inertiaTimes = [&](const btVector3& v) {
    const btMatrix3x3& r = b.getWorldTransform().getBasis();
    const btVector3 inv = b.getInvInertiaDiagLocal();
    // Bullet stores inverse inertia, so it is inverted back: 0.5 gives 2. An axis with inverse 0
    // cannot be turned by torque and gets 0 instead of a division by zero.
    const btVector3 diag(inv.x() > 0 ? 1 / inv.x() : 0, inv.y() > 0 ? 1 / inv.y() : 0,
                         inv.z() > 0 ? 1 / inv.z() : 0);
    // Read right to left: world vector into body axes, scaled by the diagonal inertia there, then
    // back to world axes.
    return r * (diag * (r.transpose() * v));
  };
  switch (mode) {
    case ForceMode::Force:
      b.applyTorque(t);
      break;
    case ForceMode::Acceleration:
      b.applyTorque(inertiaTimes(t));
      break;
    case ForceMode::Impulse:
      b.applyTorqueImpulse(t);
      break;
    case ForceMode::VelocityChange:
      b.setAngularVelocity(b.getAngularVelocity() + t * b.getAngularFactor());
      break;
  }
  Wake(*this, b);
}

void Rigidbody::AddExplosionForce(float force, Vector3 centre, float radius, float upwardsModifier,
                                  ForceMode mode) {
  if (!Actor() || isKinematic) return;
  const Vector3 at = WorldCenterOfMass();
  const float distance = Distance(at, centre);
  if (radius > 0 && distance > radius) return;
  // Linear falloff from the real centre, not the lowered one: force 100 and radius 10 at distance
  // 4 give 60. A radius of zero or less skips both the cut-off and the division.
  const float strength = radius > 0 ? force * (1 - distance / radius) : force;
  // With the body 3 m to the side of the centre and a modifier of 4, the push points along (0.6,
  // 0.8), mostly upwards.
  Vector3 dir = (at - (centre - Vector3(0, upwardsModifier, 0))).Normalized();
  // A body exactly at the lowered centre has no direction away from it, so it is pushed straight
  // up.
  if (dir.SqrLength() == 0) dir = Vector3::Up();
  AddForce(dir * strength, mode);
}

void Rigidbody::MovePosition(Vector3 position) {
  Owner().SetPosition(position);
}

void Rigidbody::Sleep() {
  BodyActor* a = Actor();
  if (!a || isKinematic) return;
  // Velocities are cleared before the state changes; otherwise the body would resume its old
  // motion when woken.
  a->body->setLinearVelocity(btVector3(0, 0, 0));
  a->body->setAngularVelocity(btVector3(0, 0, 0));
  a->body->setActivationState(ISLAND_SLEEPING);
}

bool Rigidbody::IsSleeping() const {
  const BodyActor* a = Actor();
  return a && !isKinematic && !a->body->isActive();
}

void Rigidbody::WakeUp() {
  if (BodyActor* a = Actor()) Wake(*this, *a->body);
}

}  // namespace diner
