// The runner's look-at and walk-to: the player steered by mouse motion and the W key only, so
// a script proves a place can be reached and an object aimed at the way a player does it.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/automation_runner.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "player/player_controller.h"

namespace diner {
namespace {

// How fast a hand on the mouse turns the view at most, degrees per second.
constexpr float kMaxTurnRate = 720;
// The view counts as on an object's centre this close to it, degrees.
constexpr float kOnCentre = 1.0f;
// A view that turned less than this in a frame while being steered has stopped, degrees.
constexpr float kStoppedTurning = 0.01f;
// Walking that moves the body less than this in kStuckSeconds is blocked, metres.
constexpr float kStuckDistance = 0.02f;
constexpr float kStuckSeconds = 0.5f;
constexpr float kDefaultLookSeconds = 2;
constexpr float kDefaultWalkSeconds = 10;

std::string Metres(float m) {
  char s[32];
  std::snprintf(s, sizeof s, "%.2f m", m);
  return s;
}

// Why the player may not answer the mouse or W at all.
std::string HeldNote() {
  return PlayerController::blockGlobal ? " (the player is held: a dialog, a screen or a focus)"
                                       : "";
}

std::string Seconds(float seconds) {
  char s[32];
  std::snprintf(s, sizeof s, "%g s", seconds);
  return s;
}

float HorizontalDistance(Vector3 a, Vector3 b) {
  return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.z - b.z) * (a.z - b.z));
}

bool HasEnabledCollider(const GameObject& object) {
  for (const Collider* c : object.GetComponentsInChildren<Collider>())
    if (c->IsEnabled()) return true;
  return false;
}

}  // namespace

AutomationRunner::Steering AutomationRunner::FindSteering(const std::string& path, float seconds,
                                                          float defaultSeconds,
                                                          Outcome& outcome) const {
  Steering s;
  s.target = FindObject(path, outcome);
  if (!s.target) return s;
  s.seconds = seconds > 0 ? seconds : defaultSeconds;
  s.limit = static_cast<int>(std::lround(s.seconds * options_.fps));
  GameObject* player = FindPlayer(outcome);
  if (!player) return {};
  s.player = player->GetComponent<PlayerController>();
  if (s.player) s.eye = s.player->mainCamera;
  if (!s.Present()) {
    outcome = {kScriptError, "the player has no PlayerController with a camera to look with"};
    return {};
  }
  if (!(s.player->mouseSensitivity > 0)) {
    outcome = {kScriptError, "the player's look sensitivity is 0: the mouse cannot turn the view"};
    return {};
  }
  return s;
}

float AutomationRunner::OffCentre(const Steering& s, const GameObject& target) {
  const GameObject& eye = s.eye->Owner();
  return Angle(eye.Forward(), target.Position() - eye.Position());
}

void AutomationRunner::SteerTowards(const Steering& s, const GameObject& target) {
  const GameObject& eye = s.eye->Owner();
  const Vector3 forward = eye.Forward();
  const Vector3 to = target.Position() - eye.Position();
  const float flat = std::sqrt(to.x * to.x + to.z * to.z);
  // Yaw turns toward +x; pitch is positive looking down, as the player turns them. Straight
  // above or below, any yaw will do.
  const float yaw = flat < kEpsilon ? 0
                                    : DeltaAngle(std::atan2(forward.x, forward.z) * kRad2Deg,
                                                 std::atan2(to.x, to.z) * kRad2Deg);
  const float pitch =
      -std::atan2(to.y, flat) * kRad2Deg + std::asin(Clamp(forward.y, -1.0f, 1.0f)) * kRad2Deg;
  const float step = kMaxTurnRate / static_cast<float>(options_.fps);
  const float perPixel = s.player->mouseSensitivity * Input::kMouseAxisPerPixel;
  // A rightward motion turns right; a downward motion (positive pixels) looks down.
  world_.input.AddPointerDelta(
      {Clamp(yaw, -step, step) / perPixel, Clamp(pitch, -step, step) / perPixel});
}

std::string AutomationRunner::CrosshairHit(const Steering& s, const GameObject& target,
                                           bool& onTarget) const {
  onTarget = false;
  const GameObject& eye = s.eye->Owner();
  auto* physics = world_.GetService<PhysicsWorld>();
  if (!physics) return "there is no physics to cast the crosshair ray in";
  const GameObject& player = s.player->Owner();
  for (const RaycastHit& hit :
       physics->RaycastAll(eye.Position(), eye.Forward(), kInfinity, s.player->interactableMask)) {
    const GameObject* object = hit.gameObject;
    // The body and what the hand holds do not block the view.
    if (!object || object->IsChildOf(player)) continue;
    if (object->IsChildOf(target)) {
      onTarget = true;
      return "";
    }
    if (!hit.collider->IsTrigger())
      return "the crosshair ray hits " + object->Path() + " at " + Metres(hit.distance);
  }
  return "the crosshair ray hits nothing";
}

AutomationRunner::Outcome AutomationRunner::Do(const script::LookAt& c) {
  Outcome outcome;
  const Steering s = FindSteering(c.path, c.seconds, kDefaultLookSeconds, outcome);
  if (!s.Present()) return outcome;
  std::string found;
  float lastOff = 360;
  for (int frame = 0;; ++frame) {
    const GameObject* t = s.target.Get();
    if (!t) return {kFailed, c.path + " is gone"};
    if (!s.Present()) return {kFailed, "the player is gone"};
    const float off = OffCentre(s, *t);
    // A point with no collider (a drop point) is looked at when the view is on its centre.
    const bool point = !HasEnabledCollider(*t);
    bool onTarget = point;
    if (!point) found = CrosshairHit(s, *t, onTarget);
    // Short of the centre but on the object, the view may be at its pitch limit: enough.
    const bool stopped = std::abs(off - lastOff) < kStoppedTurning;
    lastOff = off;
    if (onTarget && (off <= kOnCentre || (stopped && !point))) return {};
    if (frame >= s.limit) {
      char view[64];
      std::snprintf(view, sizeof view, "the view is %.1f degrees off its centre", off);
      return {kFailed, "cannot look at " + c.path + " within " + Seconds(s.seconds) + ": " + view +
                           (found.empty() ? "" : "; " + found) + HeldNote()};
    }
    SteerTowards(s, *t);
    if (Outcome ran = RunFrames(1); ran.code != kPassed) return ran;
  }
}

AutomationRunner::Outcome AutomationRunner::Do(const script::WalkTo& c) {
  Outcome outcome;
  const Steering s = FindSteering(c.path, c.seconds, kDefaultWalkSeconds, outcome);
  if (!s.Present()) return outcome;
  const int stuckFrames = std::max(1, static_cast<int>(kStuckSeconds * options_.fps));
  std::vector<Vector3> trail;  // the body's position in each frame walked
  Outcome result;
  for (int frame = 0;; ++frame) {
    const GameObject* t = s.target.Get();
    if (!t || !s.Present()) {
      result = {kFailed, (t ? std::string("the player") : c.path) + " is gone"};
      break;
    }
    const GameObject& body = s.player->Owner();
    const float distance = HorizontalDistance(body.Position(), t->Position());
    if (distance <= c.distance) break;
    trail.push_back(body.Position());
    if (trail.size() > static_cast<size_t>(stuckFrames) &&
        Distance(trail.back(), trail[trail.size() - 1 - stuckFrames]) < kStuckDistance) {
      result = {kFailed, "blocked on the way to " + c.path + ", " + Metres(distance) +
                             " from it (walking to within " + Metres(c.distance) + ")" +
                             HeldNote()};
      break;
    }
    if (frame >= s.limit) {
      result = {kFailed, "not within " + Metres(c.distance) + " of " + c.path + " in " +
                             Seconds(s.seconds) + ": " + Metres(distance) + " from it"};
      break;
    }
    SteerTowards(s, *t);
    world_.input.SetKeyState(Key::W, true);
    if (Outcome ran = RunFrames(1); ran.code != kPassed) {
      result = ran;
      break;
    }
  }
  world_.input.SetKeyState(Key::W, false);
  return result;
}

}  // namespace diner
