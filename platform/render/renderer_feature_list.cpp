/*
 * Turns a component's feature names into live pipeline features, using a table of factories keyed
 * by name. Awake adds them in list order and OnDestroy takes the same ones out again. A name must
 * be registered before Awake looks it up.
 */
#include "platform/render/renderer_feature_list.h"

#include <map>

#include "platform/core/type_builder.h"
#include "platform/core/world.h"
#include "platform/render/render_pipeline.h"

namespace diner {

DINER_REGISTER(RendererFeatureList) {
  type.Base<Component>().Field("features", &RendererFeatureList::features);
}

namespace {

std::map<std::string, RendererFeatureTypes::Make, std::less<>>& Types() {
  // Built on first use, so Add also works during static initialization of other files.
  static std::map<std::string, RendererFeatureTypes::Make, std::less<>> types;
  return types;
}

}  // namespace

void RendererFeatureTypes::Add(const char* name, Make make) {
  // Registering a name again replaces its earlier factory.
  Types().insert_or_assign(name, make);
}

std::unique_ptr<ScriptableRendererFeature> RendererFeatureTypes::Create(std::string_view name,
                                                                        World& world) {
  auto it = Types().find(name);
  if (it == Types().end()) return nullptr;
  auto feature = it->second(world);
  // Set before AddFeature calls Create, so Create can already read the name.
  feature->name = it->first;
  return feature;
}

void RendererFeatureList::Awake() {
  RenderPipeline* pipeline = RenderPipeline::Of(GetWorld());
  if (!pipeline) return;
  for (const std::string& name : features) {
    auto feature = RendererFeatureTypes::Create(name, GetWorld());
    if (!feature) {
      GetWorld().log.Error("Unknown renderer feature '" + name + "'", this);
      continue;
    }
    // The pipeline owns the feature; added_ only remembers which ones to remove.
    added_.push_back(pipeline->AddFeature(std::move(feature)));
  }
}

void RendererFeatureList::OnDestroy() {
  RenderPipeline* pipeline = RenderPipeline::Of(GetWorld());
  if (!pipeline) return;
  for (const ScriptableRendererFeature* f : added_)
    pipeline->RemoveFeature(f);
  added_.clear();
}

}  // namespace diner
