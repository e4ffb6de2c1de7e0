/*
 * Draws small scenes in a real window and judges the result from screenshots read back as pixels.
 * OpenWindow installs a render service that is not headless, BuildCrateScene fills the world, and
 * Screenshot saves the current image and loads it again. EffectsFeature and GridFeature are added
 * to the pipeline partway through a test, so pictures taken before and after can be compared. A
 * feature stays once added, so the plain picture has to be taken first. Without DINER_REAL_WINDOW
 * in the environment the tests are skipped.
 */
#include <gtest/gtest.h>

#include <algorithm>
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
    // One list of values is set on the three materials alike. The order of the names is the order
    // in which the effects are applied.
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
  // The pass is a member, so the pointer given to the renderer is good as long as the feature
  // lives.
  void AddRenderPasses(ScriptableRenderer& renderer, const RenderingData&) override {
    renderer.EnqueuePass(&pass_);
  }

 private:
  struct Pass : ScriptableRenderPass {
    std::vector<std::shared_ptr<Material>> materials;
    void Execute(ScriptableRenderContext& context, const RenderingData& data) override {
      // Adds the depth flag and leaves the others the camera has.
      data.cameraData.camera->depthTextureMode |= kDepthTextureDepth;
      const int temp = Shader::PropertyToID("_TempTargetTest");
      for (const auto& m : materials) {
        CommandBuffer* cb = context.Pool().Get("Test Effect");
        cb->SetGlobalTexture("_MainTex", RenderTargetIdentifier::CameraColor());
        cb->GetTemporaryRT(temp, data.cameraData.scaledPixelWidth,
                           data.cameraData.scaledPixelHeight);
        cb->Blit(RenderTargetIdentifier::CameraColor(), RenderTargetIdentifier::Temporary(temp));
        // A target cannot well be read and written in one draw, so the image is first copied to
        // the temporary and then drawn back through the material. The next effect thus works on
        // the result of this one.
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

// Asks every camera to draw at a coarse grid and runs no pass.
class GridFeature : public ScriptableRendererFeature {
 public:
  GridFeature(int width, int height) : width_(width), height_(height) {}
  void Create() override {}
  void AddRenderPasses(ScriptableRenderer& renderer, const RenderingData&) override {
    // Asked for again whenever the renderer collects passes, as nothing here remembers an earlier
    // request.
    renderer.RequestPostProcessSize(width_, height_);
  }

 private:
  int width_, height_;
};

// A lit floor, a row of crates and a ball on the outline layer, under a sky; the ball's object.
GameObject* BuildCrateScene(World& world) {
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
  // Five crates, at x = -3, -1.5, 0, 1.5 and 3, behind the ball as the camera sees it.
  for (int i = -2; i <= 2; ++i) {
    GameObject* o = world.CreateObject("Crate");
    o->SetPosition(Vector3(i * 1.5f, 0.5f, 2));
    o->AddComponent<MeshRenderer>()->SetMaterial(material(Color(0.6f, 0.3f, 0.2f)));
  }
  GameObject* held = world.CreateObject("Highlighted");
  held->SetPosition(Vector3(0, 1, 0));
  // The outline test looks for an outline on this layer and later moves the object to layer 6 to
  // lose it.
  held->SetLayer(8);
  auto* ball = held->AddComponent<MeshRenderer>();
  ball->primitive = PrimitiveShape::Sphere;
  ball->SetMaterial(material(Color(0.2f, 0.5f, 0.9f)));
  return held;
}

// Gives null when saving or loading fails, so callers must assert on the result. A failed load
// also fails the test at once, with the loader's message.
std::shared_ptr<Texture> Screenshot(World& world, const std::string& path) {
  if (!RenderService::Of(world)->SaveScreenshot(path)) return nullptr;
  std::string error;
  auto shot = Texture::LoadPng(path, error);
  EXPECT_TRUE(shot) << error;
  return shot;
}

// These run only where tests.cmake starts them under xvfb-run with DINER_REAL_WINDOW=1.
TEST(RealWindow, RendersTheSceneWithTheOutlineOverIt) {
  if (!std::getenv("DINER_REAL_WINDOW")) GTEST_SKIP() << "real-window run only (xvfb-run)";
  World world;
  OpenWindow(world);
  RenderService& render = *RenderService::Of(world);
  // Opening a window can fail and leave the service headless; stopping here names the cause,
  // rather than a missing picture later.
  ASSERT_FALSE(render.Headless()) << "no window could be opened";
  GameObject* held = BuildCrateScene(world);

  for (int i = 0; i < 3; ++i)
    world.Frame(1.0f / 60);
  const std::string path =
      (std::filesystem::temp_directory_path() / "diner_real_window_test.png").string();
  ASSERT_TRUE(render.SaveScreenshot(path));
  // Copied under another name because the later screenshots overwrite `path`.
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
      // Four bytes a pixel, row after row; the row is widened to size_t before multiplying.
      const uint8_t* p = &shot->pixels[(static_cast<size_t>(y) * shot->width + x) * 4];
      // Red, green and blue are packed into one number, so the set counts different colours; the
      // fourth byte is left out.
      colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
      // Counts strong yellows near the outline's colour: (255, 215, 80) is in, while a grey or a
      // blue is not. The same bounds are used again below, and the two must stay alike for the
      // counts to compare.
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
  // A tenth and not zero, since a few pixels of the scene may happen to fall within the bounds.
  EXPECT_LT(after, outline / 10);

  // The retro shaders compile and draw: no shader errors, and a picture still there.
  RenderPipeline::Of(world)->AddFeature(std::make_unique<EffectsFeature>(world));
  world.Frame(1.0f / 60);
  ASSERT_TRUE(render.SaveScreenshot(path));
  // The log is read from its start, so an error from the earlier frames fails here too.
  for (const LogEntry& e : world.log.History())
    EXPECT_NE(e.type, LogType::Error) << e.message;
  shot = Texture::LoadPng(path, error);
  ASSERT_TRUE(shot) << error;
  colours.clear();
  for (size_t i = 0; i + 3 < shot->pixels.size(); i += 4)
    colours.insert(shot->pixels[i] << 16 | shot->pixels[i + 1] << 8 | shot->pixels[i + 2]);
  // Fewer colours are asked for than before, since the effects draw at 320 x 180 with a colour
  // precision of 16.
  EXPECT_GT(colours.size(), 4u);
  if (!std::getenv("DINER_KEEP_SCREENSHOT")) std::filesystem::remove(path);
}

// Drawing at the grid shows what drawing at the window's size and cutting the image down to
// the grid showed (nearest sampling from each cell's centre), but for cells on an edge.
TEST(RealWindow, DrawingAtTheGridLooksLikeTheFullImageCutDownToIt) {
  if (!std::getenv("DINER_REAL_WINDOW")) GTEST_SKIP() << "real-window run only (xvfb-run)";
  World world;
  OpenWindow(world);
  ASSERT_FALSE(RenderService::Of(world)->Headless()) << "no window could be opened";
  BuildCrateScene(world);
  const std::string path =
      (std::filesystem::temp_directory_path() / "diner_grid_window_test.png").string();
  world.Frame(1.0f / 60);
  // Taken before GridFeature is added; this picture is the one the expected pixels are read from.
  const auto full = Screenshot(world, path);
  ASSERT_TRUE(full);
  constexpr int kGridW = 512, kGridH = 256;
  RenderPipeline::Of(world)->AddFeature(std::make_unique<GridFeature>(kGridW, kGridH));
  world.Frame(1.0f / 60);
  const auto grid = Screenshot(world, path);
  ASSERT_TRUE(grid);
  std::filesystem::remove(path);
  // The screenshot must keep the window's size even though the scene was drawn at 512 x 256, or
  // the pixels could not be compared one to one.
  ASSERT_EQ(grid->width, full->width);
  ASSERT_EQ(grid->height, full->height);

  // The old way, on the processor: each window pixel shows its cell, each cell the window
  // pixel at its centre. Rows count from the bottom, as the framebuffer's do.
  const int w = full->width, h = full->height;
  // The picture's rows start at the top, so height yUp = 0 is the last row, t.height - 1.
  auto pixel = [](const Texture& t, int x, int yUp) {
    return &t.pixels[(static_cast<size_t>(t.height - 1 - yUp) * t.width + x) * 4];
  };
  int differing = 0;
  double total = 0;
  int cellsNotBlack = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Takes the centre of the pixel, (2x + 1) / 2w of the width, and finds its cell in whole
      // numbers. With w = 1280, x = 100 gives 201 x 512 / 2560 = 40.2, cell 40.
      const int cx = (2 * x + 1) * kGridW / (2 * w), cy = (2 * y + 1) * kGridH / (2 * h);
      // Goes back from the cell's centre to a window pixel: cell 40 gives 81 x 1280 / 1024 =
      // 101.25, pixel 101. Pixels 100 and 101 both lie in cell 40 and so expect the same colour.
      const uint8_t* want =
          pixel(*full, (2 * cx + 1) * w / (2 * kGridW), (2 * cy + 1) * h / (2 * kGridH));
      const uint8_t* got = pixel(*grid, x, y);
      int worst = 0;
      for (int c = 0; c < 3; ++c) {
        const int d = std::abs(want[c] - got[c]);
        worst = std::max(worst, d);
        total += d;
      }
      // One channel more than 16 off makes the pixel count as differing; `total` sums the small
      // differences as well, so a slight shift over the whole picture shows up in the mean.
      differing += worst > 16;
      cellsNotBlack += got[0] + got[1] + got[2] > 30;
    }
  const double pixels = static_cast<double>(w) * h;
  // Two black pictures would agree perfectly, so at least half the pixels must show something.
  EXPECT_GT(cellsNotBlack, pixels / 2) << "the scene is missing";
  EXPECT_LT(differing / pixels, 0.02) << "more than the cells on edges differ";
  // Divided by three because `total` holds the differences of three channels for each pixel.
  EXPECT_LT(total / (pixels * 3), 1.0) << "mean difference a channel, of 255";
}

TEST(RealWindow, ASceneWithoutACameraWarnsOnce) {
  if (!std::getenv("DINER_REAL_WINDOW")) GTEST_SKIP() << "real-window run only (xvfb-run)";
  World world;
  OpenWindow(world);
  ASSERT_FALSE(RenderService::Of(world)->Headless()) << RenderService::Of(world)->WindowError();
  // Three frames without a camera, so a warning repeated per frame would be counted three times.
  for (int i = 0; i < 3; ++i)
    world.Frame(1.0f / 60);
  int warnings = 0;
  for (const LogEntry& e : world.log.History())
    warnings += e.type == LogType::Warning && e.message.find("No camera") != std::string::npos;
  EXPECT_EQ(warnings, 1);
}

}  // namespace
}  // namespace diner
