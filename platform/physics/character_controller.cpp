#include "platform/physics/character_controller.h"

#include <cmath>

#include "platform/core/type_builder.h"
#include "platform/core/world.h"
#include "platform/physics/detail/physics_impl.h"
#include "platform/physics/physics_world.h"

namespace diner {

using detail::ColliderSlot;
using detail::FromBt;
using detail::ToBt;

DINER_REGISTER(CharacterController) {
  type.Base<Collider>()
      .Field("height", &CharacterController::height)
      .Field("radius", &CharacterController::radius)
      .Field("center", &CharacterController::center)
      .Field("skinWidth", &CharacterController::skinWidth)
      .Field("stepOffset", &CharacterController::stepOffset)
      .Field("slopeLimit", &CharacterController::slopeLimit)
      .State("isGrounded", &CharacterController::IsGrounded)
      .State("velocity", &CharacterController::Velocity);
}

namespace {

constexpr float kGap = 0.002f;  // kept between the capsule and what it stops against (m)
constexpr int kSlideIterations = 4;

// One collide-and-slide pass of the capsule centre `c` along `motion`.
struct Mover {
  PhysicsWorld::Impl& impl;
  const btConvexShape& shape;
  const btCollisionObject* self;
  int layer;
  float minWalkableY;  // cos(slope limit)

  // Moves along `motion`, sliding on what it meets. `hitWall` is set for steep surfaces,
  // `ground` takes the most upward walkable normal met.
  Vector3 Slide(Vector3 c, Vector3 motion, bool horizontalOnly, bool& hitWall,
                Vector3& ground) const {
    for (int i = 0; i < kSlideIterations && motion.SqrLength() > 1e-12f; ++i) {
      float f = 1;
      Vector3 n;
      const float len = motion.Length();
      if (!impl.Sweep(shape, ToBt(c, Quaternion()), ToBt(c + motion, Quaternion()), layer, self, f,
                      n)) {
        return c + motion;
      }
      const float travel = std::max(0.0f, f * len - kGap);
      c += motion * (travel / len);
      Vector3 rest = motion * (1 - f);
      if (n.y >= minWalkableY) {
        if (n.y > ground.y) ground = n;
      } else {
        hitWall = true;
        if (horizontalOnly) {
          // A wall or a too-steep slope: slide along it without climbing.
          n = Vector3(n.x, 0, n.z).Normalized();
          if (n.SqrLength() == 0) return c;
        }
      }
      motion = rest - n * Dot(rest, n);
    }
    return c;
  }

  // Straight up or down by `distance` (signed); returns how far it went and the normal hit.
  float Vertical(Vector3& c, float distance, Vector3& normal) const {
    if (distance == 0) return 0;
    float f = 1;
    Vector3 n;
    const Vector3 motion(0, distance, 0);
    if (!impl.Sweep(shape, ToBt(c, Quaternion()), ToBt(c + motion, Quaternion()), layer, self, f,
                    n)) {
      c += motion;
      normal = Vector3();
      return std::fabs(distance);
    }
    const float travel = std::max(0.0f, f * std::fabs(distance) - kGap);
    c.y += distance > 0 ? travel : -travel;
    normal = n;
    return travel;
  }
};

// A fingerprint of what lies within `margin` of `self`: which objects, and how often each has
// been moved or changed (Bullet counts that per object). Independent of the tree's order.
uint64_t Surroundings(btCollisionWorld& world, const btCollisionObject& self, float margin) {
  struct Near final : btBroadphaseAabbCallback {
    const btCollisionObject* self = nullptr;
    uint64_t sum = 0, count = 0;
    bool process(const btBroadphaseProxy* proxy) override {
      const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      if (o == self) return true;
      // splitmix64 of the object and its revision, summed.
      uint64_t x =
          reinterpret_cast<uintptr_t>(o) ^
          (static_cast<uint64_t>(static_cast<uint32_t>(o->getUpdateRevisionInternal())) << 40);
      x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
      x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
      sum += x ^ (x >> 31);
      ++count;
      return true;
    }
  } near;
  near.self = &self;
  btVector3 min, max;
  self.getCollisionShape()->getAabb(self.getWorldTransform(), min, max);
  const btVector3 grow(margin, margin, margin);
  world.getBroadphase()->aabbTest(min - grow, max + grow, near);
  return near.sum ^ (near.count * 0x9e3779b97f4a7c15ull);
}

}  // namespace

bool CharacterController::MayRest(Vector3 delta) const {
  // The capsule stays upright: only where it is matters, not how the object is turned.
  return resting_ && restPosition_ == Owner().Position() && delta.x == 0 && delta.z == 0 &&
         delta.y <= 0 && flags_ == CollisionFlags::Below;
}

CollisionFlags CharacterController::Move(Vector3 delta) {
  GameObject& o = Owner();
  const Vector3 start = o.Position();
  const float dt = GetWorld().time.deltaTime;
  ColliderSlot* s = slot_;
  PhysicsWorld::Impl* impl = s ? &PhysicsWorld::Of(GetWorld()).Internal() : nullptr;
  if (impl) {
    impl->Flush();
    s = slot_;
  }
  if (!impl || !s || !s->object) {
    o.SetPosition(start + delta);
    resting_ = false;
    flags_ = CollisionFlags::None;
    velocity_ = dt > 0 ? delta / dt : Vector3();
    return flags_;
  }
  // Crouching changes the capsule: rebuild it before moving.
  if (!(impl->DescribeShape(*s, false) == s->desc) || o.Layer() != s->info.layer) {
    impl->Unplace(*s);
    impl->PlaceSlot(*s);
  }
  btCollisionObject& self = *s->object;
  // Standing on the ground, pressed down by nothing but gravity, with nothing near moved or
  // changed since the last Move: that Move's answer holds, and its sweeps would find it again.
  const float nearMargin = std::max(std::max(0.0f, stepOffset), skinWidth) + 0.1f;
  if (MayRest(delta) && Surroundings(*impl->dynamics, self, nearMargin) == surroundings_) {
    velocity_ = Vector3();
    return flags_;
  }
  const auto& shape = static_cast<const btConvexShape&>(*self.getCollisionShape());
  const Mover mover{*impl, shape, &self, o.Layer(),
                    std::cos(Clamp(slopeLimit, 0.0f, 90.0f) * kDeg2Rad) - 1e-4f};
  const bool wasGrounded = IsGrounded();
  const Vector3 horizontal(delta.x, 0, delta.z);

  // Ground under the capsule's axis within the step offset: standing on a step's edge counts.
  const btSphereShape feeler(0.01f);
  const float capsuleRadius = static_cast<const btCapsuleShape&>(shape).getRadius();
  const float halfCylinder = static_cast<const btCapsuleShape&>(shape).getHalfHeight();
  auto groundUnderAxis = [&](Vector3 c) {
    const Vector3 from = c - Vector3(0, halfCylinder, 0);
    const Vector3 to = from - Vector3(0, capsuleRadius + std::max(0.0f, stepOffset) + kGap * 4, 0);
    float f = 1;
    Vector3 n;
    return impl->Sweep(feeler, ToBt(from, Quaternion()), ToBt(to, Quaternion()), o.Layer(), &self,
                       f, n) &&
           n.y >= mover.minWalkableY;
  };

  const float feet = start.y + center.y - halfCylinder - capsuleRadius;
  struct Attempt {
    Vector3 c;
    CollisionFlags flags = CollisionFlags::None;
    float progress = 0;  // horizontal distance made
  };
  auto attempt = [&](float step) {
    Attempt r;
    Vector3 ground(0, -2, 0);
    Vector3 c = start + center;
    Vector3 n;
    // Up: the step lift plus any upward motion.
    const float up = step + std::max(0.0f, delta.y);
    const float lifted = mover.Vertical(c, up, n);
    if (delta.y > 0 && lifted + 1e-5f < up) r.flags = r.flags | CollisionFlags::Above;
    // Across.
    bool wall = false;
    const Vector3 before = c;
    c = mover.Slide(c, horizontal, true, wall, ground);
    r.progress = Vector3(c.x - before.x, 0, c.z - before.z).Length();
    if (wall) r.flags = r.flags | CollisionFlags::Sides;
    // Down: undo the lift, fall by the downward motion, and look a little further for ground.
    const float down = std::min(lifted, step) + std::max(0.0f, -delta.y);
    const float probe = std::max(skinWidth, kGap * 4);
    Vector3 probeC = c;
    Vector3 floor;
    const float went = mover.Vertical(probeC, -(down + probe), floor);
    if (floor.SqrLength() > 0) {
      c.y -= std::min(went, down);
      // An edge counts as ground when it is no higher than a step above the start.
      const float contactY = c.y - halfCylinder - floor.y * capsuleRadius;
      const bool edgeInReach = contactY - feet <= std::max(0.0f, stepOffset) + kGap * 4;
      if (floor.y >= mover.minWalkableY || (edgeInReach && groundUnderAxis(c))) {
        r.flags = r.flags | CollisionFlags::Below;
      } else if (went < down) {
        // Landed on a slope too steep to stand on: slide down it.
        c = mover.Slide(c, Vector3(0, -(down - went), 0), false, wall, ground);
        r.flags = r.flags | CollisionFlags::Sides;
      }
    } else {
      c.y -= down;
    }
    r.c = c;
    return r;
  };

  const float step = wasGrounded && horizontal.SqrLength() > 0 ? std::max(0.0f, stepOffset) : 0;
  Attempt best = attempt(step);
  if (step > 0 &&
      (!HasAny(best.flags, CollisionFlags::Below) || best.progress + 1e-4f < horizontal.Length())) {
    // The lift may have led nowhere (a steep slope) or into an overhang: try it flat.
    // A lift that gains no ground would only ratchet the capsule up a ledge.
    const Attempt flat = attempt(0);
    if (!HasAny(best.flags, CollisionFlags::Below) || flat.progress + 1e-3f >= best.progress)
      best = flat;
  }
  CollisionFlags flags = best.flags;
  Vector3 c = best.c;

  // Whatever moved into the capsule since (or rounding) is pushed out.
  self.setWorldTransform(ToBt(c, Quaternion()));
  Vector3 floorNormal(0, -2, 0);
  bool above = false;
  c += impl->Depenetrate(self, o.Layer(), floorNormal, above);
  if (floorNormal.y >= mover.minWalkableY) flags = flags | CollisionFlags::Below;
  if (above) flags = flags | CollisionFlags::Above;

  const Vector3 end = c - center;
  o.SetPosition(end);
  self.setWorldTransform(ToBt(c, Quaternion()));
  impl->dynamics->updateSingleAabb(&self);
  s->version = o.TransformVersion();
  flags_ = flags;
  velocity_ = dt > 0 ? (end - start) / dt : Vector3();
  // At rest when this Move made no way: the next one may then skip its sweeps (what lay
  // around is taken down only then; a capsule on its way has no use for it).
  resting_ = end == start;
  restPosition_ = end;
  surroundings_ = resting_ ? Surroundings(*impl->dynamics, self, nearMargin) : 0;
  return flags_;
}

}  // namespace diner
