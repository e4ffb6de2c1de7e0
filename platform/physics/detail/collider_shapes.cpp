/*
 * Turns a ShapeDesc into its Bullet shape, with scale worked into the dimensions or vertices.
 * ShapeTypeOf finds a collider's entry in the ColliderShapes table, and that entry's Build makes
 * the shape. Box, sphere and capsule sizes have a small floor, so a zero size or scale still gives
 * a shape with some extent.
 */
#include "platform/physics/detail/collider_shapes.h"

#include <algorithm>
#include <cmath>

#include "platform/core/world.h"

namespace diner::detail {

namespace {

float MaxAbs(Vector3 v) {
  return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
}
Vector3 Abs(Vector3 v) {
  return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

}  // namespace

const MeshData* MeshOf(const MeshCollider& c) {
  return c.Mesh().Get();
}

int ShapeTypeOf(const Collider& c) {
  const TypeInfo* type = c.StaticTypeInfo();
  int found = -1;
  // The tuple only supplies the list of entries. The fold stops at the first match in table order;
  // without one, found stays -1.
  std::apply(
      [&]<class... Shape>(const Shape&...) {
        (void)((type && type->IsA(*TypeRegistry::Get().Of<typename Shape::Type>()) &&
                (found = ShapeIndex<Shape>(), true)) ||
               ...);
      },
      ColliderShapes());
  return found;
}

std::unique_ptr<btCollisionShape> BoxShape::Build(const ShapeDesc& d, ShapeBuild&) {
  const Vector3 he = Max(Abs(Scale(d.size, d.scale)) * 0.5f, Vector3(1e-4f, 1e-4f, 1e-4f));
  auto box = std::make_unique<btBoxShape>(ToBt(he));
  // The margin shrinks with thin boxes: a half extent of 0.05 gives 0.01, while 0.5 gives the full
  // 0.04.
  box->setMargin(std::min(0.04f, 0.2f * std::min({he.x, he.y, he.z})));
  return box;
}

std::unique_ptr<btCollisionShape> SphereShape::Build(const ShapeDesc& d, ShapeBuild&) {
  // A Bullet sphere has one radius, so the largest scale axis wins: radius 0.5 at scale (1, 2, 1)
  // gives 1.
  return std::make_unique<btSphereShape>(std::max(1e-4f, d.radius * MaxAbs(d.scale)));
}

std::unique_ptr<btCollisionShape> CapsuleShape::Build(const ShapeDesc& d, ShapeBuild&) {
  const int axis = std::clamp(d.direction, 0, 2);
  const Vector3 sc = Abs(d.scale);
  const float across = axis == 0   ? std::max(sc.y, sc.z)
                       : axis == 1 ? std::max(sc.x, sc.z)
                                   : std::max(sc.x, sc.y);
  const float r = std::max(1e-4f, d.radius * across);
  // Bullet's capsule height leaves out the caps: height 2 with radius 0.5 gives 1, and a height
  // below twice the radius gives 0, a sphere.
  const float cyl = std::max(0.0f, d.height * sc[axis] - 2 * r);
  if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, cyl);
  if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cyl);
  return std::make_unique<btCapsuleShape>(r, cyl);
}

std::unique_ptr<btCollisionShape> MeshShape::Build(const ShapeDesc& d, ShapeBuild& b) {
  if (!d.mesh || d.mesh->positions.empty()) return std::make_unique<btEmptyShape>();
  const MeshData& m = *d.mesh;
  ColliderSlot& s = b.slot;
  const bool concave = !d.convex && !b.dynamicPart && m.indices.size() >= 3;
  if (!d.convex && b.dynamicPart && s.body && !s.body->warnedConcave) {
    s.body->warnedConcave = true;
    b.world.log.Warning("MeshCollider on " + s.collider->Owner().Path() +
                            ": a non-convex mesh cannot move under a dynamic body; its convex "
                            "hull is used",
                        s.collider);
  }
  if (concave) {
    // btBvhTriangleMeshShape points at these triangles without copying them, so the slot owns them
    // and they must outlive the shape.
    s.triangles = std::make_unique<btTriangleMesh>();
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
      const auto at = [&](size_t k) {
        const uint32_t idx = m.indices[k];
        return idx < m.positions.size() ? ToBt(Scale(m.positions[idx], d.scale))
                                        : btVector3(0, 0, 0);
      };
      s.triangles->addTriangle(at(i), at(i + 1), at(i + 2));
    }
    return std::make_unique<btBvhTriangleMeshShape>(s.triangles.get(), true, true);
  }
  auto hull = std::make_unique<btConvexHullShape>();
  // Passing false puts off the bounds update, which recalcLocalAabb then does once for all points.
  for (const Vector3& p : m.positions)
    hull->addPoint(ToBt(Scale(p, d.scale)), false);
  hull->recalcLocalAabb();
  hull->setMargin(0.005f);
  return hull;
}

}  // namespace diner::detail
