// The base of every collision shape. A collider whose object (or an ancestor) carries an enabled
// Rigidbody is part of that body; one without is static geometry that follows its transform when
// code moves it. World scale applies to sizes. Enable or disable it with SetEnabled (Component).
#pragma once

#include <optional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/physics/bounds.h"

namespace diner {

class Rigidbody;

namespace detail {
struct ColliderSlot;
}

class Collider : public Component {
  DINER_COMPONENT(Collider)

 public:
  ~Collider() override = 0;  // only the shapes below are made

  //---- Authored (behind setters: the physics world sees a change by FieldsVersion) ---------------
  // Reports enter, stay and exit instead of blocking; switchable any time.
  bool IsTrigger() const { return isTrigger; }
  void SetTrigger(bool on) { SetField(isTrigger, on); }

  // The enabled body this collider belongs to, or null for a static collider.
  Rigidbody* AttachedRigidbody() const;
  // World-space box around the shape as last placed in the physics world; zero when not in it.
  Bounds GetBounds() const;
  // The point on the shape nearest to `point` (the point itself when inside); exact for boxes
  // and spheres, the nearest point of the bounds for other shapes.
  virtual Vector3 ClosestPoint(Vector3 point) const;
  // A box around the shape in its object's own space (unscaled), for shapes that are one;
  // none for a mesh or a character.
  virtual std::optional<Bounds> LocalBox() const { return std::nullopt; }
  // The shape as world-space triangles, three corners each, for what is baked from the level's
  // geometry (the nav-mesh): a box shape gives its LocalBox, a mesh its triangles.
  virtual void AppendTriangles(std::vector<Vector3>& corners) const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Collider() = default;
  friend class PhysicsWorld;
  bool isTrigger = false;
  detail::ColliderSlot* slot_ = nullptr;  // set while the collider is in the physics world
};

}  // namespace diner
