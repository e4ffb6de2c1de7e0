#include "render/psx/fog_pass.h"

#include "platform/render/shader.h"

namespace diner::PSX {

namespace {
struct PropertyIds {
  int density = Shader::PropertyToID("_FogDensity");
  int distance = Shader::PropertyToID("_FogDistance");
  int color = Shader::PropertyToID("_FogColor");
  int nearDistance = Shader::PropertyToID("_FogNear");
  int farDistance = Shader::PropertyToID("_FogFar");
  int altScale = Shader::PropertyToID("_FogAltScale");
  int thinning = Shader::PropertyToID("_FogThinning");
  int noiseScale = Shader::PropertyToID("_NoiseScale");
  int noiseStrength = Shader::PropertyToID("_NoiseStrength");
};
const PropertyIds& Ids() {
  static const PropertyIds ids;
  return ids;
}
}  // namespace

bool FogPass::FetchComponent(VolumeStack& stack) {
  fog = stack.GetComponent<Fog>();
  return fog != nullptr;
}

void FogPass::SetProperties(Material& target) const {
  target.SetFloat(Ids().density, fog->fogDensity.value);
  target.SetFloat(Ids().distance, fog->fogDistance.value);
  target.SetColor(Ids().color, fog->fogColor.value);
  target.SetFloat(Ids().nearDistance, fog->fogNear.value);
  target.SetFloat(Ids().farDistance, fog->fogFar.value);
  target.SetFloat(Ids().altScale, fog->fogAltScale.value);
  target.SetFloat(Ids().thinning, fog->fogThinning.value);
  target.SetFloat(Ids().noiseScale, fog->noiseScale.value);
  target.SetFloat(Ids().noiseStrength, fog->noiseStrength.value);
}

}  // namespace diner::PSX
