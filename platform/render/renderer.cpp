/*
 * Manages a renderer's materials and world box. Slot 0 stays shared until GetMaterial copies it;
 * the setters clear that ownership, so the next GetMaterial copies again.
 */
#include "platform/render/renderer.h"

#include "platform/core/type_builder.h"
#include "platform/core/world.h"

namespace diner {

DINER_REGISTER(Renderer) {
  type.Base<Component>().Field("materials", &Renderer::materials);
}

Material* Renderer::SharedMaterial() const {
  return materials.empty() ? nullptr : materials[0].Get();
}

Material* Renderer::GetMaterial() {
  if (materials.empty() || !materials[0]) return nullptr;
  if (!ownsFirst_) {
    materials[0].ptr = std::make_shared<Material>(*materials[0].ptr);
    ownsFirst_ = true;
    // The copy puts a different pointer in slot 0, so it counts as a swap; later calls return the
    // same copy and leave the version alone.
    ++materialVersion_;
  }
  return materials[0].Get();
}

void Renderer::SetMaterial(const Asset<Material>& material) {
  if (materials.empty())
    materials.push_back(material);
  else
    materials[0] = material;
  ownsFirst_ = false;
  ++materialVersion_;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
  Asset<Material> a;
  // A null material still fills slot 0, with an unnamed empty asset, and SharedMaterial then
  // returns null.
  if (material) a.name = material->name;
  a.ptr = std::move(material);
  SetMaterial(a);
}

void Renderer::SetMaterials(std::vector<Asset<Material>> list) {
  materials = std::move(list);
  ownsFirst_ = false;
  ++materialVersion_;
}

bool Renderer::LocalBounds(Vector3&, Vector3&) const {
  return false;
}

Aabb Renderer::Bounds() const {
  Vector3 lo, hi;
  // Without a local box the result is a zero-size box at the object's position.
  if (!LocalBounds(lo, hi)) {
    const Vector3 p = Owner().Position();
    return {p, p};
  }
  return Aabb{lo, hi}.Transformed(Owner().LocalToWorld());
}

}  // namespace diner
