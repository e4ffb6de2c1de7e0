#include "render/psx/render_features.h"

#include "platform/render/renderer_feature_list.h"

namespace diner::PSX {

DINER_RENDERER_FEATURE(PixelationRenderFeature);
DINER_RENDERER_FEATURE(DitheringRenderFeature);
DINER_RENDERER_FEATURE(FogRenderFeature);

}  // namespace diner::PSX
