#include "platform/app/web/browser_page.h"

#include <SDL.h>
#include <emscripten.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <memory>

#include "platform/core/service.h"
#include "platform/core/world.h"

namespace diner {
namespace {

// clang-format off
EM_JS(char*, diner_page_query, (), {
  return stringToNewUTF8(window.location.search.substring(1));
});
EM_JS(int, diner_page_touch, (), {
  return ("ontouchstart" in window) || navigator.maxTouchPoints > 0 ? 1 : 0;
});
EM_JS(int, diner_page_width, (), { return window.innerWidth | 0; });
EM_JS(int, diner_page_height, (), { return window.innerHeight | 0; });
EM_JS(void, diner_watch_pointer_lock, (), {
  document.addEventListener("pointerlockchange", function() {
    Module["_diner_pointer_lock_changed"](document.pointerLockElement ? 1 : 0);
  });
});
EM_JS(void, diner_show_holds_pointer, (int holds), { window.dinerHoldsPointer = !!holds; });
EM_JS(void, diner_show_shift_over, (), {
  if (Module["dinerShiftOver"]) Module["dinerShiftOver"]();
});
EM_JS(void, diner_count_frame, (), {
  if (!window.dinerFrames) window.dinerFirstFrameMs = performance.now();
  window.dinerFrames = (window.dinerFrames || 0) + 1;
});
EM_JS(void, diner_scenario_start, (), { window.dinerScenarioStartMs = performance.now(); });
EM_JS(void, diner_scenario_done, (int code), {
  window.dinerScenarioEndMs = performance.now();
  window.dinerScenarioCode = code;
});
// clang-format on

std::string Decode(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(text[i + 1]) &&
               std::isxdigit(text[i + 2])) {
      out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The browser took the pointer back (its Escape) and the player has not clicked it in again.
bool pointerReleased = false;

class PageWatch final : public Service {
 public:
  explicit PageWatch(World& world) : world_(world) {}
  void OnEndOfFrame() override {
    // Asked at each frame's end rather than when the browser let go: an Escape the page did
    // get has paused the game by then, and a second one would resume it.
    if (!HoldsPointer()) pointerReleased = false;
    if (escapeUp_) {
      Push(SDL_KEYUP);
      escapeUp_ = false;
      wait_ = kRetryFrames;
    } else if (wait_ > 0) {
      --wait_;
    } else if (pointerReleased) {
      // Pressed on the next frame, let go on the one after; pressed again while the game
      // holds on (the night's title takes no Escape), so the pause comes as soon as it can.
      Push(SDL_KEYDOWN);
      escapeUp_ = true;
    }
    if (HoldsPointer() != shownHolds_) {
      shownHolds_ = HoldsPointer();
      diner_show_holds_pointer(shownHolds_ ? 1 : 0);
    }
  }

 private:
  bool HoldsPointer() const { return world_.input.CursorLocked(); }
  static void Push(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    e.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&e);
  }

  static constexpr int kRetryFrames = 10;
  World& world_;
  bool escapeUp_ = false;
  int wait_ = 0;
  bool shownHolds_ = false;
};

// A few milliseconds of frames, then the browser's turn: it draws, delivers events and keeps
// the tab alive, and the console shows what the run printed.
class FramePacer final : public Service {
 public:
  void OnEndOfFrame() override {
    const auto now = Clock::now();
    if (now - last_ < kSlice) return;
    emscripten_sleep(0);
    last_ = Clock::now();
  }

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds kSlice{12};
  Clock::time_point last_ = Clock::now();
};

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void diner_pointer_lock_changed(int locked) {
  pointerReleased = locked == 0;
}

std::vector<std::string> PageArguments() {
  char* raw = diner_page_query();
  const std::string query = raw ? raw : "";
  free(raw);
  std::vector<std::string> args;
  size_t start = 0;
  while (start < query.size()) {
    size_t end = query.find('&', start);
    if (end == std::string::npos) end = query.size();
    const std::string pair = query.substr(start, end - start);
    start = end + 1;
    if (pair.empty()) continue;
    const size_t eq = pair.find('=');
    const std::string key = Decode(pair.substr(0, eq));
    const std::string value = eq == std::string::npos ? "" : Decode(pair.substr(eq + 1));
    args.push_back("--" + key);
    if (!value.empty() && value != "1") args.push_back(value);
  }
  return args;
}

bool PageHasTouch() {
  return diner_page_touch() != 0;
}

void PageSize(int& width, int& height) {
  width = diner_page_width();
  height = diner_page_height();
}

void WatchPage(World& world) {
  world.AddService(std::make_unique<PageWatch>(world));
  diner_watch_pointer_lock();
}

void StepManyFramesPerCallback(World& world) {
  world.AddService(std::make_unique<FramePacer>());
  diner_scenario_start();
}

void ShowShiftOverPage() {
  diner_show_shift_over();
}

void CountFrame() {
  diner_count_frame();
}

void ReportScenarioDone(int code) {
  diner_scenario_done(code);
}

}  // namespace diner
