/*
 * Checks the pixelation, dithering and fog effects from their settings to the recorded draws, and
 * the sky's rotation. Values travel from a controller into the volume profile, from there into the
 * pipeline's blended stack when a frame runs, and then into the material of a pass, where
 * out-of-range values have been limited. The tests read either end of that path: the material
 * after a frame, or the command buffers that the headless pipeline keeps for its last frame. A
 * profile value reaches the stack only while its override flag is set, which several tests depend
 * on.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string_view>

#include "platform/core/world.h"
#include "platform/render/material.h"
#include "platform/render/renderer_feature_list.h"
#include "render/psx/dithering_controller.h"
#include "render/psx/fog_controller.h"
#include "render/psx/pixelation_controller.h"
#include "render/psx/sky_rotator.h"
#include "tests/render_psx/psx_world.h"

namespace diner::PSX {
namespace {

// A pass of the family with a shader that does not exist.
class MissingPass : public EffectPass {
 public:
  // The first name is the shader to look up. No such shader exists, so the pass is left without a
  // material.
  static constexpr Names kNames{"PostEffect/DoesNotExist", "Render Missing"};
  MissingPass(World& world, RenderPassEvent event) : EffectPass(world, event, kNames) {}

 protected:
  // Claims its settings are present, so the lack of a material is the one reason this pass does
  // not draw.
  bool FetchComponent(VolumeStack&) override { return true; }
  void SetProperties(Material&) const override {}
};
using MissingRenderFeature = EffectRenderFeature<MissingPass>;

size_t Count(const World& world, std::string_view message) {
  size_t n = 0;
  // Adds one for an entry that matches the whole text and is an error; a warning with the same
  // text does not count.
  for (const LogEntry& e : world.log.History())
    n += e.message == message && e.type == LogType::Error;
  return n;
}

// The three in the look's order, next to each other among the features that are on, are drawn
// by one pass; any other arrangement keeps a pass each, in feature order.
TEST(RetroEffects, TheThreeInTheLooksOrderAreOneDrawElseEachDrawsItsOwn) {
  const std::string look = "Render Retro Look", pixelation = "Render Pixelation Effects",
                    dithering = "Render Dithering Effects", fog = "Render Fog Effects";
  struct Case {
    const char* features;  // P pixelation, D dithering, F fog, I idle; lower case: off
    // The names expected in the last frame, in drawing order.
    std::vector<std::string> buffers;
  } cases[] = {
      {"PDF", {look}},
      {"PDiF", {look}},
      {"IPDFI", {look}},
      {"PdF", {pixelation, fog}},
      {"FPD", {fog, pixelation, dithering}},
      {"PDIF", {pixelation, dithering, fog}},
      {"PFD", {pixelation, fog, dithering}},
  };
  for (const Case& c : cases) {
    // A new world for each case, since features added to a pipeline stay on it.
    PsxWorld w;
    for (const char* k = c.features; *k; ++k) {
      ScriptableRendererFeature* f = nullptr;
      switch (std::toupper(*k)) {
        case 'P':
          f = w.Add<PixelationRenderFeature>();
          break;
        case 'D':
          f = w.Add<DitheringRenderFeature>();
          break;
        case 'F':
          f = w.Add<FogRenderFeature>();
          break;
        default:
          f = w.Add<IdleFeature>();
      }
      // The letter chose the type above; its case decides whether the feature is on. In PDiF the
      // idle feature is off, so it does not part dithering from fog, while in PDIF it does.
      f->isActive = std::isupper(*k) != 0;
    }
    w.world.Frame(1.0f / 60);
    std::vector<std::string> buffers;
    for (const auto& b : w.pipeline->LastFrame()) {
      // The passes share one event, so their order among themselves can come only from the order
      // of the features.
      EXPECT_EQ(b.event, 550) << b.buffer;
      EXPECT_EQ(b.commands, 2u) << "global texture, one draw through the material";
      buffers.push_back(b.buffer);
    }
    EXPECT_EQ(buffers, c.buffers) << c.features;
    // A pass hands its buffer back before the next one takes one, so even three separate draws
    // need a single buffer.
    EXPECT_EQ(w.pipeline->Pool().Allocated(), 1u) << "one pooled buffer reused";
    // Fog needs the scene's depth, and the camera should produce it only then. The search is for
    // the capital letter, which stands for an active fog feature.
    EXPECT_EQ(bool(w.camera->depthTextureMode & kDepthTextureDepth),
              std::string_view(c.features).find('F') != std::string_view::npos)
        << c.features;

    // With post-processing off on the camera the same features must record nothing.
    w.camera->postProcessing = false;
    w.world.Frame(1.0f / 60);
    EXPECT_TRUE(w.pipeline->LastFrame().empty());
  }
}

// The merged look draws the camera image through its own material, which holds each effect's
// values, into what the camera finally shows.
TEST(RetroEffects, TheMergedLookDrawsWithEachEffectsValues) {
  PsxWorld w;
  // This pointer is kept because the merged pass is reached through the pixelation feature.
  auto* pixelation = w.Add<PixelationRenderFeature>();
  w.Add<DitheringRenderFeature>();
  w.Add<FogRenderFeature>();
  Dithering* d = w.profile->Add<Dithering>();
  d->patternIndex.Override(2);
  Fog* f = w.profile->Add<Fog>();
  f->fogDensity.Override(50);
  w.world.Frame(1.0f / 60);
  const RetroLookPass* pass = pixelation->LookPass();
  ASSERT_TRUE(pass && pass->material);
  const Material& m = *pass->material;
  EXPECT_EQ(m.ShaderName(), "PostEffect/RetroLook");
  // The profile holds no pixelation settings here, so this is the stack's default.
  EXPECT_EQ(m.GetFloat("_WidthPixelation"), 512);
  EXPECT_EQ(m.GetInt("_PatternIndex"), 2);
  EXPECT_EQ(m.GetFloat("_FogDensity"), 10) << "held at its range's end, as the fog pass does";
  EXPECT_EQ(m.GetColor("_FogColor"), Color(1, 1, 1, 1));
}

// The passes shade the grid's cells, not the screen's pixels: pixelation asks the camera's
// renderer for an image of its grid's size, and only when it will run.
TEST(RetroEffects, PixelationAsksForAnImageOfItsGridsSize) {
  PsxWorld w;
  auto* feature = w.Add<PixelationRenderFeature>();
  // Filled in by hand so that the feature can be asked outside a frame. It points at the
  // pipeline's own stack and therefore sees the values of the last frame that ran.
  RenderingData data;
  data.world = &w.world;
  data.volumeStack = &w.pipeline->Stack();
  data.cameraData = {w.camera, 1280, 720, true};
  // Uses a fresh renderer for each question, because requests add up on a renderer: after 600 x
  // 300, a request for 512 x 256 leaves 512 x 256, and no request leaves 600 x 300.
  auto asked = [&](const RenderingData& d) {
    ScriptableRenderer renderer;
    renderer.RequestPostProcessSize(600, 300);  // another look asks for less width only
    feature->AddRenderPasses(renderer, d);
    return std::pair(renderer.PostProcessWidth(), renderer.PostProcessHeight());
  };
  Pixelation* p = w.profile->Add<Pixelation>();
  p->widthPixelation.Override(512);
  p->heightPixelation.Override(256);
  // An override reaches the stack only when a frame runs, so each change needs one before the
  // question.
  w.world.Frame(1.0f / 60);
  EXPECT_EQ(asked(data), std::pair(512, 256)) << "the smaller of the two, per axis";
  p->widthPixelation.Override(-3);
  w.world.Frame(1.0f / 60);
  EXPECT_EQ(asked(data), std::pair(1, 256)) << "held at one cell like the shader";
  RenderingData off = data;
  off.cameraData.postProcessEnabled = false;
  EXPECT_EQ(asked(off), std::pair(600, 300));
  ScriptableRenderer none;
  none.RequestPostProcessSize(0, 10);
  EXPECT_EQ(none.PostProcessWidth(), 0) << "a size of nothing is no request";
}

TEST(RetroEffects, APassRecordsOneDrawThroughItsMaterial) {
  PsxWorld w;
  // Fog alone does not form the merged look, so its own pass and material are the ones in use.
  auto* feature = w.Add<FogRenderFeature>();
  FogPass* pass = feature->GetPass();
  ASSERT_TRUE(pass->material);
  EXPECT_EQ(pass->material->ShaderName(), "PostEffect/Fog");
  // Record through a context of our own to see the commands.
  struct Context : ScriptableRenderContext {
    CommandBufferPool pool;
    std::vector<RenderCommand> commands;
    // Copies the commands, so they can still be read after the pass has given its buffer back to
    // the pool.
    void ExecuteCommandBuffer(const CommandBuffer& b) override { commands = b.Commands(); }
    CommandBufferPool& Pool() override { return pool; }
  } context;
  RenderingData data;
  data.world = &w.world;
  data.volumeStack = &w.pipeline->Stack();
  data.cameraData = {w.camera, 640, 360, true};
  // Setup names the image to work on and has to come before Execute, which records with it.
  pass->Setup(RenderTargetIdentifier::CameraColor());
  pass->Execute(context, data);
  // One draw through the material, from the camera image into the camera's other target.
  ASSERT_EQ(context.commands.size(), 2u);
  EXPECT_EQ(context.commands[0].type, RenderCommand::Type::SetGlobalTexture);
  EXPECT_EQ(context.commands[0].id, Shader::PropertyToID("_MainTex"));
  EXPECT_EQ(context.commands[1].type, RenderCommand::Type::Blit);
  EXPECT_EQ(context.commands[1].material, pass->material);
  EXPECT_EQ(context.commands[1].source, RenderTargetIdentifier::CameraColor());
  EXPECT_EQ(context.commands[1].destination, RenderTargetIdentifier::CameraColor());
  EXPECT_EQ(context.commands[1].pass, 0);
  // The stack's defaults when nothing overrides: white fog of density 1.
  EXPECT_EQ(pass->material->GetFloat("_FogDensity"), 1);
  EXPECT_EQ(pass->material->GetColor("_FogColor"), Color(1, 1, 1, 1));
  EXPECT_FLOAT_EQ(pass->material->GetFloat("_NoiseStrength"), 0.05f);
  // Out-of-range values are held at the ends of their ranges.
  Fog* fog = w.profile->Add<Fog>();
  // 50 lies above the density range and is held at 10; -1 lies below the noise range and is held
  // at 0.
  fog->fogDensity.Override(50);
  fog->noiseStrength.Override(-1);
  for (int i = 0; i < 2; ++i)
    w.world.Frame(1.0f / 60);
  EXPECT_EQ(pass->material->GetFloat("_FogDensity"), 10);
  EXPECT_EQ(pass->material->GetFloat("_NoiseStrength"), 0);
}

TEST(RetroEffects, ControllersWriteTheProfileThatThePassesRead) {
  PsxWorld w;
  // Without fog the merged look does not apply, so each effect draws from its own pass and the
  // checks below read those materials.
  auto* pixelation = w.Add<PixelationRenderFeature>();
  auto* dithering = w.Add<DitheringRenderFeature>();
  Pixelation* p = w.profile->Add<Pixelation>();
  // Only the flags are set; the numbers are left for the controller to write.
  p->widthPixelation.overrideState = p->heightPixelation.overrideState =
      p->colorPrecision.overrideState = true;
  Dithering* d = w.profile->Add<Dithering>();
  d->patternIndex.overrideState = true;
  d->ditherThreshold.value = 7;  // not overriding: the stack keeps 512

  GameObject* o = w.world.CreateObject("Look");
  auto* pc = o->AddComponent<PixelationController>();
  pc->volumeProfile = w.profileAsset;
  auto* dc = o->AddComponent<DitheringController>();
  dc->volumeProfile = w.profileAsset;
  dc->patternIndex = 3;
  // One frame is enough: the controllers write the profile before the stack is blended and the
  // passes read it.
  w.world.Frame(1.0f / 60);
  const Material& pm = *pixelation->GetPass()->material;
  EXPECT_EQ(pm.GetFloat("_WidthPixelation"), 512);
  EXPECT_EQ(pm.GetFloat("_HeightPixelation"), 256);
  EXPECT_EQ(pm.GetFloat("_ColorPrecision"), 16);
  const Material& dm = *dithering->GetPass()->material;
  EXPECT_EQ(dm.GetInt("_PatternIndex"), 3);
  EXPECT_EQ(d->ditherThreshold.value, 1) << "the controller wrote its value";
  EXPECT_EQ(dm.GetFloat("_DitherThreshold"), 512) << "but the profile does not override it";

  // Switched off, a controller leaves the profile as it is.
  pc->isEnabled = false;
  // A controller that still ran would write 512 over this again.
  p->widthPixelation.value = 100;
  w.world.Frame(1.0f / 60);
  EXPECT_EQ(pm.GetFloat("_WidthPixelation"), 100);
}

TEST(RetroEffects, ControllersWithoutProfileOrComponentDoNothing) {
  PsxWorld w;
  GameObject* o = w.world.CreateObject("Look");
  o->AddComponent<FogController>();  // no profile
  auto* fc = o->AddComponent<FogController>();
  fc->volumeProfile = w.profileAsset;  // a profile without Fog
  w.world.Frame(1.0f / 60);
  // A controller changes settings that are already in the profile and never adds them itself.
  EXPECT_FALSE(w.profile->Has<Fog>());
  EXPECT_TRUE(w.world.log.History().empty());
}

TEST(RetroEffects, AMissingShaderIsReportedOnceThenEveryFrame) {
  PsxWorld w;
  auto* feature = w.Add<MissingRenderFeature>();
  // The lookup happens while the feature is being added, so the error is there before a frame has
  // run.
  EXPECT_EQ(Count(w.world, "Shader not found."), 1u);
  EXPECT_FALSE(feature->GetPass()->material);
  for (int i = 0; i < 3; ++i)
    w.world.Frame(1.0f / 60);
  // The missing material is reported on each frame, once per attempt, but the shader is not looked
  // up again.
  EXPECT_EQ(Count(w.world, "Material not created."), 3u);
  EXPECT_TRUE(w.pipeline->LastFrame().empty()) << "the image is left alone";
  EXPECT_EQ(Count(w.world, "Shader not found."), 1u);
}

TEST(RetroEffects, TheFeatureListPutsFeaturesOnByNameAndTakesThemOff) {
  PsxWorld w;
  GameObject* o = w.world.CreateObject("Look");
  // The list acts as soon as it joins an object, so the names have to be filled in before that.
  // The checks below run without a frame in between.
  auto list = std::make_unique<RendererFeatureList>();
  // An unknown name is logged and skipped, and the names after it are still handled in order.
  list->features = {"FogRenderFeature", "NoSuchFeature", "PixelationRenderFeature"};
  o->AddComponent(std::move(list));
  ASSERT_EQ(w.pipeline->Features().size(), 2u);
  EXPECT_EQ(w.pipeline->Features()[0]->name, "FogRenderFeature");
  EXPECT_EQ(w.pipeline->Features()[1]->name, "PixelationRenderFeature");
  ASSERT_FALSE(w.world.log.History().empty());
  EXPECT_EQ(w.world.log.History().back().message, "Unknown renderer feature 'NoSuchFeature'");
  w.world.Destroy(o);
  // The destroyed object is given a frame to go, and its features leave the pipeline with it.
  w.world.Frame(1.0f / 60);
  EXPECT_TRUE(w.pipeline->Features().empty());
}

TEST(SkyRotator, TurnsFourDegreesASecondAndStartsAgainAtZero) {
  PsxWorld w;
  auto sky = std::make_shared<Material>(Shader::Find(w.world, "Diner/Sky"));
  auto* r = w.world.CreateObject("Sky")->AddComponent<SkyRotator>();
  r->skyMat.ptr = sky;
  w.world.Frame(0.1f);  // the first frame writes 0, then turns
  // The fallback of -1 tells a written 0 from a property that was never set.
  EXPECT_EQ(sky->GetFloat("_Rotation", -1), 0);
  EXPECT_NEAR(r->CurrentRotation(), 0.4f, 1e-4f);
  for (int i = 0; i < 10; ++i)
    w.world.Frame(0.1f);
  // Eleven frames have turned the sky by 4.4 degrees, but the last write came before the eleventh
  // turn and shows ten turns of 0.4.
  EXPECT_NEAR(sky->GetFloat("_Rotation"), 4.0f, 1e-3f);  // set before the turn
  w.world.time.timeScale = 0;
  w.world.Frame(0.1f);
  EXPECT_NEAR(r->CurrentRotation(), 4.4f, 1e-3f) << "stands still while paused";
  w.world.time.timeScale = 1;
  // Past 360 it is 0, not the remainder: 0.28-degree steps overshoot 360 by 0.08.
  float before = r->CurrentRotation();
  // Runs until the rotation drops, keeping the last value before the drop. From 4.4 that takes
  // about 1270 steps, so the limit of 2000 is reached only if it never starts again.
  for (int i = 0; i < 2000 && r->CurrentRotation() >= before; ++i) {
    before = r->CurrentRotation();
    w.world.Frame(0.07f);
  }
  EXPECT_GT(before, 359.7f);
  EXPECT_EQ(r->CurrentRotation(), 0);
}

}  // namespace
}  // namespace diner::PSX
