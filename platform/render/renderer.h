// Renderer: the base of everything drawn for a scene object (meshes, decals). It holds the
// materials; a renderer draws while it is enabled and its object active, for cameras whose
// culling mask holds the object's layer.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/asset.h"
#include "platform/core/component.h"
#include "platform/render/material.h"
#include "platform/render/ray.h"

namespace diner {

// What a renderer draws, fixed by its class, so the backend tells kinds apart without a type
// test for each renderer it draws.
enum class RendererKind : uint8_t { None, Mesh, Decal };

class Renderer : public Component {
  DINER_COMPONENT(Renderer)
 public:
  Renderer() = default;
  RendererKind Kind() const { return kind_; }

  std::vector<Asset<Material>> materials;  // one per sub-mesh; the first draws the whole mesh

  //---- Materials ---------------------------------------------------------------------------------
  // The first material as assigned (shared with every renderer using it); null without one.
  Material* SharedMaterial() const;
  // This renderer's own copy of its first material, made on the first call; editing it
  // changes this renderer only. Null without a material.
  Material* GetMaterial();
  // Replaces the first material (a run-time swap such as raw to cooked meat).
  void SetMaterial(const Asset<Material>& material);
  void SetMaterial(std::shared_ptr<Material> material);
  void SetMaterials(std::vector<Asset<Material>> list);
  // Bumped by every material swap, for the backend and tests.
  uint64_t MaterialVersion() const { return materialVersion_; }

  //---- Bounds ------------------------------------------------------------------------------------
  // The world-space box around what is drawn (the object's position for an empty renderer).
  virtual Aabb Bounds() const;
  // Drawn at all: enabled, object active in the hierarchy.
  bool IsDrawn() const { return IsActiveAndEnabled(); }

 protected:
  explicit Renderer(RendererKind kind) : kind_(kind) {}
  // The local box; the base has none.
  virtual bool LocalBounds(Vector3& min, Vector3& max) const;

 private:
  RendererKind kind_ = RendererKind::None;
  uint64_t materialVersion_ = 1;
  bool ownsFirst_ = false;  // materials[0] is this renderer's own copy
};

}  // namespace diner
