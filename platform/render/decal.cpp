/*
 * Places a flat quad on a surface by turning a new object's up axis onto the surface normal, and
 * reports the quad's local bounds.
 */
#include "platform/render/decal.h"

#include "platform/core/type_builder.h"
#include "platform/core/world.h"

namespace diner {

DINER_REGISTER(Decal) {
  type.Base<Renderer>().Field("size", &Decal::size).Field("offset", &Decal::offset);
}

Decal* Decal::Spawn(World& world, Vector3 point, Vector3 normal, Vector2 size,
                    const Asset<Material>& material, GameObject* parent) {
  GameObject* o = world.CreateObject("Decal", parent);
  // A zero normal has no direction, so the decal then faces world up.
  const Vector3 up = normal.Normalized().SqrLength() > 0 ? normal.Normalized() : Vector3::Up();
  o->SetPositionAndRotation(point, Quaternion::FromToRotation(Vector3::Up(), up));
  Decal* d = o->AddComponent<Decal>();
  d->size = size;
  d->SetMaterial(material);
  return d;
}

bool Decal::LocalBounds(Vector3& min, Vector3& max) const {
  // A size of 0.1 by 0.1 spans -0.05 to 0.05 on X and Z.
  min = Vector3(-size.x * 0.5f, 0, -size.y * 0.5f);
  max = Vector3(size.x * 0.5f, offset, size.y * 0.5f);
  return true;
}

}  // namespace diner
