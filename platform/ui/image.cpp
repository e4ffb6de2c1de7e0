/*
 * Registers an image's colour, texture and pointer catching as fields, without any operations.
 */
#include "platform/ui/image.h"

#include "platform/core/type_builder.h"

namespace diner {

DINER_REGISTER(Image) {
  type.Base<Component>()
      .Field("color", &Image::color)
      .Field("texture", &Image::texture)
      .Field("raycastTarget", &Image::raycastTarget);
}

}  // namespace diner
