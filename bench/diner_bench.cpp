// The diner's own figures: launch to the main menu, a headless frame in play with a customer
// walking, and the window at 1280 × 720 with the retro look, with the process's resident memory,
// its triangle count, and the bare GL loop drawing those same triangles.
// The window figures need a display: run under xvfb-run (scripts/bench-report does). The
// headless frame in instructions:
//   valgrind --tool=callgrind --instr-atstart=no build/release/bench/bench_diner
//     --benchmark_filter=HeadlessFramePlaying --benchmark_min_time=0.01   (one line)
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/bare_gl.h"
#include "bench/bench_options.h"
#include "bench/callgrind_marks.h"
#include "bench/process_memory.h"
#include "customers/customer.h"
#include "customers/customers_controller.h"
#include "platform/core/world.h"
#include "platform/engine/engine_setup.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_service.h"
#include "ui/ui_controller.h"

namespace diner {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

std::unique_ptr<World> OpenDiner(bool headless) {
  auto world = std::make_unique<World>();
  EngineOptions options = BenchOptions("diner-diner-bench");
  options.headless = headless;
  InstallEngine(*world, options);
  if (!world->LoadSceneNow("diner").empty()) return nullptr;
  return world;
}

// New Game pressed, the night's title gone, and a customer sent back and forth between the
// road and the counter, so one is always walking.
struct Walker {
  Customer* customer = nullptr;
  int heading = 0;

  bool Start(World& world) {
    if (UIController* ui = UIController::instance.Get()) ui->StartTheGame();
    for (int i = 0; i < 600 && !customer; ++i) {
      world.Frame(kFrame);
      CustomersController* flow = CustomersController::instance.Get();
      if (i == 300 && flow && !flow->GetCurrentCustomer()) flow->SpawnCustomer();
      customer = flow ? flow->GetCurrentCustomer() : nullptr;
    }
    return customer && customer->Agent();
  }
  void KeepWalking() {
    if (customer->Agent()->RemainingDistance() > 0.5f) return;
    const CustomersController& flow = *CustomersController::instance;
    heading = 1 - heading;
    customer->UpdateDestination(heading ? flow.startPos.Get() : flow.kioskPos.Get());
  }
};

// A whole headless frame of the diner in play (the player, every lamp and prop, the day's
// flow) while a customer walks in. First in the program: its resident memory is the game's
// own, before any window brings Mesa in.
void BM_DinerHeadlessFramePlaying(benchmark::State& state) {
  auto world = OpenDiner(true);
  if (!world) return state.SkipWithError("the diner did not load");
  Walker walker;
  if (!walker.Start(*world)) return state.SkipWithError("no customer came");
  CountUnderCallgrind("diner headless frame in play, 100 frames", 100, [&] {
    walker.KeepWalking();
    world->Frame(kFrame);
  });
  for (auto _ : state) {
    walker.KeepWalking();
    world->Frame(kFrame);
  }
  state.counters["walking"] = walker.customer->IsWalking() ? 1 : 0;
  state.counters["rss_MB"] = ResidentMegabytes();
}
BENCHMARK(BM_DinerHeadlessFramePlaying)->Unit(benchmark::kMicrosecond);

// A headless frame of the diner at the main menu (the room behind it, nothing moving) with
// `count` lettuce leaves resting on the free floor around the player (spots found by a ray
// down; beyond them, leaves lie on the first ones), settled until they sleep. Arg 0 is the
// anchor of the same run.
void BM_DinerHeadlessFrameResting(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  auto world = OpenDiner(true);
  if (!world) return state.SkipWithError("the diner did not load");
  for (int i = 0; i < 240; ++i)
    world->Frame(kFrame);
  const Asset<Template> lettuce = world->assets.Get<Template>("Lettuce");
  const CharacterController* player = world->FirstEnabled<CharacterController>();
  if (!lettuce || !player) return state.SkipWithError("no lettuce template or player");
  const Vector3 centre = player->Owner().Position();
  PhysicsWorld& physics = PhysicsWorld::Of(*world);
  std::vector<Vector3> spots;
  // From just above the player's middle, under the ceiling: what is well below is floor.
  for (float z = -8; z <= 8; z += 0.135f)
    for (float x = -8; x <= 8; x += 0.135f) {
      if (std::fabs(x) < 1 && std::fabs(z) < 1) continue;  // clear of the player
      const Vector3 from = centre + Vector3(x, 0.3f, z);
      const RaycastHit hit = physics.Raycast(from, Vector3(0, -1, 0), 3);
      if (hit && hit.normal.y > 0.9f && hit.distance > 0.6f)
        spots.push_back(hit.point + Vector3(0, 0.008f, 0));
    }
  if (spots.empty()) return state.SkipWithError("no free floor around the player");
  std::vector<Ref<Rigidbody>> leaves;
  for (int i = 0; i < count; ++i) {
    const auto n = static_cast<size_t>(i);
    const Vector3 at =
        spots[n % spots.size()] + Vector3(0, 0.017f * static_cast<float>(n / spots.size()), 0);
    leaves.push_back(
        world->Instantiate(*lettuce.Get(), at, Quaternion::Identity())->GetComponent<Rigidbody>());
  }
  for (int i = 0; i < 600; ++i)
    world->Frame(kFrame);  // settle
  CountUnderCallgrind("diner resting " + std::to_string(count) + ", 100 frames", 100,
                      [&] { world->Frame(kFrame); });
  for (auto _ : state)
    world->Frame(kFrame);
  int awake = 0, lost = 0;
  for (const Ref<Rigidbody>& rb : leaves) {
    lost += rb ? 0 : 1;
    awake += rb && !rb->IsSleeping() ? 1 : 0;
  }
  state.counters["awake"] = awake;
  state.counters["lost"] = lost;
  state.counters["spots"] = static_cast<double>(spots.size());
  state.counters["rss_MB"] = ResidentMegabytes();
}
BENCHMARK(BM_DinerHeadlessFrameResting)
    ->Arg(0)
    ->Arg(5000)
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond);

// The process start aside (the dynamic loader): engine, window, the diner and its first frame,
// the main menu on it. `cold_ms` is the first launch in the process, Mesa's start included.
void BM_DinerLaunchToMenu(benchmark::State& state) {
  static double first = 0;  // across repetitions: only the process's first launch is cold
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    auto world = OpenDiner(false);
    if (!world) return state.SkipWithError("the diner did not load");
    if (RenderService::Of(*world)->Headless())
      return state.SkipWithError("no window (run under xvfb-run)");
    world->Frame(kFrame);
    glFinish();
    const double s =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (first == 0) first = s;
    state.SetIterationTime(s);
  }
  state.counters["cold_ms"] = first * 1e3;
}
BENCHMARK(BM_DinerLaunchToMenu)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// The triangles of every renderer the diner draws, at their places.
struct DrawnMeshes {
  std::vector<std::pair<const MeshData*, Matrix4x4>> meshes;
  size_t triangles = 0;
};
DrawnMeshes Drawn(const World& world) {
  DrawnMeshes d;
  for (const MeshRenderer* r : world.FindAll<MeshRenderer>())
    if (const MeshData* m = r->IsDrawn() ? r->Mesh() : nullptr) {
      d.meshes.emplace_back(m, r->Owner().LocalToWorld());
      d.triangles += m->indices.size() / 3;
    }
  return d;
}

// The diner in play in a 1280 × 720 window with the retro look, the normal 1/60 s step,
// a customer walking in. Resident memory at the end and at its peak, for this process alone.
void BM_DinerWindowFrame(benchmark::State& state) {
  auto world = OpenDiner(false);
  if (!world) return state.SkipWithError("the diner did not load");
  if (RenderService::Of(*world)->Headless())
    return state.SkipWithError("no window (run under xvfb-run)");
  world->time.vSyncCount = 0;
  Walker walker;
  if (!walker.Start(*world)) return state.SkipWithError("no customer came");
  for (auto _ : state) {
    walker.KeepWalking();
    world->Frame(kFrame);
    glFinish();
  }
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["walking"] = walker.customer->IsWalking() ? 1 : 0;
  state.counters["triangles"] = static_cast<double>(Drawn(*world).triangles);
  state.counters["rss_MB"] = ResidentMegabytes();
  state.counters["peak_MB"] = PeakResidentMegabytes();
}
BENCHMARK(BM_DinerWindowFrame)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The anchor of the window figure: the same diner's triangles, from the same camera under its
// first eight lights, drawn by the bare GL loop (no sky, post effects, interface or game).
void BM_DinerBareTriangles(benchmark::State& state) {
  auto world = OpenDiner(false);
  if (!world) return state.SkipWithError("the diner did not load");
  if (RenderService::Of(*world)->Headless())
    return state.SkipWithError("no window (run under xvfb-run)");
  Walker walker;
  if (!walker.Start(*world)) return state.SkipWithError("no customer came");
  const Camera* camera = nullptr;
  for (const Camera* c : world->FindAll<Camera>())
    if (c->IsActiveAndEnabled() && (!camera || c->depth >= camera->depth)) camera = c;
  if (!camera) return state.SkipWithError("no camera");
  const DrawnMeshes drawn = Drawn(*world);
  std::vector<BareMesh> meshes;
  for (const auto& [m, place] : drawn.meshes)
    meshes.push_back(UploadBareMesh(*m));
  float lightPos[32] = {}, lightColor[32] = {};
  int n = 0;
  for (const Light* l : world->FindAll<Light>()) {
    const Vector3 p = l->Owner().Position();
    const float pos[4] = {p.x, p.y, p.z, 1},
                col[4] = {l->color.r * l->intensity, l->color.g * l->intensity,
                          l->color.b * l->intensity, l->range};
    std::copy(pos, pos + 4, lightPos + n * 4);
    std::copy(col, col + 4, lightColor + n * 4);
    if (++n == 8) break;
  }
  const GLuint program = CompileBareProgram(kBareLitVertex, kBareColorFragment);
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window, &w, &h);
  const Matrix4x4 viewProj = camera->ProjectionMatrix() * camera->WorldToCameraMatrix();
  for (auto _ : state) {
    const GLint model = BeginBareLitFrame(program, w, h, viewProj, lightPos, lightColor, 8);
    for (size_t i = 0; i < meshes.size(); ++i) {
      glUniformMatrix4fv(model, 1, GL_FALSE, drawn.meshes[i].second.Data());
      glBindVertexArray(meshes[i].vao);
      glDrawElements(GL_TRIANGLES, meshes[i].count, GL_UNSIGNED_INT, nullptr);
    }
    SDL_GL_SwapWindow(window);
    glFinish();
  }
  for (BareMesh& m : meshes)
    m.Release();
  glDeleteProgram(program);
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["triangles"] = static_cast<double>(drawn.triangles);
}
// A fixed count: repetitions of a run that sets up its own window must agree on it.
BENCHMARK(BM_DinerBareTriangles)
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
}  // namespace diner
