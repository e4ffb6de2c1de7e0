/*
 * Moves the blended fog values from the volume stack to a material. FetchComponent stores the
 * stack's component and SetProperties reads it, so the fetch has to succeed first; SetValues in
 * the base class keeps that order.
 */
#include "render/psx/fog_pass.h"

#include "platform/core/math.h"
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
// The static is built on the first call, so the property names are resolved once and not before
// the pass needs them.
const PropertyIds& Ids() {
  static const PropertyIds ids;
  return ids;
}
}  // namespace

bool FogPass::FetchComponent(VolumeStack& stack) {
  fog = stack.GetComponent<Fog>();
  return fog != nullptr;
}

// Values outside a parameter's range (from a profile file or a controller) are held at its
// ends, so a typo cannot turn the fog negative or endless.
void FogPass::SetProperties(Material& target) const {
  // A density of 12 reaches the shader as 10 and one of -1 as 0. The component keeps its own
  // value, as only the copy sent is limited.
  target.SetFloat(Ids().density, Clamp(fog->fogDensity.value, 0, 10));
  target.SetFloat(Ids().distance, Clamp(fog->fogDistance.value, 0, 100));
  // The colour is the one value passed on without a clamp.
  target.SetColor(Ids().color, fog->fogColor.value);
  target.SetFloat(Ids().nearDistance, Clamp(fog->fogNear.value, 0, 100));
  target.SetFloat(Ids().farDistance, Clamp(fog->fogFar.value, 0, 100));
  target.SetFloat(Ids().altScale, Clamp(fog->fogAltScale.value, 0, 100));
  target.SetFloat(Ids().thinning, Clamp(fog->fogThinning.value, 0, 1000));
  target.SetFloat(Ids().noiseScale, Clamp(fog->noiseScale.value, 0, 1000));
  target.SetFloat(Ids().noiseStrength, Clamp(fog->noiseStrength.value, 0, 1));
}

}  // namespace diner::PSX
