// The diner's window frame beside its floors, interleaved in one process and one window, so
// that the machine's load moves all three alike:
//   xvfb-run -a -s "-screen 0 1280x720x24" build/release/bench/bench_frame_floor
// Each round runs a block of frames of each in turn:
//   game  the diner in play (New Game pressed, a customer walking), 1/60 s steps;
//   bare  the triangles the diner's camera draws, drawn with nothing but GL calls (one lit
//         shader with the game's 8 light slots, each mesh given the lights the game chooses
//         for it, into the window at its size; no post-processing, no interface);
//   fill  five trivial full-screen passes at the window's size: the fill floor.
// Wall, process CPU (every thread, the software rasteriser's included) and the calling
// thread's CPU (what cannot run in parallel) a frame; min and median over the rounds, and the
// ratios of the game's medians to the floors'.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/bare_gl.h"
#include "bench/bench_options.h"
#include "customers/customer.h"
#include "customers/customers_controller.h"
#include "platform/core/world.h"
#include "platform/engine/engine_setup.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/render/camera.h"
#include "platform/render/detail/light_selection.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_service.h"
#include "ui/ui_controller.h"

namespace diner {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kRounds = 7;
constexpr int kFramesPerBlock = 30;

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double ProcessCpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

const char* kQuadVertex = R"(#version 330 core
const vec2 kCorners[6] = vec2[6](vec2(-1, -1), vec2(1, -1), vec2(1, 1), vec2(-1, -1), vec2(1, 1),
                                 vec2(-1, 1));
out vec2 vUv;
void main() {
  vUv = kCorners[gl_VertexID] * 0.5 + 0.5;
  gl_Position = vec4(kCorners[gl_VertexID], 0.0, 1.0);
}
)";
const char* kCopyFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uSource;
out vec4 fragColor;
void main() { fragColor = texture(uSource, vUv); }
)";

// The diner's camera's meshes, uploaded once, drawn with one shader.
class BareTriangles {
 public:
  explicit BareTriangles(World& world) {
    program_ = CompileBareProgram(kBareLitVertex, kBareColorFragment);
    const std::vector<Camera*> cameras = world.Enabled<Camera>();
    if (cameras.empty()) return;
    const Camera& camera = *cameras.front();
    viewProj_ = camera.ProjectionMatrix() * camera.WorldToCameraMatrix();
    std::vector<detail::LightData> lights;
    detail::FrameLights(world, camera.Owner().Position(), lights);
    for (const Renderer* r : RenderService::Of(world)->VisibleRenderers(camera)) {
      if (r->Kind() != RendererKind::Mesh) continue;
      const MeshData* m = static_cast<const MeshRenderer*>(r)->Mesh();
      if (!m || m->indices.empty()) continue;
      Mesh mesh;
      mesh.gl = UploadBareMesh(*m);
      mesh.model = r->Owner().LocalToWorld();
      // The game's choice for this mesh, from the same box.
      int set[detail::kMaxLights];
      Aabb box;
      m->Bounds(box.min, box.max);
      const int count =
          detail::SelectLights(lights, box.Transformed(mesh.model), detail::kMaxLights, set);
      for (int i = 0; i < detail::kMaxLights; ++i) {
        const detail::LightData l = i < count ? lights[set[i]] : kDarkSlot;
        const float pos[4] = {l.position.x, l.position.y, l.position.z, l.position.w};
        const float col[4] = {l.color.x, l.color.y, l.color.z, l.color.w};
        std::copy(pos, pos + 4, mesh.lightPos + i * 4);
        std::copy(col, col + 4, mesh.lightColor + i * 4);
      }
      constexpr int kFloats = detail::kMaxLights * 4;
      mesh.newLights =
          !meshes_.empty() &&
          (!std::equal(mesh.lightPos, mesh.lightPos + kFloats, meshes_.back().lightPos) ||
           !std::equal(mesh.lightColor, mesh.lightColor + kFloats, meshes_.back().lightColor));
      triangles_ += mesh.gl.count / 3;
      meshes_.push_back(mesh);
    }
  }
  ~BareTriangles() {
    for (Mesh& m : meshes_)
      m.gl.Release();
    glDeleteProgram(program_);
  }

  void Frame(SDL_Window* window, int w, int h) {
    if (meshes_.empty()) return;
    const GLint model = BeginBareLitFrame(program_, w, h, viewProj_, meshes_[0].lightPos,
                                          meshes_[0].lightColor, detail::kMaxLights);
    const GLint lightPos = glGetUniformLocation(program_, "uLightPos");
    const GLint lightColor = glGetUniformLocation(program_, "uLightColor");
    for (const Mesh& m : meshes_) {
      // As the game does, the lights go up only when they differ from the last mesh's.
      if (m.newLights) {
        glUniform4fv(lightPos, detail::kMaxLights, m.lightPos);
        glUniform4fv(lightColor, detail::kMaxLights, m.lightColor);
      }
      glUniformMatrix4fv(model, 1, GL_FALSE, m.model.Data());
      glBindVertexArray(m.gl.vao);
      glDrawElements(GL_TRIANGLES, m.gl.count, GL_UNSIGNED_INT, nullptr);
    }
    glBindVertexArray(0);
    SDL_GL_SwapWindow(window);
    glFinish();
  }
  int Draws() const { return static_cast<int>(meshes_.size()); }
  int Triangles() const { return triangles_; }

 private:
  struct Mesh {
    BareMesh gl;
    Matrix4x4 model;
    float lightPos[detail::kMaxLights * 4], lightColor[detail::kMaxLights * 4];
    bool newLights = false;  // not the last mesh's lights (the first mesh's come with the frame)
  };
  static constexpr detail::LightData kDarkSlot{Vector4(0, -1e6f, 0, 1), Vector4(0, 0, 0, 1)};
  GLuint program_ = 0;
  std::vector<Mesh> meshes_;
  Matrix4x4 viewProj_;
  int triangles_ = 0;
};

// Five textured full-screen quads at the window's size, each reading the last one's target.
class FillFloor {
 public:
  FillFloor(int w, int h) : w_(w), h_(h) {
    program_ = CompileBareProgram(kQuadVertex, kCopyFragment);
    glGenVertexArrays(1, &vao_);
    for (int i = 0; i < 2; ++i) {
      glGenTextures(1, &color_[i]);
      glBindTexture(GL_TEXTURE_2D, color_[i]);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
      glGenFramebuffers(1, &fbo_[i]);
      glBindFramebuffer(GL_FRAMEBUFFER, fbo_[i]);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_[i], 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  ~FillFloor() {
    glDeleteFramebuffers(2, fbo_);
    glDeleteTextures(2, color_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteProgram(program_);
  }
  void Frame(SDL_Window* window) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glViewport(0, 0, w_, h_);
    glUseProgram(program_);
    glUniform1i(glGetUniformLocation(program_, "uSource"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    for (int pass = 0; pass < kPasses; ++pass) {
      // The last pass draws into the window.
      glBindFramebuffer(GL_FRAMEBUFFER, pass == kPasses - 1 ? 0 : fbo_[pass & 1]);
      glBindTexture(GL_TEXTURE_2D, color_[(pass + 1) & 1]);
      glDrawArrays(GL_TRIANGLES, 0, 6);
    }
    glBindVertexArray(0);
    SDL_GL_SwapWindow(window);
    glFinish();
  }

 private:
  static constexpr int kPasses = 5;
  int w_, h_;
  GLuint program_ = 0, vao_ = 0, fbo_[2] = {}, color_[2] = {};
};

struct Figures {
  std::vector<double> wall, cpu, main;  // ms a frame, one per round; main: the calling thread
  void Add(double wallSeconds, double cpuSeconds, double mainSeconds) {
    main.push_back(mainSeconds * 1e3 / kFramesPerBlock);
    wall.push_back(wallSeconds * 1e3 / kFramesPerBlock);
    cpu.push_back(cpuSeconds * 1e3 / kFramesPerBlock);
  }
};

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}
double Min(const std::vector<double>& v) {
  return v.empty() ? 0 : *std::min_element(v.begin(), v.end());
}

template <class Fn>
void Block(Figures& into, Fn&& frame) {
  const double cpu = ProcessCpuSeconds(), mainCpu = ThreadCpuSeconds();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kFramesPerBlock; ++i)
    frame();
  into.Add(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
           ProcessCpuSeconds() - cpu, ThreadCpuSeconds() - mainCpu);
}

void BM_DinerWindowBesideItsFloors(benchmark::State& state) {
  World world;
  EngineOptions options = BenchOptions("diner-frame-floor-bench");
  options.headless = false;
  InstallEngine(world, options);
  if (RenderService::Of(world)->Headless())
    return state.SkipWithError("no window (run under xvfb-run)");
  if (!world.LoadSceneNow("diner").empty()) return state.SkipWithError("the diner did not load");
  world.time.vSyncCount = 0;
  if (UIController* ui = UIController::instance.Get()) ui->StartTheGame();
  Customer* customer = nullptr;
  for (int i = 0; i < 600 && !customer; ++i) {
    world.Frame(kFrame);
    CustomersController* flow = CustomersController::instance.Get();
    if (i == 300 && flow && !flow->GetCurrentCustomer()) flow->SpawnCustomer();
    customer = flow ? flow->GetCurrentCustomer() : nullptr;
  }
  if (!customer || !customer->Agent()) return state.SkipWithError("no customer came");
  int heading = 0;
  auto gameFrame = [&] {
    if (customer->Agent()->RemainingDistance() <= 0.5f) {
      const CustomersController& flow = *CustomersController::instance;
      heading = 1 - heading;
      customer->UpdateDestination(heading ? flow.startPos.Get() : flow.kioskPos.Get());
    }
    world.Frame(kFrame);
    glFinish();
  };
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window, &w, &h);
  BareTriangles bare(world);
  FillFloor fill(w, h);
  Figures game, bareFigures, fillFigures;
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      Block(game, gameFrame);
      Block(bareFigures, [&] { bare.Frame(window, w, h); });
      Block(fillFigures, [&] { fill.Frame(window); });
    }
  }
  auto report = [&](const std::string& name, const Figures& f) {
    state.counters[name + "_wall_ms_min"] = Min(f.wall);
    state.counters[name + "_wall_ms_med"] = Median(f.wall);
    state.counters[name + "_cpu_ms_min"] = Min(f.cpu);
    state.counters[name + "_cpu_ms_med"] = Median(f.cpu);
    state.counters[name + "_main_cpu_ms_med"] = Median(f.main);
  };
  report("game", game);
  report("bare", bareFigures);
  report("fill", fillFigures);
  state.counters["game_to_bare_wall"] = Median(game.wall) / Median(bareFigures.wall);
  state.counters["game_to_bare_cpu"] = Median(game.cpu) / Median(bareFigures.cpu);
  state.counters["game_to_fill_cpu"] = Median(game.cpu) / Median(fillFigures.cpu);
  state.counters["game_to_fill_wall"] = Median(game.wall) / Median(fillFigures.wall);
  state.counters["rounds"] = kRounds;
  // The game's last frame: its renderers (the bare loop's meshes) and its draws (those, the
  // sky and the effect passes; the interface counts its own).
  const RenderService::FrameStats& last = RenderService::Of(world)->LastFrameStats();
  state.counters["game_renderers"] = last.renderersDrawn;
  state.counters["game_draws"] = last.drawCalls;
  state.counters["bare_draws"] = bare.Draws();
  state.counters["bare_triangles"] = bare.Triangles();
}
BENCHMARK(BM_DinerWindowBesideItsFloors)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace diner
