#include "app/monkey_driver.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "app/frame_loop.h"
#include "customers/customers_controller.h"
#include "game/game_manager.h"
#include "game/reaction_controller.h"
#include "interaction/grab_object.h"
#include "interaction/interactable.h"
#include "interaction/level_bounds.h"
#include "platform/core/input.h"
#include "platform/core/world.h"
#include "platform/data/json_value.h"
#include "platform/data/scene_files.h"
#include "platform/data/settings.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "player/player_controller.h"
#include "story/clock.h"
#include "story/electric_box.h"
#include "story/gift.h"
#include "story/phone.h"
#include "ui/ui_controller.h"

namespace diner {
namespace {

// Keys a player reaches for: movement, use, crouch, pause, focus, the console, menus.
constexpr Key kKeys[] = {Key::W,           Key::A,      Key::S,         Key::D,     Key::E,
                         Key::F,           Key::Q,      Key::R,         Key::Space, Key::LeftShift,
                         Key::LeftControl, Key::Escape, Key::Return,    Key::Tab,   Key::BackQuote,
                         Key::Digit1,      Key::Digit2, Key::Backspace, Key::Up,    Key::Down};
// Movement and crouch are held for a while; the rest mostly tapped.
constexpr int kHeldKeys = 4;

// Objects may come and go (effects, sounds); a count this far above the settled scene's is a
// leak, not play.
int ObjectLimit(int baseline) {
  return 2 * baseline + 256;
}

bool Finite(Vector3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

std::string Text(Vector3 v) {
  char s[96];
  std::snprintf(s, sizeof s, "(%g, %g, %g)", v.x, v.y, v.z);
  return s;
}

// Resident memory in MiB (Linux); 0 where it cannot be read.
double ResidentMiB() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace

MonkeyDriver::MonkeyDriver(World& world, uint64_t seed, std::ostream& out)
    : world_(world), seed_(seed), out_(out), random_(seed) {}

std::vector<Button*> MonkeyDriver::Buttons() const {
  std::vector<Button*> buttons = world_.FindAll<Button>();
  const UIController* ui = UIController::instance.Get();
  const GameObject* resume = ui ? ui->continueBtn.Get() : nullptr;
  if (resume && resume->ActiveInHierarchy())
    std::erase_if(buttons, [](const Button* b) { return b->Owner().Name() == "NewGame"; });
  return buttons;
}

bool MonkeyDriver::PressMenus() {
  Input& in = world_.input;
  if (menuClick_ > 0) {
    in.SetButtonState(0, --menuClick_ > 0);
    return true;
  }
  if (!PlayerController::blockGlobal || random_.Value() > 0.05f) return false;
  const std::vector<Button*> buttons = Buttons();
  if (buttons.empty()) return false;
  const Button* b =
      buttons[static_cast<size_t>(random_.Range(0, static_cast<int>(buttons.size())))];
  const RectTransform* rt = b->Owner().GetComponent<RectTransform>();
  if (!rt) return false;
  const UiRect r = rt->WindowRect();
  const Vector2 to(r.x + r.width / 2, r.y + r.height / 2);
  in.AddPointerDelta(to - in.PointerPosition());
  in.SetPointerPosition(to);
  in.SetButtonState(0, true);
  menuClick_ = 2;
  return true;
}

bool MonkeyDriver::Seek() {
  Input& in = world_.input;
  const PlayerController* player = PlayerController::instance.Get();
  const Camera* camera = player ? player->mainCamera.Get() : nullptr;
  if (!camera || PlayerController::blockGlobal) return false;
  if (!target_ || seekFrames_ <= 0) {
    target_.Reset();
    if (random_.Value() > 0.02f) return false;
    // Anything usable now: items (not while holding one: then a place to pile it), and half
    // the time what the story waits on (the phone, the bell, a door, the clock when it rings).
    const bool story = random_.Value() < 0.5f;
    std::vector<const Interactable*> things;
    for (const Interactable* thing : world_.FindAll<Interactable>()) {
      const bool item = thing->Owner().GetComponent<GrabObject>() != nullptr;
      if (thing->isInteractable() && !(item && (story || player->hasGrabObj())))
        things.push_back(thing);
    }
    if (things.empty()) return false;
    target_ =
        &things[static_cast<size_t>(random_.Range(0, static_cast<int>(things.size())))]->Owner();
    seekFrames_ = 240;
  }
  --seekFrames_;
  const GameObject& eye = camera->Owner();
  const Vector3 local = eye.Rotation().Inverse() * (target_->Position() - eye.Position());
  const float yawError = std::atan2(local.x, local.z) * kRad2Deg;
  const float pitchError = std::atan2(-local.y, std::hypot(local.x, local.z)) * kRad2Deg;
  const Vector2 turn(std::clamp(yawError * 2, -60.0f, 60.0f),
                     std::clamp(pitchError * 2, -60.0f, 60.0f));
  in.AddPointerDelta(turn);
  const bool facing = std::fabs(yawError) < 10 && std::fabs(pitchError) < 25;
  const float distance = local.Length();
  in.SetKeyState(Key::W, facing && distance > 1.3f);
  for (Key k : {Key::A, Key::S, Key::D})
    in.SetKeyState(k, false);
  if (facing && distance <= 1.6f && std::fabs(yawError) < 4 && std::fabs(pitchError) < 4) {
    // A click over two frames; holding an item, the right button drops it there (a pile).
    const int button = player->hasGrabObj() ? 1 : 0;
    in.SetButtonState(button, !in.GetMouseButton(button));
    if (!in.GetMouseButton(button)) {
      seekFrames_ = 0;
      ++uses_;
    }
  }
  return true;
}

void MonkeyDriver::Press() {
  Input& in = world_.input;
  if (PressMenus() || Seek()) return;
  // Walking and crouching keys: a held key is let go now and then, and the other way round.
  for (int i = 0; i < kHeldKeys; ++i)
    if (random_.Value() < 0.03f) in.SetKeyState(kKeys[i], random_.Value() < 0.5f);
  if (random_.Value() < 0.01f) in.SetKeyState(Key::LeftControl, random_.Value() < 0.5f);
  // Any key, tapped: down this frame, up a few frames later (at the latest on a release roll).
  if (random_.Value() < 0.05f) {
    const Key key = kKeys[random_.Range(0, static_cast<int>(std::size(kKeys)))];
    // Escape and the console key less often: a game spent paused tests little else.
    if ((key != Key::Escape && key != Key::BackQuote) || random_.Value() < 0.2f)
      in.SetKeyState(key, true);
  }
  if (random_.Value() < 0.08f)
    for (int i = kHeldKeys; i < static_cast<int>(std::size(kKeys)); ++i)
      if (kKeys[i] != Key::LeftControl) in.SetKeyState(kKeys[i], false);
  // Looking around: motion most frames, now and then a big flick. A locked cursor reports
  // motion while its position stays inside the window.
  const float flick = random_.Value() < 0.02f ? 400.0f : 12.0f;
  Vector2 delta(random_.Range(-flick, flick), random_.Range(-flick, flick) * 0.5f);
  // Now and then the pointer lands on an interface button, as a player aims for one.
  if (random_.Value() < 0.02f) {
    const std::vector<Button*> buttons = Buttons();
    if (!buttons.empty()) {
      const Button* b =
          buttons[static_cast<size_t>(random_.Range(0, static_cast<int>(buttons.size())))];
      if (const RectTransform* rt = b->Owner().GetComponent<RectTransform>()) {
        const UiRect r = rt->WindowRect();
        delta = Vector2(r.x + random_.Range(0.0f, r.width), r.y + random_.Range(0.0f, r.height)) -
                in.PointerPosition();
      }
    }
  }
  const Vector2 pointer = in.PointerPosition() + delta;
  in.AddPointerDelta(delta);
  in.SetPointerPosition(
      Vector2(std::clamp(pointer.x, 0.0f, static_cast<float>(world_.screen.Width())),
              std::clamp(pointer.y, 0.0f, static_cast<float>(world_.screen.Height()))));
  // Buttons: clicks, holds (dragging, zooming), releases.
  for (int button = 0; button < 2; ++button)
    if (random_.Value() < 0.04f) in.SetButtonState(button, random_.Value() < 0.5f);
  if (random_.Value() < 0.02f) in.AddScroll(random_.Value() < 0.5f ? -1.0f : 1.0f);
}

void MonkeyDriver::Release() {
  for (Key key : kKeys)
    world_.input.SetKeyState(key, false);
  for (int button = 0; button < 2; ++button)
    world_.input.SetButtonState(button, false);
}

std::string MonkeyDriver::CheckTransforms(const GameObject& object, int& count) const {
  ++count;
  const Quaternion q = object.Rotation();
  if (!Finite(object.Position()) || !Finite(object.LocalScale()) ||
      !(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w)))
    return object.Path() + ": a transform that is not finite, at " + Text(object.Position());
  for (const auto& child : object.Children())
    if (std::string e = CheckTransforms(*child, count); !e.empty()) return e;
  return "";
}

std::string MonkeyDriver::CheckItems() {
  const LevelBounds* bounds = LevelBounds::instance.Get();
  int inHand = 0;
  std::vector<std::pair<const void*, int>> outside;
  for (GrabObject* item : world_.FindAll<GrabObject>()) {
    if (item->isEquiped()) ++inHand;
    const Rigidbody* rb = item->getMyRb();
    if (!bounds || item->isEquiped() || !rb || rb->IsKinematic() ||
        bounds->Contains(item->Owner().Position()))
      continue;
    int frames = 1;
    for (const auto& [seen, n] : outside_)
      if (seen == item) frames = n + 1;
    if (frames > kFramesOutsideAllowed)
      return item->Owner().Path() + ": outside the level's bounds for " + std::to_string(frames) +
             " frames, at " + Text(item->Owner().Position());
    outside.emplace_back(item, frames);
  }
  outside_ = std::move(outside);
  if (inHand > 0) ++framesHolding_;
  if (inHand > 0 && !wasHolding_) ++pickUps_;
  wasHolding_ = inHand > 0;
  if (inHand > 1) return std::to_string(inHand) + " items in the hand";
  return "";
}

void MonkeyDriver::ForceTheNight() {
  const GameManager* game = GameManager::instance.Get();
  CustomersController* customers = CustomersController::instance.Get();
  if (!game || !customers) return;
  nightsReached_ = std::max(nightsReached_, game->currentDay + 1);
  const double now = world_.time.time;
  if (game->currentDay != lastDay_ || game->currentCustomer != lastCustomer_) {
    lastDay_ = game->currentDay;
    lastCustomer_ = game->currentCustomer;
    movedAt_ = now;
    return;
  }
  // While the story waits on a thing to press, that is pressed instead (PressWhatTheStoryWaits).
  if (PlayerController::blockGlobal || waitingOn_ || now - movedAt_ < kStuckSeconds) return;
  // The night's last customer is done: the clock or the ending waits on the player instead.
  const auto day = static_cast<size_t>(game->currentDay);
  if (day >= customers->days.size() ||
      game->currentCustomer >= static_cast<int>(customers->days[day].customerTemplates.size()))
    return;
  if (!customers->GetCurrentCustomer() && customers->SpawnPending()) return;
  customers->DestroyCurrentCustomer(true);
  customers->NextCustomer();
  ++forced_;
  movedAt_ = now;
}

void MonkeyDriver::PressWhatTheStoryWaits() {
  // Each is usable only while the story waits on it. The last one found wins: the gift shows
  // after the fuse box, which stays usable once the game has ended.
  Interactable* waiting = nullptr;
  const auto find = [&]<class T>(const T*) {
    for (T* thing : world_.FindAll<T>())
      if (thing->isInteractable()) waiting = thing;
  };
  find(static_cast<const Phone*>(nullptr));
  find(static_cast<const Clock*>(nullptr));
  find(static_cast<const ElectricBox*>(nullptr));
  find(static_cast<const Gift*>(nullptr));
  const double now = world_.time.time;
  if (waitingOn_.Get() != waiting) {
    // A press moves the story on: the customer's time starts again.
    waitingOn_ = waiting;
    waitingSince_ = movedAt_ = now;
    return;
  }
  if (!waiting || PlayerController::blockGlobal || now - waitingSince_ < kStoryWaitSeconds) return;
  waiting->Press();
  ++storyPresses_;
  waitingSince_ = now;
}

std::string MonkeyDriver::FollowTheEnding(bool& running) {
  const ReactionController* reactions = ReactionController::instance.Get();
  const double now = world_.time.time;
  // The credits end in a reload of the scene, whose controller has heard no gift yet.
  running = reactions && reactions->RaisedCount("GiftBomb") > 0;
  if (!running) {
    if (endingSince_ >= 0) ++endings_;
    endingSince_ = -1;
    return "";
  }
  if (endingSince_ < 0) {
    endingSince_ = now;
    Release();
  }
  if (now - endingSince_ > kEndingSeconds)
    return "the ending has not come back to the main menu after " +
           std::to_string(static_cast<int>(kEndingSeconds)) + " s";
  return "";
}

std::string MonkeyDriver::CheckSettingsFile() const {
  const auto* settings = world_.GetService<Settings>();
  const std::string path = settings ? settings->FilePath() : "";
  std::error_code ec;
  if (path.empty() || !std::filesystem::exists(path, ec)) return "";
  std::string text, error;
  Value root;
  if (!ReadTextFile(path, text, error) || !ParseJson(text, root, error) || !root.IsObject())
    return path + " cannot be read back: " + (error.empty() ? "not an object" : error);
  return "";
}

std::string MonkeyDriver::Check() {
  int objects = 0;
  for (const auto& root : world_.Roots())
    if (std::string e = CheckTransforms(*root, objects); !e.empty()) return e;
  if (std::string e = CheckItems(); !e.empty()) return e;
  const PlayerController* player = PlayerController::instance.Get();
  const LevelBounds* bounds = LevelBounds::instance.Get();
  if (player) {
    const Vector3 p = player->Owner().Position();
    if (frame_ > 1) walked_ += (p - lastPlayer_).Length();
    lastPlayer_ = p;
  }
  if (player && bounds && !bounds->Contains(player->Owner().Position()))
    return "the player left the level's bounds, at " + Text(player->Owner().Position());
  peakObjects_ = std::max(peakObjects_, objects);
  if (baselineObjects_ < 0 && world_.time.time >= 1) {
    baselineObjects_ = objects;
  }
  // Caches fill in the first minute of play; growth after it is what a leak would show.
  if (settledMiB_ == 0 && world_.time.time >= kWarmUpSeconds) settledMiB_ = ResidentMiB();
  if (frame_ % 60 == 0)
    if (std::string e = CheckSettingsFile(); !e.empty()) return e;
  if (baselineObjects_ >= 0 && objects > ObjectLimit(baselineObjects_))
    return std::to_string(objects) + " objects, from " + std::to_string(baselineObjects_) +
           " once the scene had settled";
  return "";
}

int MonkeyDriver::Run(float seconds, int fps) {
  const float dt = 1.0f / static_cast<float>(fps);
  const int64_t wanted = static_cast<int64_t>(static_cast<double>(seconds) * fps + 0.5);
  const std::string scene = world_.SceneName();
  const auto* scenes = world_.GetService<SceneFiles>();
  for (frame_ = 1; frame_ <= wanted && !FrameLoop::Interrupted(); ++frame_) {
    bool ending = false;
    if (std::string failed = FollowTheEnding(ending); !failed.empty()) {
      out_ << "monkey: seed " << seed_ << ", frame " << frame_ << ": " << failed << "\n";
      return kFailed;
    }
    if (!ending) {
      Press();
      ForceTheNight();
      PressWhatTheStoryWaits();
    }
    const auto began = std::chrono::steady_clock::now();
    world_.Frame(dt);
    slowestFrameMs_ =
        std::max(slowestFrameMs_,
                 std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began)
                     .count());
    if (scenes && !scenes->LastError().empty()) {
      out_ << "monkey: seed " << seed_ << ", frame " << frame_ << ": " << scenes->LastError()
           << "\n";
      return kSceneError;
    }
    if (std::string failed = Check(); !failed.empty()) {
      out_ << "monkey: seed " << seed_ << ", frame " << frame_ << ": " << failed << "\n";
      return kFailed;
    }
    // A monkey that found the quit button starts the scene again and plays on.
    if (world_.QuitRequested() && !FrameLoop::Interrupted()) {
      Release();
      world_.CancelQuit();
      if (std::string e = world_.LoadSceneNow(scene); !e.empty()) {
        out_ << "monkey: seed " << seed_ << ", frame " << frame_ << ": " << e << "\n";
        return kSceneError;
      }
    }
  }
  if (FrameLoop::Interrupted()) {
    out_ << "monkey: seed " << seed_ << ", stopped by a signal after " << frame_ - 1
         << " frames; no invariant had failed\n";
    return kOk;
  }
  char line[512];
  std::snprintf(
      line, sizeof line,
      "monkey: seed %llu, %lld frames, %.1f s of game time; walked %.0f m, %d pick-ups, %d uses, "
      "%.0f%% of frames holding, %d items put back in the level, at most %d objects, slowest "
      "frame %.1f ms; night %d reached, %d customers sent on, %d presses for the story, the "
      "ending played to the menu %d times; resident %.1f MiB after the first "
      "minute, %.1f "
      "MiB at the end; no invariant failed\n",
      static_cast<unsigned long long>(seed_), static_cast<long long>(wanted), world_.time.time,
      walked_, pickUps_, uses_,
      wanted ? 100.0 * static_cast<double>(framesHolding_) / static_cast<double>(wanted) : 0.0,
      LevelBounds::instance ? LevelBounds::instance->ReturnedCount() : 0, peakObjects_,
      slowestFrameMs_, nightsReached_, forced_, storyPresses_, endings_, settledMiB_,
      ResidentMiB());
  out_ << line;
  return kOk;
}

}  // namespace diner
