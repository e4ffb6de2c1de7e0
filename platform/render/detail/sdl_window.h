// The SDL2 window and its OpenGL 3.3 core context: events into the input state, screen
// requests (size, full screen, F11), vsync and the cursor state.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/engine_options.h"

struct SDL_Window;
struct _SDL_GameController;

namespace diner {
class World;
class GamepadSource;
class KeyboardMouseSource;
struct TouchEvent;
}  // namespace diner

namespace diner::detail {

class SdlWindow {
 public:
  SdlWindow() = default;
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Opens the window with a current GL context; false with `error` set to what was tried.
  bool Open(World& world, const EngineOptions& options, std::string& error);
  // Whether the window and its context are up (GL calls are allowed).
  bool IsOpen() const { return context_ != nullptr; }
  void Pump(World& world, KeyboardMouseSource& source, GamepadSource& pads,
            const std::function<void(const TouchEvent&)>& touch);
  // Applies screen requests, vsync and cursor state; publishes the drawable size.
  void Sync(World& world);
  void Swap();
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  // Starts SDL video on a driver that shows a window: the one SDL_VIDEODRIVER names, or the
  // first desktop driver that starts.
  static bool InitVideo(std::string& error);
  void SetFullScreen(World& world, bool on, int width, int height);
  void PublishSize(World& world);
  void OpenPad(World& world, int deviceIndex, GamepadSource& pads);
  void ClosePad(int instanceId, GamepadSource& pads);

  SDL_Window* window_ = nullptr;
  std::vector<_SDL_GameController*> pads_;  // open game controllers
  bool padsStarted_ = false;                // SDL's game-controller part is up
  void* context_ = nullptr;
  int width_ = 0, height_ = 0;
  int swapInterval_ = -1;
  int cursorLocked_ = -1;
  int cursorVisible_ = -1;
};

}  // namespace diner::detail
