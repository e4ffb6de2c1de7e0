// The interface's CPU cost per frame (layout, pointer routing, draw lists) and the font
// atlas build. Headless: the OpenGL submission is not included. The frame in instructions, with
// the pointer moving and with it still:
//   valgrind --tool=callgrind --instr-atstart=no build/release/bench/bench_ui
//     --benchmark_filter=InterfaceFrame --benchmark_min_time=0.01   (one line)
#include <benchmark/benchmark.h>

#include <string>

#include "bench/callgrind_marks.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_module.h"
#include "platform/ui/ui_service.h"
#include "platform/ui/vertical_layout.h"

namespace diner {
namespace {

// Every element gets its rectangle here, because the RectTransform must exist before the caller
// can adjust it further. The pointer is returned for that purpose: the console's content uses it
// to set a pivot and to serve as the scroll view's content.
RectTransform* Place(GameObject* o, Vector2 anchorMin, Vector2 anchorMax, Vector2 position,
                     Vector2 size) {
  auto* rt = o->AddComponent<RectTransform>();
  rt->anchorMin = anchorMin;
  rt->anchorMax = anchorMax;
  rt->anchoredPosition = position;
  rt->sizeDelta = size;
  return rt;
}

// 200 elements in four panels (images, buttons with captions, sliders, labels) and a
// console window whose log holds 70 coloured lines, scrolled to the bottom.
struct InterfaceScene {
  World world;
  UiService* ui = nullptr;

  InterfaceScene() {
    // The screen size is fixed before the interface is installed, and InstallUi must run before
    // GetService can find the UiService kept in ui.
    world.screen.SetActual({1920, 1080, 60}, false);
    InstallUi(world, EngineOptions{});
    ui = world.GetService<UiService>();
    GameObject* root = world.CreateObject("Canvas");
    root->AddComponent<Canvas>();

    int elements = 0;
    for (int p = 0; p < 4; ++p) {
      GameObject* panel = world.CreateObject("Panel", root);
      // Each panel takes a quarter of the anchor range: p = 2 spans 0.5 to 0.75.
      Place(panel, {0.25f * p, 0}, {0.25f * p + 0.25f, 1}, {}, {-20, -20});
      panel->AddComponent<Image>()->color = {0.1f, 0.1f, 0.1f, 0.8f};
      ++elements;
      // elements is a running total over the panels, so the bound rises by 50 each time. Four rows
      // add five elements. In the first panel the count starts at 1, nine groups bring it to 46,
      // then a captioned button and a slider reach 49 and end the loop after 38 rows.
      for (int i = 0; elements < 50 * (p + 1) - 1; ++i) {
        GameObject* row = world.CreateObject("Row", panel);
        // The integer division gives four consecutive rows the same offset: rows 0 to 3 sit at
        // -30, rows 4 to 7 at -70.
        Place(row, {0, 1}, {1, 1}, {0, -30.0f - 40.0f * (i / 4)}, {-20, 36});
        switch (i % 4) {
          case 0: {
            row->AddComponent<Image>();
            row->AddComponent<Button>();
            GameObject* caption = world.CreateObject("Caption", row);
            Place(caption, {0, 0}, {1, 1}, {}, {});
            caption->AddComponent<Label>()->text = "Button " + std::to_string(i);
            // The caption is an object of its own, so this case counts twice.
            elements += 2;
            break;
          }
          case 1:
            row->AddComponent<Slider>()->value = 0.5f;
            ++elements;
            break;
          case 2:
            row->AddComponent<Label>()->text =
                "<color=#FFCC00>设置</color> value " + std::to_string(i);
            ++elements;
            break;
          default:
            row->AddComponent<Image>()->color = {0.3f, 0.3f, 0.3f, 1};
            ++elements;
        }
      }
    }

    GameObject* console = world.CreateObject("Console", root);
    Place(console, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1000, 600});
    console->AddComponent<Image>()->color = {0, 0, 0, 0.85f};
    auto* scroll = console->AddComponent<ScrollView>();
    GameObject* content = world.CreateObject("Content", console);
    RectTransform* rt = Place(content, {0, 1}, {1, 1}, {}, {0, 0});
    rt->pivot = {0.5f, 1};
    content->AddComponent<VerticalLayout>()->fitHeight = true;
    scroll->content = rt;
    // Seventy lines of height 24 need at least 1680 units against the window's 600, so most of the
    // log lies outside the visible part.
    for (int i = 0; i < 70; ++i) {
      GameObject* line = world.CreateObject("Line", content);
      Place(line, {0, 1}, {1, 1}, {}, {0, 24});
      auto* label = line->AddComponent<Label>();
      label->fontSize = 24;
      label->text = i % 3 == 0 ? "<color=green>Game over!</color> " : "] ";
      label->text.append("Unknown command: walkSpeed five ").append(std::to_string(i));
    }
    scroll->SetVerticalNormalizedPosition(0);
    // Running one frame here keeps the font build out of the frames that the benchmark measures.
    world.Frame(1.0f / 60);  // builds the font
  }
};

void BM_InterfaceFrame(benchmark::State& state) {
  // The scene is built once, outside the timed loop, and the same lambda serves the callgrind
  // counts and the timing, so all of them measure identical work.
  InterfaceScene scene;
  int vertices = 0;
  float x = 0;
  const auto frame = [&](bool moving) {
    // The pointer sweeps right in steps of 7 and starts over at 0 once past 1900: 1897, 1904, 0,
    // 7. It crosses different elements on the way, which exercises the routing.
    if (moving) x = x > 1900 ? 0 : x + 7;
    scene.world.input.SetPointerPosition({x, 540});
    scene.world.Frame(1.0f / 60);
    vertices = scene.ui->BuildDrawLists(1920, 1080);
  };
  CountUnderCallgrind("interface frame, pointer moving, 100 frames", 100, [&] { frame(true); });
  // The still run leaves x where the moving run put it.
  CountUnderCallgrind("interface frame, pointer still, 100 frames", 100, [&] { frame(false); });
  for (auto _ : state)
    frame(true);
  // This reports the last frame's vertex count, not a sum or an average.
  state.counters["vertices"] = vertices;
}
BENCHMARK(BM_InterfaceFrame)->Unit(benchmark::kMicrosecond);

// A new interface finds its font through fontconfig, then rasterises the atlas.
void BM_FontAtlasFirstBuild(benchmark::State& state) {
  int glyphs = 0;
  for (auto _ : state) {
    // The world lives inside the loop body, so its construction, InstallUi and its destruction all
    // count towards the time.
    World world;
    InstallUi(world, EngineOptions{});
    glyphs = world.GetService<UiService>()->GlyphCount();
  }
  state.counters["glyphs"] = glyphs;
}
BENCHMARK(BM_FontAtlasFirstBuild)->Unit(benchmark::kMillisecond);

// Rasterising again (new characters on screen), the font file already known.
void BM_FontAtlasRebuild(benchmark::State& state) {
  // Setup stays outside the loop, so only RebuildFont is timed.
  World world;
  InstallUi(world, EngineOptions{});
  UiService* ui = world.GetService<UiService>();
  int glyphs = 0;
  for (auto _ : state)
    glyphs = ui->RebuildFont();
  state.counters["glyphs"] = glyphs;
}
BENCHMARK(BM_FontAtlasRebuild)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace diner
