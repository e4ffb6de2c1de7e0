/*
 * Brings up SDL video, a window and a GL context, then feeds SDL's events to the game and the
 * game's screen and cursor wishes back to SDL. Open must succeed before Pump, Sync or Swap, which
 * use the window it made. Pump hands input on in the order it arrived, and Sync compares what the
 * world wants with what was last applied and calls SDL on a difference. Both can change the
 * window's size, and PublishSize then refreshes the cached width and height that finger positions
 * are scaled by.
 */
#include "platform/render/detail/sdl_window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/core/paths.h"
#include "platform/core/world.h"
#include "platform/input/gamepad_source.h"
#include "platform/input/keyboard_mouse_source.h"
#include "platform/input/touch_rig.h"
#include "platform/render/detail/sdl_keys.h"
#include "platform/render/detail/sdl_pad.h"
#include "platform/render/texture.h"

namespace diner::detail {

// Takes down in the reverse order of Open: pads before the controller subsystem, the context
// before its window, video last. Each step tests its own state, so a window that was never opened,
// or whose Open failed, releases nothing twice.
SdlWindow::~SdlWindow() {
  for (SDL_GameController* pad : pads_)
    SDL_GameControllerClose(pad);
  if (padsStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  if (window_ || context_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // The last SDL user also frees what SDL set up for itself (its D-Bus connection).
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

namespace {

// Drivers that open nothing a player could see: the game would run invisibly.
bool ShowsNothing(std::string_view driver) {
  return driver == "dummy" || driver == "offscreen" || driver == "evdev";
}

// Why a desktop driver cannot work here, before asking it (asked, it prints to the terminal).
const char* Unreachable(std::string_view driver) {
  if (driver == "x11" && !std::getenv("DISPLAY")) return "DISPLAY is not set";
  if (driver == "wayland") {
    const char* socket = std::getenv("WAYLAND_DISPLAY");
    if (!socket) return "WAYLAND_DISPLAY is not set";
    // Wayland looks for a socket name such as "wayland-0" inside XDG_RUNTIME_DIR; an absolute path
    // needs no such folder.
    if (socket[0] != '/' && !std::getenv("XDG_RUNTIME_DIR")) return "XDG_RUNTIME_DIR is not set";
  }
  return nullptr;
}

// The game's icon, painted by tools/textures, the same the desktop entry shows.
void SetIcon(SDL_Window* window, World& world) {
  std::string error;
  const std::shared_ptr<Texture> icon =
      Texture::LoadPng(GeneratedDir() + "/textures/Icon.png", error);
  if (!icon) {
    world.log.Warning("Window icon: " + error);
    return;
  }
  // The surface borrows the icon's pixels instead of copying them, so `icon` has to live until the
  // surface is freed. The pitch is bytes per row: 4 a pixel, so 64 pixels make 256.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      icon->pixels.data(), icon->width, icon->height, 32, icon->width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  SDL_SetWindowIcon(window, surface);  // SDL keeps a copy
  SDL_FreeSurface(surface);
}

}  // namespace

// On success SDL's video subsystem is left running and the caller must quit it. On failure `error`
// lists each driver tried or ruled out with its reason, as in "x11: DISPLAY is not set; wayland:
// WAYLAND_DISPLAY is not set".
bool SdlWindow::InitVideo(std::string& error) {
  std::string tried;
  const auto note = [&](std::string_view driver, std::string_view why) {
    tried += (tried.empty() ? "" : "; ") + std::string(driver) + ": " + std::string(why);
  };
  // A driver the user named is the only one tried.
  if (const char* chosen = std::getenv("SDL_VIDEODRIVER"); chosen && *chosen) {
    if (ShowsNothing(chosen)) {
      error = std::string("SDL_VIDEODRIVER=") + chosen + " shows no window";
      return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    error = std::string("SDL_VIDEODRIVER=") + chosen + ": " + SDL_GetError();
    return false;
  }
  for (int i = 0, n = SDL_GetNumVideoDrivers(); i < n; ++i) {
    const char* driver = SDL_GetVideoDriver(i);
    if (!driver || ShowsNothing(driver)) continue;
    if (const char* why = Unreachable(driver)) {
      note(driver, why);
      continue;
    }
    // SDL reads this hint while video starts, so it has to be set before the call below. Starting
    // one driver at a time also gives each its own error text.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    note(driver, SDL_GetError());
  }
  // Clears the hint, which would otherwise still name the last driver that failed.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, nullptr);
  error = tried.empty() ? "SDL has no video driver" : "tried " + tried;
  return false;
}

// A failure before the context exists undoes the steps done so far and returns false. Later
// troubles, such as a missing icon or no gamepad support, are logged and the window still opens.
bool SdlWindow::Open(World& world, const EngineOptions& options, std::string& error) {
  if (!InitVideo(error)) return false;
#ifdef __EMSCRIPTEN__  // WebGL 2 is OpenGL ES 3.0 (platform/render/detail/gl_api.h)
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
#else
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
#endif
  // SDL applies these attributes when it creates the window and the context, so they must all be
  // set before SDL_CreateWindow.
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  window_ = SDL_CreateWindow("Roadside Diner", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             std::max(64, options.width), std::max(64, options.height),
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
  if (!window_) {
    error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    error = std::string("OpenGL 3.3 core context: ") + SDL_GetError();
    // The pointer is cleared after the window goes, or the destructor would destroy the window and
    // quit video a second time.
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  SDL_GL_MakeCurrent(window_, context_);
  SetIcon(window_, world);
  // Pads already plugged in arrive as added events on the first pump.
  padsStarted_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!padsStarted_) world.log.Warning(std::string("No gamepads: ") + SDL_GetError());
  // SDL_TEXTINPUT events, which Pump forwards as typed text, are sent while text input is on.
  SDL_StartTextInput();

  // Full-screen modes, smallest first, as the settings screen expects.
  std::vector<Resolution> modes;
  // SDL answers with a negative number when it cannot tell the display; the first display, 0, is
  // used then.
  const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
  for (int i = 0, n = SDL_GetNumDisplayModes(display); i < n; ++i) {
    SDL_DisplayMode m;
    if (SDL_GetDisplayMode(display, i, &m) != 0) continue;
    // SDL gives a refresh rate of 0 when it is unspecified; 60 stands in for it.
    const Resolution r{m.w, m.h, m.refresh_rate > 0 ? m.refresh_rate : 60};
    // SDL can list one size and rate several times with different pixel formats; the list keeps
    // one of them.
    if (std::find(modes.begin(), modes.end(), r) == modes.end()) modes.push_back(r);
  }
  // Width decides first, then height, then rate: 1280x720 at 60 comes before 1280x720 at 144, and
  // both come before 1920x1080.
  std::sort(modes.begin(), modes.end(), [](const Resolution& a, const Resolution& b) {
    if (a.width != b.width) return a.width < b.width;
    if (a.height != b.height) return a.height < b.height;
    return a.refreshRate < b.refreshRate;
  });
  if (!modes.empty()) world.screen.SetAvailable(modes);
  PublishSize(world);
  return true;
}

// Takes the size in pixels, which on a high-density display can exceed the window's own size. Both
// sides are held to at least 1, so whoever divides by them does not meet a zero.
void SdlWindow::PublishSize(World& world) {
  SDL_GL_GetDrawableSize(window_, &width_, &height_);
  width_ = std::max(1, width_);
  height_ = std::max(1, height_);
  SDL_DisplayMode mode;
  const int refresh = SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0
                          ? mode.refresh_rate
                          : 60;
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
  world.screen.SetActual({width_, height_, refresh}, full);
}

// The size is published on both paths and also after a refusal, because the screen must learn what
// the window really became and not what was asked for.
void SdlWindow::SetFullScreen(World& world, bool on, int width, int height) {
  if (on) {
    // The 0 leaves the refresh rate open, so SDL picks the display mode closest to the wanted
    // size. If no mode fits, the window's present full-screen mode stays.
    SDL_DisplayMode want{SDL_PIXELFORMAT_UNKNOWN, width, height, 0, nullptr}, got;
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    if (SDL_GetClosestDisplayMode(display, &want, &got)) SDL_SetWindowDisplayMode(window_, &got);
    if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN) != 0)
      world.log.Warning(std::string("Full screen refused: ") + SDL_GetError());
  } else {
    // Full screen ends before the resize, so the new size goes to the ordinary window; 64 is the
    // same floor Open uses.
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowSize(window_, std::max(64, width), std::max(64, height));
  }
  PublishSize(world);
}

// Empties SDL's queue in one call. A resize is applied as it is met, so finger events later in the
// same queue are scaled by the new size.
void SdlWindow::Pump(World& world, KeyboardMouseSource& source, GamepadSource& pads,
                     const std::function<void(const TouchEvent&)>& touch) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        world.RequestQuit();
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) PublishSize(world);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) source.OnFocusLost();
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) world.RequestQuit();
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        // A held key counts as one press, so SDL's automatic repeats are dropped here; repeated
        // letters still arrive through SDL_TEXTINPUT.
        if (e.key.repeat) break;
        const bool down = e.type == SDL_KEYDOWN;
        // Toggles on the press alone, since acting on the release too would switch straight back.
        // The key still goes on to `source` afterwards.
        if (down && e.key.keysym.scancode == SDL_SCANCODE_F11)
          SetFullScreen(world, !world.screen.FullScreen(), world.screen.Width(),
                        world.screen.Height());
        source.OnKey(KeyFromScancode(e.key.keysym.scancode), down);
        break;
      }
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // the touch rig handles fingers
        source.OnMouseMotion(
            Vector2(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)),
            Vector2(static_cast<float>(e.motion.xrel), static_cast<float>(e.motion.yrel)));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        // SDL also makes mouse clicks out of touches; the finger events below already carry those.
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        // SDL numbers left, middle and right 1, 2 and 3, while the source takes left, right and
        // middle as 0, 1 and 2. Other buttons become -1 and are dropped.
        const int b = e.button.button == SDL_BUTTON_LEFT     ? 0
                      : e.button.button == SDL_BUTTON_RIGHT  ? 1
                      : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                             : -1;
        if (b >= 0) source.OnMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN);
        break;
      }
      case SDL_TEXTINPUT:
        source.OnText(e.text.text);
        break;
      case SDL_MOUSEWHEEL: {
        const float notches = static_cast<float>(e.wheel.y);
        // A flipped wheel reports the opposite sign, so negating it gives the same direction for
        // the same turn on either setting.
        source.OnWheel(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches);
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        TouchEvent t;
        t.finger = static_cast<int64_t>(e.tfinger.fingerId);
        t.phase = e.type == SDL_FINGERDOWN ? TouchEvent::Phase::Down
                  : e.type == SDL_FINGERUP ? TouchEvent::Phase::Up
                                           : TouchEvent::Phase::Move;
        // SDL gives finger positions as fractions of the window: 0.5 across a drawable 1280 wide
        // becomes 640.
        t.position = Vector2(e.tfinger.x * width_, e.tfinger.y * height_);
        touch(t);
        break;
      }
      case SDL_CONTROLLERDEVICEADDED:
        // For an added device `which` is an index into the present device list, but for a removed
        // one, and for buttons and axes, it is the lasting instance id. OpenPad turns the first
        // into the second.
        OpenPad(world, e.cdevice.which, pads);
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        ClosePad(e.cdevice.which, pads);
        break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
        pads.OnButton(e.cbutton.which, PadButtonFromSdl(e.cbutton.button),
                      e.type == SDL_CONTROLLERBUTTONDOWN);
        break;
      case SDL_CONTROLLERAXISMOTION:
        pads.OnAxis(e.caxis.which, PadAxisFromSdl(e.caxis.axis),
                    PadAxisValueFromSdl(e.caxis.value));
        break;
      default:
        break;
    }
  }
}

void SdlWindow::OpenPad(World& world, int deviceIndex, GamepadSource& pads) {
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (!pad) {
    world.log.Warning(std::string("Gamepad not opened: ") + SDL_GetError());
    return;
  }
  const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
  for (SDL_GameController* open : pads_) {
    if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(open)) == id) {
      SDL_GameControllerClose(pad);  // already open: SDL counts opens
      return;
    }
  }
  pads_.push_back(pad);
  const char* name = SDL_GameControllerName(pad);
  world.log.Info(std::string("Gamepad connected: ") + (name ? name : "unnamed"));
  pads.OnAdded(id);
}

// The source is told first, and even when no open pad has this id. The loop returns right after
// erase, which has made `it` invalid.
void SdlWindow::ClosePad(int instanceId, GamepadSource& pads) {
  pads.OnRemoved(instanceId);
  for (auto it = pads_.begin(); it != pads_.end(); ++it) {
    if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) == instanceId) {
      SDL_GameControllerClose(*it);
      pads_.erase(it);
      return;
    }
  }
}

// The cached states start at -1, which matches neither 0 nor 1, so the first call applies vsync
// and both cursor settings whatever SDL's defaults are. Later calls reach SDL when a value
// changes.
void SdlWindow::Sync(World& world) {
  Resolution size;
  bool full = false;
  if (world.screen.TakeRequest(size, full)) SetFullScreen(world, full, size.width, size.height);
  const int interval = world.time.vSyncCount > 0 ? 1 : 0;
  if (interval != swapInterval_) {
    SDL_GL_SetSwapInterval(interval);
    swapInterval_ = interval;
  }
  const int locked = world.input.CursorLocked() ? 1 : 0;
  if (locked != cursorLocked_) {
    SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
    cursorLocked_ = locked;
  }
  // A locked cursor counts as hidden whatever the game asks, so unlocking it brings back the
  // visibility wanted at that time.
  const int visible = world.input.CursorVisible() && !locked ? 1 : 0;
  if (visible != cursorVisible_) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
    cursorVisible_ = visible;
  }
}

// With a swap interval of 1 this can wait for the display's next refresh, so the frame's time may
// include that wait.
void SdlWindow::Swap() {
  SDL_GL_SwapWindow(window_);
}

}  // namespace diner::detail
