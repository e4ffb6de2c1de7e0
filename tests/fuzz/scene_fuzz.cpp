// Scene and template files: read, built into the world, run for two frames, cleared. A
// template is an object description, so the input is also read as the one object of a scene.
#include "tests/fuzz/fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace diner;
  World& world = fuzz::FuzzWorld();
  const std::string scene = fuzz::ScratchDir() + "/input.scene.json";
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (const std::string& file : {text, "{\"objects\": [" + text + "\n]}"}) {
    fuzz::WriteFile(scene, reinterpret_cast<const uint8_t*>(file.data()), file.size());
    if (world.LoadSceneNow(scene).empty())
      for (int i = 0; i < 2; ++i)
        world.Frame(1 / 60.0f);
    world.ClearScene();
  }
  return 0;
}
