// A filled rectangle: a colour, or a texture tinted by the colour.
#pragma once

#include "platform/core/asset.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/texture.h"

namespace diner {

class Image : public Component {
  DINER_COMPONENT(Image)

 public:
  Color color = Color::White();  // fill, or the tint of the texture
  Asset<Texture> texture;        // "texture:NAME"; none draws the plain colour
  bool raycastTarget = true;     // catches the pointer (and keeps it from what lies below)

  void SetColor(Color c) { color = c; }
};

}  // namespace diner
