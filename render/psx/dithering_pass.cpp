/*
 * Hands the blended dither values to the shader: FetchComponent takes the component from the
 * volume stack, then SetProperties copies it to a material.
 */
#include "render/psx/dithering_pass.h"

#include "platform/render/shader.h"

namespace diner::PSX {

namespace {
struct PropertyIds {
  int patternIndex = Shader::PropertyToID("_PatternIndex");
  int threshold = Shader::PropertyToID("_DitherThreshold");
  int strength = Shader::PropertyToID("_DitherStrength");
  int scale = Shader::PropertyToID("_DitherScale");
};
const PropertyIds& Ids() {
  // Built on the first call and kept, so the names are looked up once.
  static const PropertyIds ids;
  return ids;
}
}  // namespace

bool DitheringPass::FetchComponent(VolumeStack& stack) {
  dithering = stack.GetComponent<Dithering>();
  return dithering != nullptr;
}

// Needs a successful FetchComponent first, as the pointer is used unchecked.
void DitheringPass::SetProperties(Material& target) const {
  target.SetInt(Ids().patternIndex, dithering->patternIndex.value);
  target.SetFloat(Ids().threshold, dithering->ditherThreshold.value);
  target.SetFloat(Ids().strength, dithering->ditherStrength.value);
  target.SetFloat(Ids().scale, dithering->ditherScale.value);
}

}  // namespace diner::PSX
