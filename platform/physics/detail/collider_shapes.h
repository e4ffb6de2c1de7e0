// Private to platform/physics: every collider shape in one table. Each entry names its
// component, the fields its Bullet shape is built from (read into a ShapeDesc; compared bit for
// bit with it to tell a change) and how the shape is built. A new collider shape is one entry.
#pragma once

#include <btBulletCollisionCommon.h>

#include <functional>
#include <memory>
#include <tuple>
#include <utility>

#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/detail/physics_impl.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/sphere_collider.h"

namespace diner::detail {

inline bool SameValue(float a, float b) {
  return SameBits(a, b);
}
inline bool SameValue(Vector3 a, Vector3 b) {
  return SameBits(a, b);
}
template <class T>
bool SameValue(const T& a, const T& b) {
  return a == b;
}

// One field a shape is built from: read from the collider (a member or a function of it) into
// the description's member `Into`.
template <auto Read, auto Into>
struct ShapeField {
  template <class C>
  static void Copy(const C& c, ShapeDesc& d) {
    d.*Into = std::invoke(Read, c);
  }
  template <class C>
  static bool Same(const C& c, const ShapeDesc& d) {
    return SameValue(std::invoke(Read, c), d.*Into);
  }
};

// What building a shape may need besides its description.
struct ShapeBuild {
  ColliderSlot& slot;  // keeps a concave mesh's triangles
  bool dynamicPart;    // part of a dynamic body: no concave meshes
  World& world;        // for the one warning about a concave mesh on a dynamic body
};

template <class C, class... Fields>
struct ShapeOf {
  using Type = C;                          // the collider component
  static constexpr bool kUpright = false;  // characters: unscaled and never rotated
  static void Describe(const Collider& c, ShapeDesc& d) {
    (Fields::Copy(static_cast<const C&>(c), d), ...);
  }
  // Every field compared, without a branch per field.
  static bool Same(const Collider& c, const ShapeDesc& d) {
    return (static_cast<int>(Fields::Same(static_cast<const C&>(c), d)) & ...) != 0;
  }
};

const MeshData* MeshOf(const MeshCollider& c);

//---- The shapes ----------------------------------------------------------------------------------

struct BoxShape : ShapeOf<BoxCollider, ShapeField<&BoxCollider::Center, &ShapeDesc::center>,
                          ShapeField<&BoxCollider::Size, &ShapeDesc::size>> {
  static std::unique_ptr<btCollisionShape> Build(const ShapeDesc& d, ShapeBuild& b);
};

struct SphereShape
    : ShapeOf<SphereCollider, ShapeField<&SphereCollider::Center, &ShapeDesc::center>,
              ShapeField<&SphereCollider::Radius, &ShapeDesc::radius>> {
  static std::unique_ptr<btCollisionShape> Build(const ShapeDesc& d, ShapeBuild& b);
};

struct CapsuleShape
    : ShapeOf<CapsuleCollider, ShapeField<&CapsuleCollider::Center, &ShapeDesc::center>,
              ShapeField<&CapsuleCollider::Radius, &ShapeDesc::radius>,
              ShapeField<&CapsuleCollider::Height, &ShapeDesc::height>,
              ShapeField<&CapsuleCollider::Direction, &ShapeDesc::direction>> {
  static std::unique_ptr<btCollisionShape> Build(const ShapeDesc& d, ShapeBuild& b);
};

struct MeshShape : ShapeOf<MeshCollider, ShapeField<&MeshOf, &ShapeDesc::mesh>,
                           ShapeField<&MeshCollider::Convex, &ShapeDesc::convex>> {
  static std::unique_ptr<btCollisionShape> Build(const ShapeDesc& d, ShapeBuild& b);
};

// The character's capsule: upright, along Y, its own scale.
struct CharacterShape
    : ShapeOf<CharacterController, ShapeField<&CharacterController::Center, &ShapeDesc::center>,
              ShapeField<&CharacterController::Radius, &ShapeDesc::radius>,
              ShapeField<&CharacterController::Height, &ShapeDesc::height>> {
  static constexpr bool kUpright = true;
  static std::unique_ptr<btCollisionShape> Build(const ShapeDesc& d, ShapeBuild& b) {
    return CapsuleShape::Build(d, b);
  }
};

using ColliderShapes = std::tuple<BoxShape, SphereShape, CapsuleShape, MeshShape, CharacterShape>;

//---- Looking shapes up ---------------------------------------------------------------------------

// The shape's place in ColliderShapes: what ShapeDesc::type holds.
template <class Shape, size_t I = 0>
constexpr int ShapeIndex() {
  if constexpr (std::is_same_v<std::tuple_element_t<I, ColliderShapes>, Shape>)
    return static_cast<int>(I);
  else
    return ShapeIndex<Shape, I + 1>();
}

// Calls fn.template operator()<Shape>() for the shape at `type`; false when there is none.
template <class Fn, size_t... I>
[[gnu::always_inline]] inline bool VisitShape(int type, Fn&& fn, std::index_sequence<I...>) {
  return ((type == static_cast<int>(I) &&
           (fn.template operator()<std::tuple_element_t<I, ColliderShapes>>(), true)) ||
          ...);
}
template <class Fn>
[[gnu::always_inline]] inline bool VisitShape(int type, Fn&& fn) {
  return VisitShape(type, fn, std::make_index_sequence<std::tuple_size_v<ColliderShapes>>());
}

// The shape of a collider by its registered type; -1 for a collider of no known shape.
int ShapeTypeOf(const Collider& c);

// The collider's fields equal the description's, bit for bit (scale aside). Runs for every
// collider at every step: no description is built.
[[gnu::always_inline]] inline bool SameShape(const Collider& c, const ShapeDesc& d) {
  bool same = true;
  VisitShape(d.type, [&]<class Shape>() { same = Shape::Same(c, d); });
  return same;
}

}  // namespace diner::detail
