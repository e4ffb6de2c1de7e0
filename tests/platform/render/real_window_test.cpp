#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "platform/render/light.h"
#include "platform/render/render_pipeline.h"
#include "platform/render/sky.h"
#include "tests/platform/render/render_fixture.h"

namespace diner {
namespace {

// Redraws the camera image through each retro shader, the way the game's effects do.
class EffectsFeature : public ScriptableRendererFeature {
 public:
  explicit EffectsFeature(World& world) : world_(world) {}
  void Create() override {
    for (const char* name : {"PostEffect/Pixelation", "PostEffect/Dithering", "PostEffect/Fog"}) {
      auto m = std::make_shared<Material>(Shader::Find(world_, name));
      m->SetFloat("_WidthPixelation", 320);
      m->SetFloat("_HeightPixelation", 180);
      m->SetFloat("_ColorPrecision", 16);
      m->SetInt("_PatternIndex", 0);
      m->SetFloat("_DitherThreshold", 16);
      m->SetFloat("_DitherStrength", 1);
      m->SetFloat("_DitherScale", 2);
      m->SetFloat("_FogDensity", 1);
      m->SetFloat("_FogDistance", 10);
      m->SetFloat("_FogNear", 1);
      m->SetFloat("_FogFar", 100);
      m->SetColor("_FogColor", Color(0.3f, 0.3f, 0.35f));
      pass_.materials.push_back(m);
    }
    pass_.renderPassEvent = RenderPassEvent::BeforeRenderingPostProcessing;
  }
  void AddRenderPasses(ScriptableRenderer& renderer, const RenderingData&) override {
    renderer.EnqueuePass(&pass_);
  }

 private:
  struct Pass : ScriptableRenderPass {
    std::vector<std::shared_ptr<Material>> materials;
    void Execute(ScriptableRenderContext& context, const RenderingData& data) override {
      data.cameraData.camera->depthTextureMode |= kDepthTextureDepth;
      const int temp = Shader::PropertyToID("_TempTargetTest");
      for (const auto& m : materials) {
        CommandBuffer* cb = context.Pool().Get("Test Effect");
        cb->SetGlobalTexture("_MainTex", RenderTargetIdentifier::CameraColor());
        cb->GetTemporaryRT(temp, data.cameraData.scaledPixelWidth,
                           data.cameraData.scaledPixelHeight);
        cb->Blit(RenderTargetIdentifier::CameraColor(), RenderTargetIdentifier::Temporary(temp));
        cb->Blit(RenderTargetIdentifier::Temporary(temp), RenderTargetIdentifier::CameraColor(), m,
                 0);
        context.ExecuteCommandBuffer(*cb);
        context.Pool().Release(cb);
      }
    }
  } pass_;
  World& world_;
};

// The render service of `world` with a real window.
void OpenWindow(World& world) {
  EngineOptions options;
  options.headless = false;
  InstallRender(world, options);
}

// These run only where tests.cmake starts them under xvfb-run with DINER_REAL_WINDOW=1.
TEST(RealWindow, RendersTheSceneWithTheOutlineOverIt) {
  if (!std::getenv("DINER_REAL_WINDOW")) GTEST_SKIP() << "real-window run only (xvfb-run)";
  World world;
  OpenWindow(world);
  RenderService& render = *RenderService::Of(world);
  ASSERT_FALSE(render.Headless()) << "no window could be opened";

  auto material = [&](Color c) {
    auto m = std::make_shared<Material>(Shader::Find(world, "Diner/Lit"));
    m->SetColor(c);
    return m;
  };
  GameObject* cam = world.CreateObject("Camera");
  cam->SetPosition(Vector3(0, 1.5f, -4));
  cam->SetEulerAngles(Vector3(10, 0, 0));
  cam->AddComponent<Camera>();
  world.CreateObject("Sky")->AddComponent<Sky>();
  GameObject* lamp = world.CreateObject("Lamp");
  lamp->SetPosition(Vector3(1, 3, -1));
  lamp->AddComponent<Light>()->intensity = 1.5f;

  MeshRenderer* floor = world.CreateObject("Floor")->AddComponent<MeshRenderer>();
  floor->primitive = PrimitiveShape::Plane;
  floor->size = Vector3(10, 0, 10);
  floor->SetMaterial(material(Color(0.4f, 0.4f, 0.45f)));
  for (int i = -2; i <= 2; ++i) {
    GameObject* o = world.CreateObject("Crate");
    o->SetPosition(Vector3(i * 1.5f, 0.5f, 2));
    o->AddComponent<MeshRenderer>()->SetMaterial(material(Color(0.6f, 0.3f, 0.2f)));
  }
  GameObject* held = world.CreateObject("Highlighted");
  held->SetPosition(Vector3(0, 1, 0));
  held->SetLayer(8);
  auto* ball = held->AddComponent<MeshRenderer>();
  ball->primitive = PrimitiveShape::Sphere;
  ball->SetMaterial(material(Color(0.2f, 0.5f, 0.9f)));

  for (int i = 0; i < 3; ++i)
    world.Frame(1.0f / 60);
  const std::string path =
      (std::filesystem::temp_directory_path() / "diner_real_window_test.png").string();
  ASSERT_TRUE(render.SaveScreenshot(path));
  if (std::getenv("DINER_KEEP_SCREENSHOT"))
    std::filesystem::copy_file(path, path + ".outlined.png",
                               std::filesystem::copy_options::overwrite_existing);
  std::string error;
  auto shot = Texture::LoadPng(path, error);
  ASSERT_TRUE(shot) << error;
  EXPECT_EQ(shot->width, world.screen.Width());
  EXPECT_EQ(shot->height, world.screen.Height());

  std::set<uint32_t> colours;
  int outline = 0;
  for (int y = 0; y < shot->height; ++y)
    for (int x = 0; x < shot->width; ++x) {
      const uint8_t* p = &shot->pixels[(static_cast<size_t>(y) * shot->width + x) * 4];
      colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
      if (p[0] > 240 && p[1] > 200 && p[1] < 235 && p[2] > 60 && p[2] < 95) ++outline;
    }
  EXPECT_GT(colours.size(), 20u) << "the frame is (nearly) uniform";
  EXPECT_GT(outline, 200) << "no outline around the object on layer 8";

  // Taking the object off the outline layer takes the outline away.
  held->SetLayer(6);
  world.Frame(1.0f / 60);
  ASSERT_TRUE(render.SaveScreenshot(path));
  shot = Texture::LoadPng(path, error);
  ASSERT_TRUE(shot) << error;
  int after = 0;
  for (size_t i = 0; i + 3 < shot->pixels.size(); i += 4) {
    const uint8_t* p = &shot->pixels[i];
    if (p[0] > 240 && p[1] > 200 && p[1] < 235 && p[2] > 60 && p[2] < 95) ++after;
  }
  EXPECT_LT(after, outline / 10);

  // The retro shaders compile and draw: no shader errors, and a picture still there.
  RenderPipeline::Of(world)->AddFeature(std::make_unique<EffectsFeature>(world));
  world.Frame(1.0f / 60);
  ASSERT_TRUE(render.SaveScreenshot(path));
  for (const LogEntry& e : world.log.History())
    EXPECT_NE(e.type, LogType::Error) << e.message;
  shot = Texture::LoadPng(path, error);
  ASSERT_TRUE(shot) << error;
  colours.clear();
  for (size_t i = 0; i + 3 < shot->pixels.size(); i += 4)
    colours.insert(shot->pixels[i] << 16 | shot->pixels[i + 1] << 8 | shot->pixels[i + 2]);
  EXPECT_GT(colours.size(), 4u);
  if (!std::getenv("DINER_KEEP_SCREENSHOT")) std::filesystem::remove(path);
}

TEST(RealWindow, ASceneWithoutACameraWarnsOnce) {
  if (!std::getenv("DINER_REAL_WINDOW")) GTEST_SKIP() << "real-window run only (xvfb-run)";
  World world;
  OpenWindow(world);
  ASSERT_FALSE(RenderService::Of(world)->Headless()) << RenderService::Of(world)->WindowError();
  for (int i = 0; i < 3; ++i)
    world.Frame(1.0f / 60);
  int warnings = 0;
  for (const LogEntry& e : world.log.History())
    warnings += e.type == LogType::Warning && e.message.find("No camera") != std::string::npos;
  EXPECT_EQ(warnings, 1);
}

}  // namespace
}  // namespace diner
