/*
 * Checks the order in which render passes run, how volumes blend into one stack, how profile text
 * is parsed and how shaders are found and split. NamedFeature creates a NamedPass and enqueues it
 * for each camera; the pass records a buffer under its own name, and the pipeline's record of the
 * last frame shows which buffers ran and in what order. Haze is a small volume component that both
 * the stack test and the profile test use.
 */
#include <gtest/gtest.h>

#include "platform/render/render_pipeline.h"
#include "tests/platform/render/render_fixture.h"

namespace diner {
namespace {

// A pass that records one named buffer through a material, as the retro effects do.
class NamedPass : public ScriptableRenderPass {
 public:
  NamedPass(std::string name, RenderPassEvent event) : name_(std::move(name)) {
    renderPassEvent = event;
  }
  void Execute(ScriptableRenderContext& context, const RenderingData& data) override {
    // A camera without post-processing skips the passes from this event on, those after rendering
    // included, and so records no buffer for them.
    if (!data.cameraData.postProcessEnabled &&
        renderPassEvent >= RenderPassEvent::BeforeRenderingPostProcessing)
      return;
    CommandBuffer* cb = context.Pool().Get(name_);
    // The pass name is part of the id, so two passes do not share a temporary target.
    const int temp = Shader::PropertyToID("_Temp" + name_);
    cb->GetTemporaryRT(temp, data.cameraData.scaledPixelWidth, data.cameraData.scaledPixelHeight);
    cb->Blit(RenderTargetIdentifier::CameraColor(), RenderTargetIdentifier::Temporary(temp));
    context.ExecuteCommandBuffer(*cb);
    // Released after it was executed, so the next pass can take the same buffer; the pool check in
    // the test below rests on this.
    context.Pool().Release(cb);
  }

 private:
  std::string name_;
};

// The feature owns its pass and gives the renderer a bare pointer, so the pass must outlive the
// frame it is enqueued in. Create makes it once, and `created` counts the calls.
class NamedFeature : public ScriptableRendererFeature {
 public:
  NamedFeature(std::string passName, RenderPassEvent event)
      : passName_(std::move(passName)), event_(event) {}
  void Create() override {
    ++created;
    pass_ = std::make_unique<NamedPass>(passName_, event_);
  }
  void AddRenderPasses(ScriptableRenderer& renderer, const RenderingData&) override {
    renderer.EnqueuePass(pass_.get());
  }
  int created = 0;

 private:
  std::string passName_;
  RenderPassEvent event_;
  std::unique_ptr<NamedPass> pass_;
};

// Gives one "camera:buffer" text per executed buffer, in the order they ran.
std::vector<std::string> Buffers(const RenderPipeline& p) {
  std::vector<std::string> out;
  for (const auto& e : p.LastFrame())
    out.push_back(e.camera + ":" + e.buffer);
  return out;
}

TEST(Pipeline, PassesRunByEventThenFeatureOrderPerCamera) {
  RenderWorld r;
  RenderPipeline& pipeline = *RenderPipeline::Of(r.world);
  // Added first yet expected last, which shows that the event comes before the order of adding.
  // Pixelation and Dithering share an event, so between them the order of adding decides.
  auto* late = static_cast<NamedFeature*>(
      pipeline.AddFeature(std::make_unique<NamedFeature>("Late", RenderPassEvent::AfterRendering)));
  pipeline.AddFeature(
      std::make_unique<NamedFeature>("Pixelation", RenderPassEvent::BeforeRenderingPostProcessing));
  pipeline.AddFeature(
      std::make_unique<NamedFeature>("Dithering", RenderPassEvent::BeforeRenderingPostProcessing));
  pipeline.AddFeature(
      std::make_unique<NamedFeature>("Early", RenderPassEvent::BeforeRenderingOpaques));
  EXPECT_EQ(late->created, 1);

  Camera* main = r.AddCamera();
  main->Owner().SetName("Main");
  // The overlay keeps the default depth and is drawn first.
  main->depth = 1;
  Camera* overlay = r.AddCamera();
  overlay->Owner().SetName("Overlay");
  overlay->postProcessing = false;  // no effects at 550 for this one
  r.world.Frame(1.0f / 60);
  // Overlay lacks Late as well as the two effects, because AfterRendering also lies past the event
  // NamedPass tests for.
  EXPECT_EQ(Buffers(pipeline),
            (std::vector<std::string>{"Overlay:Early", "Main:Early", "Main:Pixelation",
                                      "Main:Dithering", "Main:Late"}));
  EXPECT_EQ(pipeline.LastFrame()[2].event, 550);
  // The two commands are the temporary target and the blit.
  EXPECT_EQ(pipeline.LastFrame()[2].commands, 2u);
  // Buffers go back to the pool: two cameras' worth of frames reuse one buffer.
  r.world.Frame(1.0f / 60);
  EXPECT_EQ(pipeline.Pool().Allocated(), 1u);
  // Still 1 after two frames of two cameras: passes are made when the feature is added, not per
  // frame.
  EXPECT_EQ(late->created, 1);
}

// Parameters ties each name to the member that holds its value; profile text finds the members by
// these names. The values given here are what the stack shows when no volume overrides them.
struct Haze : VolumeComponent {
  Haze() { Parameters({{"density", &density}, {"tint", &tint}, {"pattern", &pattern}}); }
  FloatParameter density{1};
  ColorParameter tint{Color::White()};
  IntParameter pattern{0};
};

TEST(Volumes, StackTakesOnlyOverriddenParametersByPriority) {
  RenderWorld r;
  auto low = std::make_shared<VolumeProfile>();
  // Kept to change the profile later, while a volume is using it.
  Haze* a = low->Add<Haze>();
  a->density.Override(4);
  a->pattern.value = 3;  // not overriding: stays at the default
  auto high = std::make_shared<VolumeProfile>();
  high->Add<Haze>()->tint.Override(Color(1, 0, 0));

  auto addVolume = [&](std::shared_ptr<VolumeProfile> p, float priority) {
    Volume* v = r.world.CreateObject("Volume")->AddComponent<Volume>();
    v->profile.ptr = std::move(p);
    v->priority = priority;
    return v;
  };
  addVolume(high, 2);
  Volume* lowVolume = addVolume(low, 1);
  r.AddCamera();
  r.world.Frame(1.0f / 60);
  VolumeStack& stack = RenderPipeline::Of(r.world)->Stack();
  Haze* h = stack.GetComponent<Haze>();
  // The high volume has a Haze too, but overrides just the tint. Were whole components taken by
  // priority, density would be the default 1 here.
  EXPECT_EQ(h->density.value, 4);
  EXPECT_EQ(h->tint.value, Color(1, 0, 0));
  EXPECT_EQ(h->pattern.value, 0);

  // A controller writing the profile is seen the next frame; a disabled volume stops counting.
  a->density.value = 7;
  r.world.Frame(1.0f / 60);
  EXPECT_EQ(stack.GetComponent<Haze>()->density.value, 7);
  // Code may keep the pointer across frames, since the values are rewritten in place.
  EXPECT_EQ(stack.GetComponent<Haze>(), h);  // one address for the whole run
  lowVolume->SetEnabled(false);
  r.world.Frame(1.0f / 60);
  // With the low volume off nothing overrides density, so it falls back to the default and does
  // not keep the 7.
  EXPECT_EQ(stack.GetComponent<Haze>()->density.value, 1);
}

// Makes Haze known by name, so that the parser can create one from text.
DINER_VOLUME_COMPONENT(Haze);

TEST(Volumes, ProfileFilesNameTheOverridingParameters) {
  std::string error;
  // `density=3` sets and overrides; a bare `pattern` overrides with the default, 0. The comment
  // line is skipped.
  auto profile = VolumeProfile::Parse("# the retro look\nHaze density=3 pattern\n", error);
  ASSERT_TRUE(profile) << error;
  Haze* h = profile->Get<Haze>();
  ASSERT_NE(h, nullptr);
  EXPECT_TRUE(h->density.overrideState);
  EXPECT_EQ(h->density.value, 3);
  EXPECT_TRUE(h->pattern.overrideState);
  EXPECT_EQ(h->pattern.value, 0);
  EXPECT_FALSE(h->tint.overrideState);

  struct Case {
    const char* text;
    const char* error;
  } bad[] = {{"Smoke density\n", "line 1: unknown volume component \"Smoke\""},
             {"Haze\nHaze\n", "line 2: Haze listed twice"},
             {"Haze thickness\n", "line 1: Haze has no parameter \"thickness\""},
             {"Haze density=lots\n", "line 1: expected a number for density"},
             {"Haze tint=1\n", "line 1: expected a number for tint"}};
  for (const Case& c : bad) {
    EXPECT_EQ(VolumeProfile::Parse(c.text, error), nullptr) << c.text;
    // The whole message is compared, so a message left from the case before would fail.
    EXPECT_EQ(error, c.error);
  }
}

TEST(Shaders, FoundByNameAndSplitIntoPasses) {
  RenderWorld r;
  EXPECT_NE(Shader::Find(r.world, "Diner/Lit"), nullptr);
  EXPECT_EQ(Shader::Find(r.world, "PostEffect/DoesNotExist"), nullptr);
  for (const char* effect : {"PostEffect/Pixelation", "PostEffect/Dithering", "PostEffect/Fog",
                             "PostEffect/RetroLook"}) {
    auto shader = Shader::Find(r.world, effect);
    ASSERT_NE(shader, nullptr) << effect;
    EXPECT_EQ(shader->passes.size(), 1u) << effect;
  }
  // A name that climbs out of the shaders folder finds nothing.
  EXPECT_EQ(Shader::Find(r.world, "../../etc/passwd"), nullptr);
  // `//@pass` begins the second pass, and the marker lines themselves do not end up in the
  // sources. The text is split inside "out vec4 c;", which the compiler joins again.
  const auto passes = Shader::ParseSource(
      "//@vertex\nvoid main() {}\n//@fragment\nout vec4 "
      "c;\n//@pass\n//@vertex\nA\n//@fragment\nB\n");
  ASSERT_EQ(passes.size(), 2u);
  EXPECT_EQ(passes[0].fragmentSource, "out vec4 c;\n");
  EXPECT_EQ(passes[1].vertexSource, "A\n");
  EXPECT_EQ(Shader::PropertyToID("_MainTex"), Shader::PropertyToID("_MainTex"));
  EXPECT_NE(Shader::PropertyToID("_MainTex"), Shader::PropertyToID("_Rotation"));
  EXPECT_EQ(Shader::PropertyName(Shader::PropertyToID("_Rotation")), "_Rotation");
}

}  // namespace
}  // namespace diner
