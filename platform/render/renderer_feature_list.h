// The renderer's list of features, authored per scene: a component that puts the named
// features on the world's pipeline in its order when the scene wakes and takes them off
// again when it goes. Feature types register by name next to their class with
// DINER_RENDERER_FEATURE(FogRenderFeature); a feature type takes the world in its constructor.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/render/render_pass.h"

namespace diner {

class RendererFeatureTypes {
 public:
  using Make = std::unique_ptr<ScriptableRendererFeature> (*)(World& world);
  template <class T>
  static bool Register(const char* name) {
    Add(name, [](World& world) -> std::unique_ptr<ScriptableRendererFeature> {
      return std::make_unique<T>(world);
    });
    return true;
  }
  // A new feature of the named type (its name set to the type name), or null when no such type is
  // registered.
  static std::unique_ptr<ScriptableRendererFeature> Create(std::string_view name, World& world);

 private:
  static void Add(const char* name, Make make);
};

#define DINER_RENDERER_FEATURE(T)                            \
  [[maybe_unused]] static const bool kDinerFeatureType_##T = \
      ::diner::RendererFeatureTypes::Register<T>(#T)

class RendererFeatureList : public Component {
  DINER_COMPONENT(RendererFeatureList)
 public:
  std::vector<std::string> features;  // feature type names, in run order among equal events

  // Adds the features (each creates its passes once); an unknown name is logged and skipped.
  void Awake() override;
  // Takes this list's features off the pipeline.
  void OnDestroy() override;

 private:
  std::vector<const ScriptableRendererFeature*> added_;
};

}  // namespace diner
