// A world with rendering (headless, or a real window under xvfb-run), one camera, a global
// volume with a profile made here, and helpers to put the retro features on the pipeline.
#pragma once

#include <cstdlib>
#include <memory>

#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_module.h"
#include "platform/render/render_pipeline.h"
#include "platform/render/render_service.h"
#include "platform/render/texture.h"
#include "platform/render/volume.h"
#include "render/psx/render_features.h"

namespace diner::PSX {

// A feature that is on and enqueues nothing: between two of the look's it keeps them apart.
struct IdleFeature : ScriptableRendererFeature {
  explicit IdleFeature(World&) {}
  void Create() override {}
  void AddRenderPasses(ScriptableRenderer&, const RenderingData&) override {}
};

struct PsxWorld {
  explicit PsxWorld(bool window = false) {
    EngineOptions options;
    options.headless = !window;
    options.recordHeadless = true;  // the tests read what the passes record
    InstallRender(world, options);
    pipeline = RenderPipeline::Of(world);
    GameObject* cam = world.CreateObject("Camera");
    camera = cam->AddComponent<Camera>();
    camera->clearFlags = CameraClear::SolidColor;
    // Made here, not read: a profile named in content with no file is warned about.
    world.assets.Put(VolumeProfile::kAssetPrefix, "PsxTest", std::make_shared<VolumeProfile>());
    profileAsset = world.assets.Get<VolumeProfile>("PsxTest");
    profile = profileAsset.Get();
    world.CreateObject("Volume")->AddComponent<Volume>()->profile = profileAsset;
  }
  template <class Feature>
  Feature* Add() {
    return static_cast<Feature*>(pipeline->AddFeature(std::make_unique<Feature>(world)));
  }
  MeshRenderer* AddBox(Vector3 position, Vector3 size, Color color) {
    GameObject* o = world.CreateObject("Box");
    o->SetPosition(position);
    auto* r = o->AddComponent<MeshRenderer>();
    r->size = size;
    auto m = std::make_shared<Material>(Shader::Find(world, "Diner/Lit"));
    m->SetColor(color);
    r->SetMaterial(m);
    return r;
  }
  // Draws a few frames and reads the window back; null in headless runs.
  std::shared_ptr<Texture> Shot(const char* name, int frames = 2) {
    for (int i = 0; i < frames; ++i)
      world.Frame(1.0f / 60);
    const std::string path = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") +
                             "/diner_psx_" + name + ".png";
    if (!RenderService::Of(world)->SaveScreenshot(path)) return nullptr;
    std::string error;
    auto shot = Texture::LoadPng(path, error);
    if (!std::getenv("DINER_KEEP_SCREENSHOT")) std::remove(path.c_str());
    return shot;
  }

  World world;
  RenderPipeline* pipeline = nullptr;
  Camera* camera = nullptr;
  Asset<VolumeProfile> profileAsset;
  VolumeProfile* profile = nullptr;
};

// The RGB of a pixel of a screenshot, x from the left, y from the top.
inline const uint8_t* Pixel(const Texture& t, int x, int y) {
  return &t.pixels[(static_cast<size_t>(y) * t.width + x) * 4];
}

}  // namespace diner::PSX
