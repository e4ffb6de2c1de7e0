/*
 * Puts colliders into and out of the physics world and answers geometric questions about them.
 * While a collider is in that world, slot_ links it to its Bullet object or body;
 * AttachedRigidbody and GetBounds flush the world before reading through it, and the base and
 * sphere ClosestPoint build on GetBounds. The box ClosestPoint, LocalBox and AppendTriangles work
 * from authored fields and the object's transform instead, so they need no slot.
 */
#include "platform/physics/collider.h"

#include <algorithm>
#include <cmath>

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

// A pure virtual destructor still needs a body, because derived destructors call it.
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
    // A Bullet body's origin is its centre of mass, so com comes off the local offset: a shape at
    // y = 1 with com at y = 0.4 sits 0.6 above that origin.
    local.setOrigin(local.getOrigin() - ToBt(s->body->com));
    s->shape->getAabb(bodyPose * local, lo, hi);
  } else {
    return {};
  }
  return {FromBt((lo + hi) * 0.5f), FromBt((hi - lo) * 0.5f)};
}

Vector3 Collider::ClosestPoint(Vector3 point) const {
  const Bounds b = GetBounds();
  return Max(b.Min(), Min(b.Max(), point));
}

void Collider::AppendTriangles(std::vector<Vector3>& corners) const {
  const std::optional<Bounds> box = LocalBox();
  if (!box) return;
  const GameObject& o = Owner();
  const Vector3 h = box->extents;
  Vector3 p[8];
  // The corner index is a bit mask, bit 0 for +x, bit 1 for +y, bit 2 for +z: corner 5 is (+x, -y,
  // +z).
  for (int i = 0; i < 8; ++i)
    p[i] = o.TransformPoint(box->center +
                            Vector3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z));
  // All six faces list their corners with the same winding, so both triangles cut from each face
  // the same way.
  static const int kFaces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                                   {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
  for (const auto& f : kFaces)
    corners.insert(corners.end(), {p[f[0]], p[f[1]], p[f[2]], p[f[0]], p[f[2]], p[f[3]]});
}

Vector3 BoxCollider::ClosestPoint(Vector3 point) const {
  const GameObject& o = Owner();
  const Vector3 half = Scale(size, o.LossyScale()) * 0.5f;
  const Vector3 c = o.Position() + o.Rotation() * Scale(center, o.LossyScale());
  // The clamp runs in rotated but already scaled space, in metres. A negative scale makes half
  // negative, and fabs keeps the range in order: size 2 at scale -1.5 gives -1.5 to 1.5.
  Vector3 local = o.Rotation().Inverse() * (point - c);
  local = {Clamp(local.x, -std::fabs(half.x), std::fabs(half.x)),
           Clamp(local.y, -std::fabs(half.y), std::fabs(half.y)),
           Clamp(local.z, -std::fabs(half.z), std::fabs(half.z))};
  return c + o.Rotation() * local;
}

Vector3 SphereCollider::ClosestPoint(Vector3 point) const {
  const Bounds b = GetBounds();
  const Vector3 d = point - b.center;
  // A sphere's box reaches one radius along each axis, so one extent is the world radius, scale
  // included.
  const float r = b.extents.x;
  return d.Length() <= r ? point : b.center + d.Normalized() * r;
}

std::optional<Bounds> SphereCollider::LocalBox() const {
  return Bounds{center, Vector3(radius, radius, radius)};
}

std::optional<Bounds> CapsuleCollider::LocalBox() const {
  Vector3 extents(radius, radius, radius);
  // Height includes the caps, so the reach is half of it but at least the radius: height 0.6 with
  // radius 0.5 gives 0.5.
  extents[std::clamp(direction, 0, 2)] = std::max(radius, height * 0.5f);
  return Bounds{center, extents};
}

void MeshCollider::AppendTriangles(std::vector<Vector3>& corners) const {
  const MeshData* m = mesh.Get();
  if (!m) return;
  const GameObject& o = Owner();
  const size_t count = m->positions.size();
  // An incomplete last triple is left out: 8 indices give two triangles.
  for (size_t i = 0; i + 2 < m->indices.size(); i += 3) {
    const uint32_t a = m->indices[i], b = m->indices[i + 1], d = m->indices[i + 2];
    if (a >= count || b >= count || d >= count) continue;
    corners.insert(corners.end(),
                   {o.TransformPoint(m->positions[a]), o.TransformPoint(m->positions[b]),
                    o.TransformPoint(m->positions[d])});
  }
}

}  // namespace diner
