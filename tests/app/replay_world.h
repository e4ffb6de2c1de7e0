// A headless game world for record and replay tests, and the input a short scripted session
// feeds it, the way the automation runner does: values set between frames.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/replay/frame_recorder.h"
#include "app/replay/record_file.h"
#include "app/replay/replay_session.h"
#include "platform/core/world.h"
#include "platform/data/settings.h"
#include "platform/engine/engine_setup.h"
#include "platform/ui/ui_service.h"

namespace diner::testing {

// A folder of its own under the test's working directory, emptied first.
inline std::string FreshDir() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string dir =
      std::string("replay-data/") + info->test_suite_name() + "." + info->name();
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

struct RecordedWorld {
  World world;
  FrameRecorder* recorder = nullptr;

  explicit RecordedWorld(uint64_t seed = 7, uint32_t checkpointEvery = 30) {
    EngineOptions options;
    options.seed = seed;
    InstallEngine(world, options);
    world.GetService<Settings>()->SetFloat("sensitivityValue", 1.5f);
    RecordHeader header;
    header.seed = seed;
    header.checkpointEvery = checkpointEvery;
    header.settings = world.GetService<Settings>()->ToText();
    recorder = world.AddServiceBefore<UiService>(std::make_unique<FrameRecorder>(world, header));
  }

  // Walks forward, turns, clicks, crouches and taps E: `frames` frames of 1/60 s.
  void Play(int frames) {
    for (int i = 0; i < frames; ++i) {
      Input& in = world.input;
      in.SetAxisOverride("Vertical", i < 60 ? 1.0f : 0.0f);
      if (i >= 60 && i < 90) in.AddPointerDelta({4, -1});
      in.SetButtonState(0, i == 95);
      in.SetKeyState(Key::LeftControl, i >= 100 && i < 130);
      in.SetKeyState(Key::E, i == 140);
      world.Frame(1.0f / 60);
    }
  }
};

// Replays `recording` in a fresh world; `before` may change that world first (a "changed
// build").
template <class Change>
ReplayVerdict Replay(const Recording& recording, Change before, std::string* printed = nullptr) {
  World world;
  InstallEngine(world, ReplaySession::OptionsFor(recording.header, false));
  before(world);
  ReplaySession session(world, recording, "session");
  std::ostringstream out;
  session.Run(false, out);
  if (printed) *printed = out.str();
  return session.Verdict();
}

inline ReplayVerdict Replay(const Recording& recording, std::string* printed = nullptr) {
  return Replay(
      recording, [](World&) {}, printed);
}

}  // namespace diner::testing
