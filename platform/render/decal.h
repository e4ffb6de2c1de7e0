// Decal: a small quad lying on a surface (sauce splats, stains), drawn slightly in front of
// it. The quad lies on the object's local XZ plane facing +Y: point the object's up axis
// along the surface normal.
#pragma once

#include "platform/core/asset.h"
#include "platform/render/renderer.h"

namespace diner {

class World;
class GameObject;

class Decal : public Renderer {
  DINER_COMPONENT(Decal)
 public:
  Decal() : Renderer(RendererKind::Decal) {}
  Vector2 size = Vector2(0.1f, 0.1f);  // metres along local X and Z
  float offset = 0.002f;               // metres above the surface, against z-fighting

  // A new object "Decal" at `point`, up along `normal`, under `parent` (null: a root).
  static Decal* Spawn(World& world, Vector3 point, Vector3 normal, Vector2 size,
                      const Asset<Material>& material, GameObject* parent = nullptr);

 protected:
  bool LocalBounds(Vector3& min, Vector3& max) const override;
};

}  // namespace diner
