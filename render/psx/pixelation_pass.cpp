/*
 * Copies the three values of the blended Pixelation component into a material. SetProperties reads
 * through the pointer without a check, so it needs FetchComponent to have returned true first.
 */
#include "render/psx/pixelation_pass.h"

#include "platform/render/shader.h"

namespace diner::PSX {

namespace {
struct PropertyIds {
  int width = Shader::PropertyToID("_WidthPixelation");
  int height = Shader::PropertyToID("_HeightPixelation");
  int colorPrecision = Shader::PropertyToID("_ColorPrecision");
};
// Held in a function-local static, so the names are turned into ids on the first call and not
// during static initialisation.
const PropertyIds& Ids() {
  static const PropertyIds ids;
  return ids;
}
}  // namespace

bool PixelationPass::FetchComponent(VolumeStack& stack) {
  pixelation = stack.GetComponent<Pixelation>();
  return pixelation != nullptr;
}

void PixelationPass::SetProperties(Material& target) const {
  target.SetFloat(Ids().width, pixelation->widthPixelation.value);
  target.SetFloat(Ids().height, pixelation->heightPixelation.value);
  target.SetFloat(Ids().colorPrecision, pixelation->colorPrecision.value);
}

}  // namespace diner::PSX
