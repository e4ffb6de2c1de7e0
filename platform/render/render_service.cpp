#include "platform/render/render_service.h"

#include <algorithm>

#include "platform/core/small_sort.h"
#include "platform/core/world.h"
#include "platform/input/gamepad_source.h"
#include "platform/input/keyboard_mouse_source.h"
#include "platform/input/touch_controls.h"
#include "platform/render/camera.h"
#include "platform/render/detail/render_backend.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/render/sky.h"

namespace diner {

struct RenderService::Impl {
  explicit Impl(World& world) : keyboardMouse(world.input), pads(world.input) {}
  std::unique_ptr<detail::RenderBackend> backend;
  KeyboardMouseSource keyboardMouse;
  GamepadSource pads;
  std::function<void(int, int)> interfaceDraw;
  uint64_t frame = 0;
  std::string windowError;  // why the window asked for is missing
  bool warnedNoCamera = false;
  bool recordHeadless = false;  // EngineOptions::recordHeadless
  Ref<GameObject> outlined;     // SetOutlinedObject
  int64_t pointerFinger = -1;   // the finger acting as the pointer while the rig is hidden
  // A camera's frame and passes, kept with the cameras from frame to frame so that a frame
  // allocates only what grew.
  struct CameraWork {
    detail::CameraFrame frame;
    RenderingData data;
    std::vector<ScriptableRenderPass*> passes;
  };
  std::vector<Camera*> cameras;
  std::vector<CameraWork> work;
  std::vector<ScriptableRenderer> renderers;
};

namespace detail {

bool IsOutlined(const Renderer& renderer, const CameraFrame& frame) {
  const GameObject& owner = renderer.Owner();
  return owner.Layer() == kOutlineLayer ||
         (frame.outlinedObject && owner.IsChildOf(*frame.outlinedObject));
}

}  // namespace detail

namespace {

// Runs a pass's command buffers through the backend and records them for tests.
class PassContext final : public ScriptableRenderContext {
 public:
  PassContext(RenderPipeline& pipeline, detail::RenderBackend& backend,
              const detail::CameraFrame& frame)
      : pipeline_(pipeline), backend_(backend), frame_(frame) {}
  void ExecuteCommandBuffer(const CommandBuffer& buffer) override {
    pipeline_.Record({frame_.camera->Owner().Name(), event, buffer.name, buffer.Commands().size()});
    backend_.Execute(buffer, frame_);
  }
  CommandBufferPool& Pool() override { return pipeline_.Pool(); }
  int event = 0;

 private:
  RenderPipeline& pipeline_;
  detail::RenderBackend& backend_;
  const detail::CameraFrame& frame_;
};

// The opaque renderers grouped by shader and, within a shader, by material, each group where
// its first member stood, and the outlined last (their stencil writes are switched on once).
// Opaque drawing does not depend on the order, and the backend then switches program and
// material once a group instead of back and forth.
void OrderOpaque(std::vector<const Renderer*>& opaque, const detail::CameraFrame& frame) {
  struct Keyed {
    int outlined, shader, material;
    const Renderer* renderer;
  };
  std::vector<const void*> shaders, materials;
  auto rank = [](std::vector<const void*>& seen, const void* p) {
    const auto it = std::find(seen.begin(), seen.end(), p);
    if (it != seen.end()) return static_cast<int>(it - seen.begin());
    seen.push_back(p);
    return static_cast<int>(seen.size()) - 1;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(opaque.size());
  for (const Renderer* r : opaque) {
    const Material* m = r->SharedMaterial();
    keyed.push_back({detail::IsOutlined(*r, frame) ? 1 : 0,
                     rank(shaders, m ? m->GetShader() : nullptr), rank(materials, m), r});
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    if (a.outlined != b.outlined) return a.outlined < b.outlined;
    if (a.shader != b.shader) return a.shader < b.shader;
    return a.material < b.material;
  });
  for (size_t i = 0; i < keyed.size(); ++i)
    opaque[i] = keyed[i].renderer;
}

}  // namespace

RenderService::RenderService(World& world, const EngineOptions& options)
    : world_(world), impl_(std::make_unique<Impl>(world)) {
  impl_->recordHeadless = options.recordHeadless;
  if (!options.headless) {
    std::string error;
    impl_->backend = detail::CreateGlBackend(world, options, error);
    // The executable says so in its own words; others find it in the log.
    if (!impl_->backend) {
      impl_->windowError = error.empty() ? "no reason given" : error;
      world.log.Debug("No window, running headless: " + impl_->windowError);
    }
  }
  if (!impl_->backend) impl_->backend = std::make_unique<detail::RenderBackend>();
}

RenderService::~RenderService() = default;

RenderService* RenderService::Of(const World& world) {
  return world.GetService<RenderService>();
}

bool RenderService::Headless() const {
  return !impl_->backend->Windowed();
}

const std::string& RenderService::WindowError() const {
  return impl_->windowError;
}

void RenderService::SetOutlinedObject(GameObject* object) {
  impl_->outlined = object;
}

GameObject* RenderService::OutlinedObject() const {
  return impl_->outlined.Get();
}

bool RenderService::IsOutlined(const Renderer& renderer) const {
  detail::CameraFrame frame;
  frame.outlinedObject = OutlinedObject();
  return detail::IsOutlined(renderer, frame);
}

void RenderService::SetInterfaceDraw(std::function<void(int, int)> draw) {
  impl_->interfaceDraw = std::move(draw);
}

bool RenderService::SaveScreenshot(const std::string& pngPath) {
  std::string error;
  detail::RenderBackend& backend = *impl_->backend;
  if (backend.Windowed() && !backend.HasKeptFrame()) {
    // The first screenshot draws the current state once more, keeping it; from then on
    // every frame is kept as it is presented.
    backend.KeepFrames();
    OnRenderPhase();
  }
  if (backend.SaveScreenshot(pngPath, error)) return true;
  world_.log.Error("Screenshot " + pngPath + " not saved: " + error);
  return false;
}

void RenderService::HandleTouch(const TouchEvent& touch) {
  Input& input = world_.input;
  input.SetTouchMode(true);
  TouchControls* controls = TouchControls::Of(world_);
  // The finger that pressed a menu button keeps the pointer until it lifts, even when the
  // press brought the rig up under it.
  if (touch.finger != impl_->pointerFinger && controls && controls->Shown()) {
    controls->Rig().HandleTouch(touch);
    return;
  }
  // Without the rig (the menus, the pause menu) one finger is the pointer: a tap presses
  // what it lands on.
  if (touch.phase == TouchEvent::Phase::Down && impl_->pointerFinger < 0)
    impl_->pointerFinger = touch.finger;
  if (touch.finger != impl_->pointerFinger) return;
  input.SetPointerPosition(touch.position);
  if (touch.phase == TouchEvent::Phase::Move) return;
  const bool down = touch.phase == TouchEvent::Phase::Down;
  impl_->keyboardMouse.OnMouseButton(0, down);
  if (!down) impl_->pointerFinger = -1;
}

void RenderService::OnInputPhase() {
  impl_->backend->PumpEvents(world_, impl_->keyboardMouse, impl_->pads,
                             [this](const TouchEvent& t) { HandleTouch(t); });
  if (TouchControls* controls = TouchControls::Of(world_); controls && controls->Shown()) {
    TouchRig& rig = controls->Rig();
    rig.SetScreenSize(world_.screen.Width(), world_.screen.Height());
    rig.Advance(world_.time.unscaledDeltaTime);
    rig.Apply(world_.input);
  }
}

std::vector<const Renderer*> RenderService::VisibleRenderers(const Camera& camera) const {
  std::vector<const Renderer*> out;
  for (const Renderer* r : world_.Enabled<Renderer>())
    if (camera.DrawsLayer(r->Owner().Layer())) out.push_back(r);
  return out;
}

const RenderService::FrameStats& RenderService::LastFrameStats() const {
  if (statsPending_) {
    statsPending_ = false;
    const int drawCalls = stats_.drawCalls;
    stats_ = {};
    const DrawSources sources = GatherSources();
    std::vector<Camera*> cameras;
    DrawingCameras(cameras);
    stats_.cameras = static_cast<int>(cameras.size());
    for (Camera* camera : cameras) {
      detail::CameraFrame frame;
      BuildFrame(*camera, sources, frame, stats_);
    }
    stats_.drawCalls = drawCalls;
  }
  return stats_;
}

RenderService::DrawSources RenderService::GatherSources() const {
  DrawSources sources;
  sources.renderers = world_.Enabled<Renderer>();
  for (const ParticleSystem* p : world_.Enabled<ParticleSystem>())
    if (p->ParticleCount() > 0) sources.particles.push_back(p);
  sources.sky = Sky::Of(world_);
  return sources;
}

void RenderService::DrawingCameras(std::vector<Camera*>& cameras) const {
  world_.EnabledInto(cameras);
  SmallStableSort(cameras, [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

void RenderService::UpdateVolumeStack() {
  std::vector<const Volume*> volumes;
  for (const Volume* v : world_.Enabled<Volume>())
    if (v->isGlobal) volumes.push_back(v);
  std::stable_sort(volumes.begin(), volumes.end(),
                   [](const Volume* a, const Volume* b) { return a->priority < b->priority; });
  pipeline_.Stack().Update(std::move(volumes), impl_->frame);
}

void RenderService::BuildFrame(Camera& camera, const DrawSources& sources,
                               detail::CameraFrame& frame, FrameStats& stats) const {
  frame.camera = &camera;
  frame.sky = sources.sky;
  frame.width = camera.PixelWidth();
  frame.height = camera.PixelHeight();
  frame.ambient = sources.sky ? sources.sky->ambientColor : Color(0.25f, 0.25f, 0.3f, 1);
  frame.outlinedObject = OutlinedObject();
  const Vector3 eye = camera.Owner().Position();
  for (const Renderer* r : sources.renderers) {
    const int layer = r->Owner().Layer();
    if (!camera.DrawsLayer(layer)) {
      ++stats.renderersCulled;
      continue;
    }
    const Material* m = r->SharedMaterial();
    (m && m->renderQueue >= 3000 ? frame.transparent : frame.opaque).push_back(r);
    if (detail::IsOutlined(*r, frame)) frame.outlined.push_back(r);
  }
  OrderOpaque(frame.opaque, frame);
  std::stable_sort(frame.transparent.begin(), frame.transparent.end(),
                   [eye](const Renderer* a, const Renderer* b) {
                     return (a->Owner().Position() - eye).SqrLength() >
                            (b->Owner().Position() - eye).SqrLength();
                   });
  for (const ParticleSystem* p : sources.particles)
    if (camera.DrawsLayer(p->Owner().Layer())) {
      frame.particles.push_back(p);
      stats.particles += p->ParticleCount();
    }
  stats.renderersDrawn += static_cast<int>(frame.opaque.size() + frame.transparent.size());
  stats.outlined += static_cast<int>(frame.outlined.size());
}

void RenderService::RunCamera(const detail::CameraFrame& frame, const RenderingData& data,
                              const std::vector<ScriptableRenderPass*>& passes) {
  detail::RenderBackend& backend = *impl_->backend;
  PassContext context(pipeline_, backend, frame);
  size_t next = 0;
  auto runPassesBefore = [&](RenderPassEvent limit) {
    for (; next < passes.size() && passes[next]->renderPassEvent < limit; ++next) {
      context.event = static_cast<int>(passes[next]->renderPassEvent);
      passes[next]->Execute(context, data);
    }
  };
  backend.BeginCamera(frame);
  runPassesBefore(RenderPassEvent::AfterRenderingOpaques);
  backend.DrawOpaque(frame);
  runPassesBefore(RenderPassEvent::AfterRenderingSkybox);
  if (frame.camera->clearFlags == CameraClear::Sky) backend.DrawSky(frame);
  runPassesBefore(RenderPassEvent::AfterRenderingTransparents);
  backend.DrawTransparent(frame);
  backend.DrawOutline(frame);
  // The pipeline has no post effects of its own: passes at 550 run where they would go.
  runPassesBefore(
      static_cast<RenderPassEvent>(static_cast<int>(RenderPassEvent::AfterRendering) + 1));
  backend.EndCamera(frame);
}

void RenderService::OnRenderPhase() {
  detail::RenderBackend& backend = *impl_->backend;
  // Headless, nothing looks at the draw lists: the figures wait for someone to ask, and the
  // passes run only for tests that read what they record (EngineOptions::recordHeadless).
  const bool draw = backend.Windowed();
  stats_ = {};
  statsPending_ = !draw;
  pipeline_.BeginFrameRecord();
  ++impl_->frame;
  // Headless, the stack and the passes would only feed command buffers nothing draws: the
  // features still say what they ask of each camera, but nothing is blended or recorded.
  const bool record = draw || impl_->recordHeadless;
  if (record) UpdateVolumeStack();
  std::vector<Camera*>& cameras = impl_->cameras;
  DrawingCameras(cameras);
  // Without a camera the window stays black; say why, once.
  if (cameras.empty() && draw && !impl_->warnedNoCamera) {
    impl_->warnedNoCamera = true;
    world_.log.Warning("No camera is switched on: the window shows nothing of the scene");
  }
  backend.BeginFrame(world_);
  stats_.cameras = static_cast<int>(cameras.size());
  DrawSources sources;
  if (draw) sources = GatherSources();

  // Every camera's frame and passes first: whether any pass runs decides where cameras draw.
  std::vector<Impl::CameraWork>& work = impl_->work;
  work.resize(cameras.size());
  bool offscreen = false;
  std::vector<ScriptableRenderer>& cameraRenderers = impl_->renderers;
  cameraRenderers.resize(cameras.size());
  for (size_t i = 0; i < cameras.size(); ++i) {
    Camera* camera = cameras[i];
    Impl::CameraWork& w = work[i];
    w.frame = {};
    w.data = {};
    if (draw) {
      BuildFrame(*camera, sources, w.frame, stats_);
      detail::FrameLights(world_, camera->Owner().Position(), w.frame.lights);
    } else {
      w.frame.camera = camera;
      w.frame.width = camera->PixelWidth();
      w.frame.height = camera->PixelHeight();
    }
    w.data.world = &world_;
    w.data.volumeStack = record ? &pipeline_.Stack() : nullptr;
    w.data.cameraData = {camera, w.frame.width, w.frame.height, camera->postProcessing};
    ScriptableRenderer& renderer = cameraRenderers[i];
    renderer.Clear();
    for (const auto& feature : pipeline_.Features())
      if (feature->isActive) feature->AddRenderPasses(renderer, w.data);
    renderer.SortedPasses(w.passes);
    if (renderer.PostProcessWidth() > 0 && (renderer.PostProcessWidth() < w.frame.width ||
                                            renderer.PostProcessHeight() < w.frame.height)) {
      w.frame.postWidth = std::min(renderer.PostProcessWidth(), w.frame.width);
      w.frame.postHeight = std::min(renderer.PostProcessHeight(), w.frame.height);
      // The camera draws at the grid: its passes see that size as the camera's.
      w.data.cameraData.scaledPixelWidth = w.frame.postWidth;
      w.data.cameraData.scaledPixelHeight = w.frame.postHeight;
    }
    offscreen |= !w.passes.empty() || w.frame.postWidth > 0 ||
                 (camera->depthTextureMode & kDepthTextureDepth);
  }

  if (!record) return;
  for (Impl::CameraWork& w : work) {
    w.frame.offscreen = offscreen;
    RunCamera(w.frame, w.data, w.passes);
  }

  TouchControls* touch = TouchControls::Of(world_);
  backend.EndFrame(touch && touch->Shown() ? touch : nullptr, impl_->interfaceDraw);
  stats_.drawCalls = backend.DrawCalls();
}

}  // namespace diner
