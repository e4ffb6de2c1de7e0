// A headless world with rendering, the inspector and the interface installed as a --dev run
// has them, a camera, and a component with a field of every kind the inspector edits.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/core/enum_names.h"
#include "platform/core/type_builder.h"
#include "platform/core/world.h"
#include "platform/devtools/devtools_module.h"
#include "platform/devtools/inspector.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_module.h"
#include "platform/render/render_service.h"
#include "platform/ui/ui_module.h"

namespace diner {

enum class ProbeMood { Calm, Uneasy, Scared };
DINER_ENUM_NAMES(ProbeMood, "Calm", "Uneasy", "Scared");
enum class ProbeFlags : int { None = 0, Lit = 1, Loud = 2 };
DINER_FLAG_NAMES(ProbeFlags, {ProbeFlags::None, "None"}, {ProbeFlags::Lit, "Lit"},
                 {ProbeFlags::Loud, "Loud"});

class InspectedProbe : public Component {
  DINER_COMPONENT(InspectedProbe)

 public:
  bool lit = false;
  int count = 3;
  int8_t small = 1;
  float speed = 1.5f;
  ProbeMood mood = ProbeMood::Calm;
  ProbeFlags flags = ProbeFlags::None;
  Vector3 offset;
  Quaternion turn;
  Color tint = Color(1, 1, 1, 1);
  std::string label = "probe";
  int updates = 0;  // run-time state: frames updated

  void Update() override { ++updates; }
};

class InspectorTest : public ::testing::Test {
 protected:
  InspectorTest() {
    EngineOptions options;
    options.dev = true;
    world.screen.SetActual({1280, 720, 60}, false);
    InstallRender(world, options);
    InstallDevtools(world, options);
    InstallUi(world, options);
    inspector = Inspector::Of(world);
    world.CreateObject("Camera")->AddComponent<Camera>();
  }

  void Frame() { world.Frame(1.0f / 60); }
  void TapKey(Key key) {
    world.input.SetKeyState(key, true);
    Frame();
    world.input.SetKeyState(key, false);
    Frame();
  }
  // The row names of the tree, indented by depth: "A", " B".
  std::string Tree() {
    inspector->Model().Refresh();
    std::string out;
    for (const InspectorModel::Row& row : inspector->Model().Rows()) {
      if (!out.empty()) out += ",";
      out += std::string(static_cast<size_t>(row.depth), ' ') + row.object->Name();
    }
    return out;
  }

  World world;
  Inspector* inspector = nullptr;
};

}  // namespace diner
