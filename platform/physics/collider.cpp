#include "platform/physics/collider.h"

#include "platform/core/type_builder.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/detail/physics_impl.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/sphere_collider.h"

namespace diner {

using detail::FromBt;
using detail::ToBt;

DINER_REGISTER(Collider) {
  type.Field("isTrigger", &Collider::isTrigger);
}
DINER_REGISTER(BoxCollider) {
  type.Base<Collider>().Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}
DINER_REGISTER(SphereCollider) {
  type.Base<Collider>()
      .Field("center", &SphereCollider::center)
      .Field("radius", &SphereCollider::radius);
}
DINER_REGISTER(CapsuleCollider) {
  type.Base<Collider>()
      .Field("center", &CapsuleCollider::center)
      .Field("radius", &CapsuleCollider::radius)
      .Field("height", &CapsuleCollider::height)
      .Field("direction", &CapsuleCollider::direction);
}
DINER_REGISTER(MeshCollider) {
  type.Base<Collider>().Field("mesh", &MeshCollider::mesh).Field("convex", &MeshCollider::convex);
}

Collider::~Collider() = default;

void Collider::OnEnable() {
  PhysicsWorld::Of(GetWorld()).Add(*this);
}

void Collider::OnDisable() {
  if (slot_) PhysicsWorld::Of(GetWorld()).Remove(*this);
}

Rigidbody* Collider::AttachedRigidbody() const {
  if (slot_) {
    PhysicsWorld::Of(GetWorld()).Internal().Flush();
    if (slot_ && slot_->body) return slot_->body->rb;
    return nullptr;
  }
  return nullptr;
}

Bounds Collider::GetBounds() const {
  if (!slot_) return {};
  PhysicsWorld::Of(GetWorld()).Internal().Flush();
  const detail::ColliderSlot* s = slot_;
  btVector3 lo, hi;
  if (s->object && s->inWorld) {
    s->object->getCollisionShape()->getAabb(s->object->getWorldTransform(), lo, hi);
  } else if (s->body && s->body->body && s->shape) {
    const btTransform bodyPose = s->body->body->getWorldTransform();
    btTransform local = s->local;
    local.setOrigin(local.getOrigin() - ToBt(s->body->com));
    s->shape->getAabb(bodyPose * local, lo, hi);
  } else {
    return {};
  }
  return {FromBt((lo + hi) * 0.5f), FromBt((hi - lo) * 0.5f)};
}

Vector3 Collider::ClosestPoint(Vector3 point) const {
  const Bounds b = GetBounds();
  if (const auto* box = dynamic_cast<const BoxCollider*>(this)) {
    const GameObject& o = Owner();
    const Vector3 half = Scale(box->Size(), o.LossyScale()) * 0.5f;
    const Vector3 c = o.Position() + o.Rotation() * Scale(box->Center(), o.LossyScale());
    Vector3 local = o.Rotation().Inverse() * (point - c);
    local = {Clamp(local.x, -std::fabs(half.x), std::fabs(half.x)),
             Clamp(local.y, -std::fabs(half.y), std::fabs(half.y)),
             Clamp(local.z, -std::fabs(half.z), std::fabs(half.z))};
    return c + o.Rotation() * local;
  }
  if (dynamic_cast<const SphereCollider*>(this)) {
    const Vector3 d = point - b.center;
    const float r = b.extents.x;
    return d.Length() <= r ? point : b.center + d.Normalized() * r;
  }
  return Max(b.Min(), Min(b.Max(), point));
}

}  // namespace diner
