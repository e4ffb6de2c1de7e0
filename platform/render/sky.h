// Sky: the scene's sky material drawn behind everything for cameras that clear to the sky,
// and the ambient light. The sky shader ("Diner/Sky") reads "_Rotation" (degrees about Y),
// "_Color" (horizon) and "_TopColor" (zenith).
#pragma once

#include "platform/core/asset.h"
#include "platform/core/component.h"
#include "platform/render/material.h"

namespace diner {

class World;

class Sky : public Component {
  DINER_COMPONENT(Sky)
 public:
  Asset<Material> material;  // shared: setting "_Rotation" on it turns the sky
  Color ambientColor = Color(0.25f, 0.25f, 0.3f, 1);  // added to every lit vertex

  // The first active and enabled Sky of the scene, or null.
  static Sky* Of(const World& world);
};

}  // namespace diner
