// A headless world with rendering installed, and helpers to build small scenes.
#pragma once

#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_module.h"
#include "platform/render/render_service.h"

namespace diner {

struct RenderWorld {
  RenderWorld() {
    EngineOptions options;
    options.headless = true;
    options.recordHeadless = true;  // the pipeline tests read what the passes record
    InstallRender(world, options);
  }
  RenderService& Service() { return *RenderService::Of(world); }

  // A camera at `position` looking along +Z unless turned.
  Camera* AddCamera(Vector3 position = Vector3(), Vector3 euler = Vector3()) {
    GameObject* o = world.CreateObject("Camera");
    o->SetPosition(position);
    o->SetEulerAngles(euler);
    return o->AddComponent<Camera>();
  }
  MeshRenderer* AddBox(const char* name, Vector3 position, int layer = 0) {
    GameObject* o = world.CreateObject(name);
    o->SetPosition(position);
    o->SetLayer(layer);
    return o->AddComponent<MeshRenderer>();
  }

  World world;
};

}  // namespace diner
