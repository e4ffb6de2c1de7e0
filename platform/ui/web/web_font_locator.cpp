// The browser's form of the font lookup: there is no fontconfig, the build packs the desktop's
// interface font (cut down to the glyphs the game's texts use) at a known place.
#include "platform/ui/detail/font_locator.h"

namespace diner::detail {

FontFile FindInterfaceFont() {
  return {"/diner/fonts/interface.ttf", 0, true};
}

}  // namespace diner::detail
