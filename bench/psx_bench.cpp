// The retro look's cost in a real window (run under Xvfb with Mesa's software rasteriser):
//   xvfb-run -a -s "-screen 0 1280x720x24" build/release/bench/bench_psx
// The station room at 1280x720, the whole game frame, with the three retro features all on,
// all off, and one at a time: a pass's cost is its frame less the frame without it. Besides
// the wall time, "cpu_ms" counts the processor time of every thread of the process (the
// software rasteriser's included) per frame, which a busy machine disturbs less. With
// pixelation on, the camera draws the scene at the grid's size (512x256), the passes
// ping-pong between its two colour targets at that size and the window shows the last scaled
// up; without it, the scene and each pass shade every window pixel. "pass_px" is the size a
// pass draws at. Arg 8 adds a pass that draws the image through the plain blit shader into
// the other target, the cost of a pass that shades nothing (9 with pixelation: at the grid).
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <sys/resource.h>

#include "platform/core/world.h"
#include "platform/engine/engine_setup.h"
#include "platform/render/command_buffer.h"
#include "platform/render/material.h"
#include "platform/render/render_pipeline.h"
#include "platform/render/render_service.h"
#include "platform/render/shader.h"

namespace diner {
namespace {

// A retro pass without its shading: the camera image drawn through the plain blit shader into
// the camera's other colour target, as the effect passes draw theirs.
class PassThroughFeature : public ScriptableRendererFeature {
 public:
  explicit PassThroughFeature(World& world)
      : blit_(std::make_shared<Material>(Shader::Find(world, "Hidden/Blit"))) {}
  void Create() override {
    name = "PassThrough";
    isActive = false;
    pass_.renderPassEvent = RenderPassEvent::BeforeRenderingPostProcessing;
    pass_.material = blit_;
  }
  void AddRenderPasses(ScriptableRenderer& renderer, const RenderingData&) override {
    renderer.EnqueuePass(&pass_);
  }

 private:
  struct Pass : ScriptableRenderPass {
    void Execute(ScriptableRenderContext& context, const RenderingData&) override {
      const RenderTargetIdentifier camera = RenderTargetIdentifier::CameraColor();
      CommandBuffer* cb = context.Pool().Get("Pass Through");
      cb->SetGlobalTexture("_MainTex", camera);
      cb->Blit(camera, camera, material, 0);
      context.ExecuteCommandBuffer(*cb);
      context.Pool().Release(cb);
    }
    std::shared_ptr<Material> material;
  } pass_;
  std::shared_ptr<Material> blit_;
};

// The pixels a pass draws this frame: the camera's target as the passes see it, which the
// render service sizes after the features have enqueued theirs.
class TargetSizeFeature : public ScriptableRendererFeature {
 public:
  void Create() override {
    name = "TargetSize";
    pass_.renderPassEvent = RenderPassEvent::AfterRenderingPostProcessing;
  }
  void AddRenderPasses(ScriptableRenderer& renderer, const RenderingData&) override {
    renderer.EnqueuePass(&pass_);
  }
  int Pixels() const { return pass_.pixels; }

 private:
  struct Pass : ScriptableRenderPass {
    void Execute(ScriptableRenderContext&, const RenderingData& data) override {
      pixels = data.cameraData.scaledPixelWidth * data.cameraData.scaledPixelHeight;
    }
    int pixels = 0;
  } pass_;
};

// One windowed world with the station room for the whole run.
struct StationRoom {
  StationRoom() {
    EngineOptions options;
    options.headless = false;
    InstallEngine(world, options);
    world.time.vSyncCount = 0;
    error = world.LoadSceneNow("kitchen_stations");
    if (RenderPipeline* pipeline = RenderPipeline::Of(world)) {
      pipeline->AddFeature(std::make_unique<PassThroughFeature>(world));
      auto size = std::make_unique<TargetSizeFeature>();
      targetSize = size.get();
      pipeline->AddFeature(std::move(size));
    }
    for (int i = 0; i < 10; ++i)
      world.Frame(1.0f / 60);
  }
  // Switches the features on whose bit is set in `mask` (1 pixelation, 2 dithering, 4 fog,
  // 8 the pass that shades nothing).
  void Enable(int mask) {
    const char* names[] = {"PixelationRenderFeature", "DitheringRenderFeature", "FogRenderFeature",
                           "PassThrough"};
    for (const auto& f : RenderPipeline::Of(world)->Features())
      for (int i = 0; i < 4; ++i)
        if (f->name == names[i]) f->isActive = (mask >> i & 1) != 0;
  }
  World world;
  std::string error;
  const TargetSizeFeature* targetSize = nullptr;
};

double ProcessCpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

StationRoom& Room() {
  static StationRoom room;
  return room;
}

void StationFrame(benchmark::State& state) {
  StationRoom& room = Room();
  if (!room.error.empty()) return state.SkipWithError(room.error.c_str());
  if (RenderService::Of(room.world)->Headless())
    return state.SkipWithError("no window (run under xvfb-run)");
  room.Enable(static_cast<int>(state.range(0)));
  room.world.Frame(1.0f / 60);
  glFinish();
  const double cpuStart = ProcessCpuSeconds();
  for (auto _ : state) {
    room.world.Frame(1.0f / 60);
    glFinish();
  }
  state.counters["cpu_ms"] =
      (ProcessCpuSeconds() - cpuStart) * 1000 / static_cast<double>(state.iterations());
  state.counters["buffers"] =
      static_cast<double>(RenderPipeline::Of(room.world)->LastFrame().size());
  state.counters["pass_px"] = room.targetSize ? room.targetSize->Pixels() : 0;
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// 0 all off, 1 pixelation (the scene at the grid), 2 dithering, 4 fog, 7 all three (the game's
// look), 8 a pass shading nothing at the window's size, 9 the same at the grid's. Run time,
// repetitions and their interleaving come from the command line (scripts/bench-report: 2 s, 5).
BENCHMARK(StationFrame)
    ->ArgName("features")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(7)
    ->Arg(8)
    ->Arg(9)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace diner
