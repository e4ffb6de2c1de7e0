// The renderer in a real window (run under Xvfb with Mesa's software rasteriser):
//   xvfb-run -a -s "-screen 0 1280x720x24" build/.../bench/bench_render
// 500 mesh objects and 8 point lights, with and without outlined objects, beside a bare
// OpenGL loop that draws the same meshes with the same lighting in the same context.
// Start-up to the first frame and resident memory are reported as counters. Last, the whole
// game's station room in a window; its figure means something only as a ratio to the bare loop
// of the same run.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <string>

#include "bench/bare_gl.h"
#include "bench/bench_options.h"
#include "bench/process_memory.h"
#include "platform/core/world.h"
#include "platform/engine/engine_setup.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_module.h"
#include "platform/render/render_service.h"

namespace diner {
namespace {

constexpr int kObjects = 500;
constexpr int kLights = 8;
constexpr int kOutlined = 40;

PrimitiveShape ShapeOf(int i) {
  static const PrimitiveShape kShapes[] = {PrimitiveShape::Box, PrimitiveShape::Sphere,
                                           PrimitiveShape::Cylinder, PrimitiveShape::Capsule};
  return kShapes[i % 4];
}

Vector3 PlaceOf(int i) {
  // A 25 x 20 block of props in front of the camera.
  return Vector3((i % 25 - 12) * 0.8f, (i / 25 % 5) * 0.8f,
                 4 + (i / 125) * 1.5f + (i / 25 % 5) * 0.2f);
}

// One windowed world for the whole run; the clock starts before the window opens.
struct Scene {
  Scene() {
    const auto start = std::chrono::steady_clock::now();
    EngineOptions options;
    options.headless = false;
    InstallRender(world, options);
    render = RenderService::Of(world);
    world.time.vSyncCount = 0;
    GameObject* cam = world.CreateObject("Camera");
    cam->SetPosition(Vector3(0, 2, -6));
    cam->SetEulerAngles(Vector3(10, 0, 0));
    camera = cam->AddComponent<Camera>();
    // The bare loop only clears, so the renderer clears too (no sky) for a fair ratio.
    camera->clearFlags = CameraClear::SolidColor;
    for (int i = 0; i < kLights; ++i) {
      GameObject* l = world.CreateObject("Light");
      l->SetPosition(Vector3((i - 3.5f) * 2.5f, 3, 3 + (i % 2) * 3));
      Light* light = l->AddComponent<Light>();
      light->range = 8;
      light->color = Color(1, 0.9f - 0.05f * i, 0.7f + 0.03f * i);
    }
    auto material = std::make_shared<Material>(Shader::Find(world, "Diner/Lit"));
    material->SetColor(Color(0.7f, 0.6f, 0.5f));
    for (int i = 0; i < kObjects; ++i) {
      GameObject* o = world.CreateObject("Prop");
      o->SetPosition(PlaceOf(i));
      o->SetLocalScale(Vector3(0.5f, 0.5f, 0.5f));
      auto* r = o->AddComponent<MeshRenderer>();
      r->primitive = ShapeOf(i);
      r->SetMaterial(material);
      renderers.push_back(r);
    }
    world.Frame(1.0f / 60);
    glFinish();
    startupSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }

  void SetOutlined(bool on) {
    for (int i = 0; i < kObjects; ++i)
      renderers[i]->Owner().SetLayer(on && i % (kObjects / kOutlined) == 0 ? 8 : 0);
  }

  World world;
  RenderService* render = nullptr;
  Camera* camera = nullptr;
  std::vector<MeshRenderer*> renderers;
  double startupSeconds = 0;
};

Scene& TheScene() {
  static Scene scene;
  return scene;
}

void Report(benchmark::State& state, const Scene& s) {
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["startup_s"] = s.startupSeconds;
  state.counters["rss_MB"] = ResidentMegabytes();
}

void RendererFrame(benchmark::State& state) {
  Scene& s = TheScene();
  if (s.render->Headless()) return state.SkipWithError("no window (run under xvfb-run)");
  s.SetOutlined(state.range(0) != 0);
  s.world.Frame(1.0f / 60);
  for (auto _ : state) {
    s.world.Frame(1.0f / 60);
    glFinish();
  }
  state.counters["draws"] = s.render->LastFrameStats().drawCalls;
  state.counters["outlined"] = s.render->LastFrameStats().outlined;
  Report(state, s);
}
BENCHMARK(RendererFrame)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("outline")
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The same meshes, lights and shader maths drawn with nothing but GL calls.
void BareOpenGlLoop(benchmark::State& state) {
  Scene& s = TheScene();
  if (s.render->Headless()) return state.SkipWithError("no window (run under xvfb-run)");
  const GLuint program = CompileBareProgram(kBareLitVertex, kBareColorFragment);
  BareMesh meshes[4];
  for (int k = 0; k < 4; ++k)
    meshes[k] = UploadBareMesh(BuildPrimitive(ShapeOf(k), Vector3::One(), 12));
  std::vector<Matrix4x4> models;
  for (const MeshRenderer* r : s.renderers)
    models.push_back(r->Owner().LocalToWorld());
  float lightPos[kLights * 4], lightColor[kLights * 4];
  int n = 0;
  for (const Light* l : s.world.FindAll<Light>()) {
    const Vector3 p = l->Owner().Position();
    const float pos[4] = {p.x, p.y, p.z, 1},
                col[4] = {l->color.r, l->color.g, l->color.b, l->range};
    std::copy(pos, pos + 4, lightPos + n * 4);
    std::copy(col, col + 4, lightColor + n * 4);
    if (++n == kLights) break;
  }
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window, &w, &h);
  const Matrix4x4 viewProj = s.camera->ProjectionMatrix() * s.camera->WorldToCameraMatrix();
  for (auto _ : state) {
    const GLint model = BeginBareLitFrame(program, w, h, viewProj, lightPos, lightColor, kLights);
    for (int i = 0; i < kObjects; ++i) {
      const BareMesh& m = meshes[i % 4];
      glUniformMatrix4fv(model, 1, GL_FALSE, models[i].Data());
      glBindVertexArray(m.vao);
      glDrawElements(GL_TRIANGLES, m.count, GL_UNSIGNED_INT, nullptr);
    }
    SDL_GL_SwapWindow(window);
    glFinish();
  }
  for (BareMesh& m : meshes)
    m.Release();
  glDeleteProgram(program);
  Report(state, s);
}
BENCHMARK(BareOpenGlLoop)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// The whole game in its own window: the station room as `make run` opens it, each frame with
// the normal 1/60 s step (physics included). Last: its window's context stays current.
void StationRoomWindow(benchmark::State& state) {
  World world;
  EngineOptions options = BenchOptions("diner-render-bench");
  options.headless = false;
  InstallEngine(world, options);
  if (RenderService::Of(world)->Headless())
    return state.SkipWithError("no window (run under xvfb-run)");
  if (const std::string error = world.LoadSceneNow("kitchen_stations"); !error.empty())
    return state.SkipWithError(error.c_str());
  world.time.vSyncCount = 0;
  for (int i = 0; i < 60; ++i)
    world.Frame(1.0f / 60);
  for (auto _ : state) {
    world.Frame(1.0f / 60);
    glFinish();
  }
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["rss_MB"] = ResidentMegabytes();
}
BENCHMARK(StationRoomWindow)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
}  // namespace diner
