// The retro look's cost in a real window (run under Xvfb with Mesa's software rasteriser):
//   LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x720x24" build/.../bench/bench_psx
// The station room at 1280x720, the whole game frame, with the three retro features all on,
// all off, and one at a time: a pass's cost is its frame less the all-off frame. Besides the
// wall time, "cpu_ms" counts the processor time of every thread of the process (the software
// rasteriser's included) per frame, which a busy machine disturbs less. With pixelation on,
// the scene is drawn at the grid's size, so in the all-on frame the scene, dithering and fog
// shade one pixel per cell; alone they shade the whole window. Arg 8 runs a pass
// that makes the same two full-screen copies with no shader, to tell copying from shading.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <sys/resource.h>

#include "platform/core/world.h"
#include "platform/engine/engine_setup.h"
#include "platform/render/render_pipeline.h"
#include "platform/render/render_service.h"
#include "platform/render/shader.h"

namespace diner {
namespace {

// The frame of one retro pass without its shader: camera image to a temporary target and back.
class CopyOnlyFeature : public ScriptableRendererFeature {
 public:
  void Create() override {
    name = "CopyOnly";
    isActive = false;
    pass_.renderPassEvent = RenderPassEvent::BeforeRenderingPostProcessing;
  }
  void AddRenderPasses(ScriptableRenderer& renderer, const RenderingData&) override {
    renderer.EnqueuePass(&pass_);
  }

 private:
  struct Pass : ScriptableRenderPass {
    void Execute(ScriptableRenderContext& context, const RenderingData& data) override {
      static const int temp = Shader::PropertyToID("_TempTargetCopyOnly");
      CommandBuffer* cb = context.Pool().Get("Copy Only");
      cb->GetTemporaryRT(temp, data.cameraData.scaledPixelWidth, data.cameraData.scaledPixelHeight);
      cb->Blit(RenderTargetIdentifier::CameraColor(), RenderTargetIdentifier::Temporary(temp));
      cb->Blit(RenderTargetIdentifier::Temporary(temp), RenderTargetIdentifier::CameraColor());
      context.ExecuteCommandBuffer(*cb);
      context.Pool().Release(cb);
    }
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
    if (RenderPipeline* pipeline = RenderPipeline::Of(world))
      pipeline->AddFeature(std::make_unique<CopyOnlyFeature>());
    for (int i = 0; i < 10; ++i)
      world.Frame(1.0f / 60);
  }
  // Switches the features on whose bit is set in `mask` (1 pixelation, 2 dithering, 4 fog,
  // 8 the copies alone).
  void Enable(int mask) {
    const char* names[] = {"PixelationRenderFeature", "DitheringRenderFeature", "FogRenderFeature",
                           "CopyOnly"};
    for (const auto& f : RenderPipeline::Of(world)->Features())
      for (int i = 0; i < 4; ++i)
        if (f->name == names[i]) f->isActive = (mask >> i & 1) != 0;
  }
  World world;
  std::string error;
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
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// 0 all off, 1 pixelation, 2 dithering, 4 fog, 7 all three, 8 the two copies alone.
BENCHMARK(StationFrame)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(7)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace diner
