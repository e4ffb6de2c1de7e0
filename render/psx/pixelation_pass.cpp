#include "render/psx/pixelation_pass.h"

#include <algorithm>

#include "platform/render/shader.h"

namespace diner::PSX {

namespace {
struct PropertyIds {
  int width = Shader::PropertyToID("_WidthPixelation");
  int height = Shader::PropertyToID("_HeightPixelation");
  int colorPrecision = Shader::PropertyToID("_ColorPrecision");
};
const PropertyIds& Ids() {
  static const PropertyIds ids;
  return ids;
}
}  // namespace

void PixelationPass::Prepare(ScriptableRenderer& renderer, const RenderingData& data) {
  if (!material || !data.cameraData.postProcessEnabled || !data.volumeStack) return;
  const Pixelation* p = data.volumeStack->GetComponent<Pixelation>();
  if (!p) return;
  // The shader holds the grid at one cell or more; so does the request.
  renderer.RequestPostProcessSize(static_cast<int>(std::max(p->widthPixelation.value, 1.0f)),
                                  static_cast<int>(std::max(p->heightPixelation.value, 1.0f)));
}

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
