// Scene-file figures: parsing and building a 2,000-object scene.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/component.h"
#include "platform/core/engine_options.h"
#include "platform/core/type_builder.h"
#include "platform/core/world.h"
#include "platform/data/json_value.h"
#include "platform/data/settings.h"
#include "platform/engine/engine_setup.h"

namespace diner {

// A component with the usual mix of authored fields.
class SceneBenchProbe : public Component {
  DINER_COMPONENT(SceneBenchProbe)
 public:
  int count = 0;
  float speed = 1;
  std::string label;
  Vector3 offset;
  Ref<GameObject> target;
};

DINER_REGISTER(SceneBenchProbe) {
  type.Base<Component>()
      .Field("count", &SceneBenchProbe::count)
      .Field("speed", &SceneBenchProbe::speed)
      .Field("label", &SceneBenchProbe::label)
      .Field("offset", &SceneBenchProbe::offset)
      .Field("target", &SceneBenchProbe::target);
}

namespace {

// 200 roots of 10 objects each (a root and 9 children), every object with one component
// whose reference names a sibling or the root.
std::string SceneText() {
  std::string s = "{ \"objects\": [\n";
  for (int r = 0; r < 200; ++r) {
    const std::string root = "Group" + std::to_string(r);
    s += (r ? ",\n" : "") + std::string("{ \"name\": \"") + root +
         "\", \"position\": [1, 0, 2], \"rotation\": [0, 90, 0], \"components\": [{ \"type\": "
         "\"SceneBenchProbe\", \"count\": 3, \"label\": \"root\", \"target\": \"./Item0\" }], "
         "\"children\": [";
    for (int c = 0; c < 9; ++c) {
      s += (c ? ", " : "") + std::string("{ \"name\": \"Item") + std::to_string(c) +
           "\", \"layer\": 6, \"position\": [0.5, 1, 0.25], \"components\": [{ \"type\": "
           "\"SceneBenchProbe\", \"speed\": 2.5, \"offset\": [0, 1, 0], \"target\": \"/" +
           root + "\" }] }";
    }
    s += "] }";
  }
  return s + "\n] }\n";
}

std::string WriteScene() {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("diner-bench-" + std::to_string(::getpid()) + ".scene.json"))
                               .string();
  std::ofstream(path) << SceneText();
  return path;
}

void BM_ParseSceneJson(benchmark::State& state) {
  const std::string text = SceneText();
  for (auto _ : state) {
    Value v;
    std::string error;
    benchmark::DoNotOptimize(ParseJson(text, v, error));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseSceneJson)->Unit(benchmark::kMillisecond);

// One object of N keys: each key is checked against the earlier ones for a repeat.
void BM_ParseObjectOfManyKeys(benchmark::State& state) {
  std::string text = "{";
  for (int64_t i = 0; i < state.range(0); ++i)
    text += "\"key" + std::to_string(i) + "\": " + std::to_string(i) + ",";
  text += "\"last\": 0}";
  for (auto _ : state) {
    Value v;
    std::string error;
    benchmark::DoNotOptimize(ParseJson(text, v, error));
  }
}
BENCHMARK(BM_ParseObjectOfManyKeys)
    ->RangeMultiplier(10)
    ->Range(2000, 200000)
    ->Unit(benchmark::kMillisecond);

// Reads, parses and builds the 2,000 objects, resolves their references and wakes them;
// each iteration also clears the previous copy, as a scene load does.
void BM_LoadScene2000Objects(benchmark::State& state) {
  const std::string path = WriteScene();
  World world;
  EngineOptions options;
  options.headless = true;
  // Never the player's own settings.
  options.dataDir = (std::filesystem::temp_directory_path() / "diner-bench-data").string();
  InstallEngine(world, options);
  for (auto _ : state) {
    const std::string error = world.LoadSceneNow(path);
    if (!error.empty()) state.SkipWithError(error.c_str());
  }
  state.counters["objects"] = 2000;
  std::filesystem::remove(path);
}
BENCHMARK(BM_LoadScene2000Objects)->Unit(benchmark::kMillisecond);

// One stored-setting change: the whole file rewritten through a temporary file and renamed
// (what a volume slider costs per step while dragged).
void BM_SettingsSetFloat(benchmark::State& state) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("diner-bench-settings-" + std::to_string(::getpid()));
  Log log;
  Settings settings(log, dir.string());
  settings.SetInt("currentDay", 2);
  float v = 0;
  for (auto _ : state)
    settings.SetFloat("volumePref", v += 0.001f);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SettingsSetFloat)->Unit(benchmark::kMicrosecond);

// One change in a settings file of N keys (a hostile or very old file): the save should cost
// time in proportion to the file, not to its square.
void BM_SettingsSaveOfManyKeys(benchmark::State& state) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("diner-bench-settings-keys-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  {
    std::ofstream out(dir / "settings.json");
    out << "{";
    for (int64_t i = 0; i < state.range(0); ++i)
      out << (i ? "," : "") << "\"k" << i << "\": " << i;
    out << "}";
  }
  Log log;
  Settings settings(log, dir.string());
  float v = 0;
  for (auto _ : state)
    settings.SetFloat("volumePref", v += 0.001f);
  std::filesystem::remove_all(dir);
  state.counters["keys"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_SettingsSaveOfManyKeys)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace diner
