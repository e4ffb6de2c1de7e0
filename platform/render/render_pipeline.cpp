/*
 * Orders a camera's queued passes, merges the post-process sizes requested of it, and keeps the
 * feature list that supplies both.
 */
#include "platform/render/render_pipeline.h"

#include <algorithm>

#include "platform/core/small_sort.h"
#include "platform/core/world.h"
#include "platform/render/render_service.h"

namespace diner {

void ScriptableRenderer::SortedPasses(std::vector<ScriptableRenderPass*>& out) const {
  out = queue_;
  // The sort is stable, so passes of equal event keep the order they were queued in.
  SmallStableSort(out, [](const auto* a, const auto* b) {
    return static_cast<int>(a->renderPassEvent) < static_cast<int>(b->renderPassEvent);
  });
}

void ScriptableRenderer::RequestPostProcessSize(int width, int height) {
  if (width <= 0 || height <= 0) return;
  // Zero means no request yet; after that the smaller value wins per axis: 640x360 then 320x400
  // gives 320x360.
  postWidth_ = postWidth_ ? std::min(postWidth_, width) : width;
  postHeight_ = postHeight_ ? std::min(postHeight_, height) : height;
}

RenderPipeline* RenderPipeline::Of(const World& world) {
  RenderService* s = RenderService::Of(world);
  return s ? &s->Pipeline() : nullptr;
}

ScriptableRendererFeature* RenderPipeline::AddFeature(
    std::unique_ptr<ScriptableRendererFeature> feature) {
  if (!feature) return nullptr;
  feature->Create();
  features_.push_back(std::move(feature));
  // The pointer survives growth of the list, since only the owning unique_ptr moves.
  return features_.back().get();
}

void RenderPipeline::RemoveFeature(const ScriptableRendererFeature* feature) {
  std::erase_if(features_, [feature](const auto& f) { return f.get() == feature; });
}

}  // namespace diner
