// A headless world with the interface service, a 1920x1080 window (one canvas unit per
// pixel) and helpers to place boxes and drive the pointer frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/type_builder.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_module.h"
#include "platform/ui/ui_service.h"
#include "platform/ui/vertical_layout.h"

namespace diner {

// Writes every pointer event it gets into a shared journal, e.g. "A:down".
class PointerJournal : public Component, public PointerHandler {
  DINER_COMPONENT(PointerJournal)

 public:
  std::vector<std::string>* journal = nullptr;
  Vector2 lastDelta;
  int count = 0;
  std::string lastText;

  void Count() { ++count; }
  void Remember(std::string text) { lastText = std::move(text); }

  void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
  void OnPointerExit(const PointerEvent&) override { Note("exit"); }
  void OnPointerDown(const PointerEvent&) override { Note("down"); }
  void OnPointerUp(const PointerEvent&) override { Note("up"); }
  void OnPointerClick(const PointerEvent&) override { Note("click"); }
  void OnDrag(const PointerEvent& e) override {
    lastDelta = e.delta;
    Note("drag");
  }

 private:
  void Note(const char* what) {
    if (journal) journal->push_back(Owner().Name() + ":" + what);
  }
};

// What the game saw of the input in the last frame's Update.
class GameProbe : public Component {
  DINER_COMPONENT(GameProbe)

 public:
  bool press = false;   // primary button went down
  bool held = false;    // primary button held
  bool useKey = false;  // E went down

  void Update() override {
    const Input& in = GetWorld().input;
    press = in.GetMouseButtonDown(0);
    held = in.GetMouseButton(0);
    useKey = in.GetKeyDown(Key::E);
  }
};

class UiTest : public ::testing::Test {
 protected:
  UiTest() {
    world.screen.SetActual({1920, 1080, 60}, false);
    InstallUi(world, EngineOptions{});
    ui = world.GetService<UiService>();
    canvas = world.CreateObject("Canvas")->AddComponent<Canvas>();
    game = world.CreateObject("Game")->AddComponent<GameProbe>();
  }

  // A box with its bottom-left corner at (x, y) canvas units, y up.
  GameObject* Box(const std::string& name, float x, float y, float w, float h,
                  GameObject* parent = nullptr) {
    GameObject* o = world.CreateObject(name, parent ? parent : &canvas->Owner());
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->anchoredPosition = {x, y};
    rt->sizeDelta = {w, h};
    return o;
  }
  // A scroll view over a "Content" child that stacks its children top down and fits them.
  ScrollView* ScrollBox(const std::string& name, float x, float y, float w, float h) {
    GameObject* view = Box(name, x, y, w, h);
    auto* scroll = view->AddComponent<ScrollView>();
    GameObject* content = Box("Content", 0, 0, w, 0, view);
    auto* rt = content->GetComponent<RectTransform>();
    rt->anchorMin = {0, 1};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 1};
    rt->sizeDelta = {0, 0};
    content->AddComponent<VerticalLayout>()->fitHeight = true;
    scroll->content = rt;
    return scroll;
  }
  PointerJournal* Journal(GameObject* o) {
    auto* j = o->AddComponent<PointerJournal>();
    j->journal = &journal;
    return j;
  }

  // One frame with the pointer at (x, y) canvas units and the primary button as given.
  void Frame(float x, float y, bool held, std::string_view typed = {}, std::vector<Key> keys = {}) {
    world.input.BeginFrame();
    world.input.SetPointerPosition({x, 1080 - y});
    world.input.SetButtonState(0, held);
    for (int k = 1; k < static_cast<int>(Key::Count); ++k) {
      const Key key = static_cast<Key>(k);
      world.input.SetKeyState(key, std::find(keys.begin(), keys.end(), key) != keys.end());
    }
    world.input.AddTypedText(typed);
    world.Frame(1.0f / 60);
  }
  void Click(float x, float y) {
    Frame(x, y, true);
    Frame(x, y, false);
  }
  std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

  World world;
  UiService* ui = nullptr;
  Canvas* canvas = nullptr;
  GameProbe* game = nullptr;
  std::vector<std::string> journal;
};

}  // namespace diner
