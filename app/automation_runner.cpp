/*
 * Plays a parsed test script against the world, one command at a time, and reports the result as
 * text and an exit code. Run passes each command to Execute, which picks the matching Do overload;
 * game time advances only in RunFrames, which the waiting commands call one frame at a time. Each
 * step returns an Outcome that separates a failed expectation from a script that cannot be carried
 * out, and either one ends the run. Input set by a command stays in the world's input state until
 * a later command or the end of a frame changes it.
 */
#include "app/automation_runner.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>

#include "app/number_text.h"
#include "app/player_mover.h"
#include "app/value_compare.h"
#include "game/reaction_controller.h"
#include "platform/core/log.h"
#include "platform/core/type_builder.h"
#include "platform/core/world.h"
#include "platform/data/scene_files.h"
#include "platform/render/render_service.h"
#include "story/dialog_controller.h"

namespace diner {
namespace {

// Scripts read an object's own state under the type name "GameObject".
constexpr const char* kObjectType = "GameObject";
// Shown in the error for an unknown property, so it must list the same names that ObjectProperty
// accepts.
constexpr const char* kObjectProperties =
    "name, tag, layer, activeSelf, activeInHierarchy, childCount, position, localPosition, "
    "eulerAngles, localEulerAngles, localScale";

// Gives scripts a vector as an array of three numbers in x, y, z order.
Value VectorValue(Vector3 v) {
  return Value::Array{Value(v.x), Value(v.y), Value(v.z)};
}

// Returns false for an unknown name and leaves the output untouched, so the caller can report it.
bool ObjectProperty(const GameObject& o, const std::string& name, Value& out) {
  if (name == "name")
    out = o.Name();
  else if (name == "tag")
    out = o.Tag();
  else if (name == "layer")
    out = o.Layer();
  else if (name == "activeSelf")
    out = o.ActiveSelf();
  else if (name == "activeInHierarchy")
    out = o.ActiveInHierarchy();
  else if (name == "childCount")
    out = o.ChildCount();
  else if (name == "position")
    out = VectorValue(o.Position());
  else if (name == "localPosition")
    out = VectorValue(o.LocalPosition());
  else if (name == "eulerAngles")
    out = VectorValue(o.EulerAngles());
  else if (name == "localEulerAngles")
    out = VectorValue(o.LocalEulerAngles());
  else if (name == "localScale")
    out = VectorValue(o.LocalScale());
  else
    return false;
  return true;
}

std::string FieldNames(const TypeInfo& type) {
  std::string out;
  for (const FieldInfo* f : type.AllFields())
    out += (out.empty() ? "" : ", ") + f->name;
  return out.empty() ? "none" : out;
}

// Walks up the base types, so a type's own operations are listed before the inherited ones.
std::string OperationNames(const TypeInfo& type) {
  std::string out;
  for (const TypeInfo* t = &type; t; t = t->Base())
    for (const OperationInfo& op : t->operations)
      out += (out.empty() ? "" : ", ") + op.name;
  return out.empty() ? "none" : out;
}

// Removes one pair of enclosing quotes and leaves inner ones alone. The length test keeps a lone
// quote, which is both first and last character, from being treated as a pair.
std::string Unquote(const std::string& s) {
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
  return s;
}

}  // namespace

AutomationRunner::AutomationRunner(World& world, RunnerOptions options, std::ostream& out)
    : world_(world), options_(options), out_(out) {
  // RunFrames divides by the frame rate, so zero or a negative rate falls back to 60.
  if (options_.fps <= 0) options_.fps = 60;
}

int AutomationRunner::Run(const Script& script, const std::string& fileName) {
  // Messages logged before the run do not count for expect-log.
  logMark_ = world_.log.Written();
  for (const ScriptCommand& cmd : script.commands) {
    const Outcome outcome = Execute(cmd);
    // A script error ends the run without a pass count, while a failed expectation prints one.
    // Both name the script line.
    if (outcome.code == kScriptError) {
      out_ << fileName << ":" << cmd.line << ": " << outcome.message << " (in '" << cmd.text
           << "')\n";
      return kScriptError;
    }
    if (outcome.code == kFailed) {
      out_ << fileName << ":" << cmd.line << ": FAILED " << cmd.text << ": " << outcome.message
           << "\n";
      out_ << passed_ << " passed, 1 failed\n";
      return kFailed;
    }
    // Only expectations count as passed; commands such as waits and key presses do not, though
    // they can still end the run.
    if (cmd.IsExpectation()) ++passed_;
  }
  char time[32];
  std::snprintf(time, sizeof time, "%.3f", world_.time.time);
  out_ << fileName << ": " << script.commands.size() << " commands, " << framesRun_ << " frames, "
       << time << " s of game time\n";
  out_ << passed_ << " passed, 0 failed\n";
  return kPassed;
}

// The overload is chosen at compile time for each command type, so a new command type without a Do
// overload does not compile.
AutomationRunner::Outcome AutomationRunner::Execute(const ScriptCommand& cmd) {
  return std::visit([this](const auto& c) { return Do(c); }, cmd.command);
}

AutomationRunner::Outcome AutomationRunner::Do(const script::Scene& c) {
  return LoadScene(c.name);
}

AutomationRunner::Outcome AutomationRunner::Do(const script::Wait& c) {
  // Seconds become the nearest whole number of frames: at 60 frames per second 0.5 s runs 30
  // frames, and 0.01 s (0.6 of a frame) runs one.
  return RunFrames(static_cast<int>(std::lround(c.seconds * options_.fps)));
}

AutomationRunner::Outcome AutomationRunner::Do(const script::Frames& c) {
  return RunFrames(c.count);
}

AutomationRunner::Outcome AutomationRunner::Do(const script::KeyPress& c) {
  PressKey(c.key, c.press);
  return {};
}

AutomationRunner::Outcome AutomationRunner::Do(const script::ButtonPress& c) {
  PressButton(c.button, c.press);
  return {};
}

AutomationRunner::Outcome AutomationRunner::Do(const script::Pad& c) {
  world_.input.SetPadConnected(c.connect);
  return {};
}

AutomationRunner::Outcome AutomationRunner::Do(const script::PadButtonPress& c) {
  return PressPadButton(c.button, c.press);
}

AutomationRunner::Outcome AutomationRunner::Do(const script::PadAxisHold& c) {
  // Using a pad that is not connected is a mistake in the script, not a failure of the game.
  if (!world_.input.PadConnected()) return {kScriptError, "no pad is connected (pad connect)"};
  world_.input.SetPadAxis(c.axis, c.value);
  return {};
}

AutomationRunner::Outcome AutomationRunner::Do(const script::AxisHold& c) {
  // Zero removes the override instead of holding the axis at 0.
  if (c.value == 0)
    world_.input.ClearAxisOverride(c.axis);
  else
    world_.input.SetAxisOverride(c.axis, c.value);
  return {};
}

AutomationRunner::Outcome AutomationRunner::Do(const script::Pointer& c) {
  // A device that moves the pointer also reports the motion.
  world_.input.AddPointerDelta(c.position - world_.input.PointerPosition());
  world_.input.SetPointerPosition(c.position);
  return {};
}

AutomationRunner::Outcome AutomationRunner::Do(const script::Expect& c) {
  return Check(c.expectation);
}

AutomationRunner::Outcome AutomationRunner::Do(const script::ExpectExists& c) {
  const GameObject* object = world_.Find(c.path);
  // A missing object is an ordinary result here, so this looks it up directly; FindObject would
  // turn it into a script error.
  if ((object != nullptr) != c.exists)
    return {kFailed, object ? "the object exists" : "no object at " + c.path};
  return {};
}

AutomationRunner::Outcome AutomationRunner::Do(const script::ExpectActive& c) {
  Outcome outcome;
  const GameObject* object = FindObject(c.path, outcome);
  if (!object) return outcome;
  if (object->ActiveInHierarchy() != c.active)
    return {kFailed, std::string("active in hierarchy: ") +
                         (object->ActiveInHierarchy() ? "true" : "false") +
                         " (active itself: " + (object->ActiveSelf() ? "true" : "false") + ")"};
  return {};
}

AutomationRunner::Outcome AutomationRunner::LoadScene(const std::string& nameOrPath) {
  std::string scene = nameOrPath;
  const std::string path = SceneFiles::ScenePath(nameOrPath);
  // ScenePath returned the text unchanged, so it was given as a path. A relative one is tried
  // beside the script first: with the script in "tests", path p is looked for as tests/p. If
  // nothing is there, the text goes to the world as written.
  if (path == nameOrPath && !path.starts_with("/") && !options_.scriptDir.empty()) {
    // The error code form of exists reports a file system error as "not found" instead of
    // throwing.
    std::error_code ec;
    const std::string beside = options_.scriptDir + "/" + path;
    if (std::filesystem::exists(beside, ec)) scene = beside;
  }
  if (std::string error = world_.LoadSceneNow(scene); !error.empty()) return {kScriptError, error};
  return {};
}

// Advances the game by equal steps, whatever the real time taken. It stops early on a scene
// loading error or when the game quits.
AutomationRunner::Outcome AutomationRunner::RunFrames(int count) {
  const float dt = 1.0f / static_cast<float>(options_.fps);
  auto* scenes = world_.GetService<SceneFiles>();
  for (int i = 0; i < count; ++i) {
    world_.Frame(dt);
    ++framesRun_;
    // A tap lasts exactly one frame: it is set before the frame and released after it. With a
    // count of 0 no frame runs and the releases stay queued for the next call.
    for (const Release& r : releases_) {
      // The pad is tested first, because a pad release also carries isKey false and button 0 and
      // would otherwise release button 0.
      if (r.pad != PadButton::None)
        world_.input.SetPadButtonState(r.pad, false);
      else if (r.isKey)
        world_.input.SetKeyState(r.key, false);
      else
        world_.input.SetButtonState(r.button, false);
    }
    releases_.clear();
    // Checked after the releases, so a tap does not stay held when the run stops here.
    if (scenes && !scenes->LastError().empty()) return {kScriptError, scenes->LastError()};
    if (world_.QuitRequested()) return {kFailed, "the game quit"};
  }
  return {};
}

// Down and Tap both press. Only Tap queues a release; after Down the key stays held until the
// script sends Up.
void AutomationRunner::PressKey(Key key, Press press) {
  world_.input.SetKeyState(key, press != Press::Up);
  if (press == Press::Tap) releases_.push_back({true, key, 0});
}

void AutomationRunner::PressButton(int button, Press press) {
  world_.input.SetButtonState(button, press != Press::Up);
  if (press == Press::Tap) releases_.push_back({false, Key::None, button});
}

AutomationRunner::Outcome AutomationRunner::PressPadButton(PadButton button, Press press) {
  if (!world_.input.PadConnected()) return {kScriptError, "no pad is connected (pad connect)"};
  world_.input.SetPadButtonState(button, press != Press::Up);
  if (press == Press::Tap) releases_.push_back({false, Key::None, 0, button});
  return {};
}

// Fills in the outcome only when it returns null, so callers can return that outcome as it is.
GameObject* AutomationRunner::FindObject(const std::string& path, Outcome& outcome) const {
  GameObject* object = world_.Find(path);
  if (!object) outcome = {kScriptError, "no object at " + path};
  return object;
}

GameObject* AutomationRunner::FindPlayer(Outcome& outcome) const {
  GameObject* player = world_.FindWithTag("Player");
  if (!player) outcome = {kScriptError, "no object is tagged Player"};
  return player;
}

Component* AutomationRunner::FindComponent(GameObject& object, const std::string& type,
                                           Outcome& outcome) const {
  // A misspelt type and an object that lacks the component get separate messages, since they need
  // different corrections in the script.
  if (!TypeRegistry::Get().Find(type)) {
    outcome = {kScriptError, "unknown component type " + type};
    return nullptr;
  }
  Component* component = object.GetComponent(type);
  if (!component) outcome = {kScriptError, object.Path() + " has no " + type + " component"};
  return component;
}

AutomationRunner::Outcome AutomationRunner::Do(const script::Teleport& c) {
  Outcome outcome;
  GameObject* player = FindPlayer(outcome);
  if (!player) return outcome;
  TeleportPlayer(*player, c.position, c.yaw);
  return {};
}

AutomationRunner::Outcome AutomationRunner::Do(const script::Aim& c) {
  Outcome outcome;
  GameObject* target = FindObject(c.path, outcome);
  // The target is looked up before the player, so a wrong path is reported first when both are
  // missing.
  if (!target) return outcome;
  GameObject* player = FindPlayer(outcome);
  if (!player) return outcome;
  AimPlayer(*player, target->Position());
  return {};
}

// Resolves object, component and operation in turn, converts the argument text to the kind the
// operation declares, and only then makes the call.
AutomationRunner::Outcome AutomationRunner::Do(const script::Call& c) {
  Outcome outcome;
  GameObject* object = FindObject(c.path, outcome);
  if (!object) return outcome;
  Component* component = FindComponent(*object, c.type, outcome);
  if (!component) return outcome;
  const TypeInfo& type = *component->StaticTypeInfo();
  const OperationInfo* op = type.FindOperation(c.operation);
  if (!op)
    return {kScriptError,
            type.name + " has no operation " + c.operation + "; it has " + OperationNames(type)};
  const std::string text = Unquote(c.argument.value_or(""));
  Argument arg;
  bool ok = true;
  switch (op->arg) {
    case ArgKind::None:
      // An operation without a parameter rejects any argument, even an empty one.
      ok = !c.argument;
      break;
    // Only the exact words true and false are accepted, so 1 or True is a script error.
    case ArgKind::Bool:
      ok = text == "true" || text == "false";
      arg = text == "true";
      break;
    case ArgKind::Int: {
      int i = 0;
      ok = ParseNumber(text, i);
      arg = i;
      break;
    }
    case ArgKind::Float: {
      float f = 0;
      ok = ParseFinite(text, f);
      arg = f;
      break;
    }
    // Text is taken as it is, and a missing argument passes as an empty string.
    case ArgKind::String:
      arg = text;
      break;
    case ArgKind::Object: {
      // The argument is itself an object path, and a failed lookup returns its own message instead
      // of the general one below.
      GameObject* target = FindObject(text, outcome);
      if (!target) return outcome;
      arg = Ref<GameObject>(target);
      break;
    }
  }
  if (!ok) {
    // The part that quotes the text is left out when no argument was given.
    return {kScriptError, c.type + "." + c.operation + " takes " + ArgKindName(op->arg) +
                              (c.argument ? ", not '" + text + "'" : "")};
  }
  if (!world_.CallOperation(*component, c.operation, arg))
    return {kScriptError, "the call " + c.type + "." + c.operation + " could not be made"};
  return {};
}

// Returns kFailed only when the comparison was made and did not hold; a wrong path, type or member
// is a script error. WaitUntil relies on this to tell a condition worth waiting for from one that
// can never be evaluated.
AutomationRunner::Outcome AutomationRunner::Check(const script::Expectation& e) {
  Outcome outcome;
  GameObject* object = FindObject(e.path, outcome);
  if (!object) return outcome;
  Value actual;
  if (e.type == kObjectType) {
    if (!ObjectProperty(*object, e.member, actual))
      return {kScriptError,
              "GameObject has no property " + e.member + "; it has " + kObjectProperties};
  } else {
    Component* component = FindComponent(*object, e.type, outcome);
    if (!component) return outcome;
    const TypeInfo& type = *component->StaticTypeInfo();
    const FieldInfo* field = type.FindField(e.member);
    // The write function turns the field into a Value, so a field without one cannot be read and
    // is reported as absent.
    if (!field || !field->write)
      return {kScriptError,
              type.name + " has no field " + e.member + "; it has " + FieldNames(type)};
    actual = field->write(*component);
  }
  bool holds = false;
  std::string error;
  if (!CompareValues(actual, e.compare, ParseExpectedValue(e.value), holds, error))
    return {kScriptError, error};
  if (!holds) return {kFailed, "found " + DescribeValue(actual)};
  return {};
}

AutomationRunner::Outcome AutomationRunner::Do(const script::ExpectLog& c) {
  const Log& log = world_.log;
  const auto& history = log.History();
  // Message number n is history[n - first]; the log keeps only the latest ones.
  const uint64_t first = log.Written() - history.size();
  // The larger of the two keeps the unsigned subtraction from wrapping when the mark is older than
  // the kept history. With 1000 messages written and 200 kept, first is 800: a mark of 950 starts
  // at index 150, and a mark of 500 starts at 0.
  const size_t from = static_cast<size_t>(std::max(logMark_, first) - first);
  for (size_t i = from; i < history.size(); ++i) {
    // The raw message is tried first and then the one without colour tags, since a tag in the
    // middle of a phrase would break the match.
    const std::string& m = history[i].message;
    if (m.find(c.text) != std::string::npos ||
        StripColorTags(m).find(c.text) != std::string::npos) {
      // The mark moves past everything logged so far, not just past the match, so the next
      // expect-log sees only newer messages. A failed search leaves the mark alone.
      logMark_ = log.Written();
      return {};
    }
  }
  std::string found = "the log has not shown it";
  if (history.size() > from) {
    found += "; latest: ";
    // Quotes at most three messages, and none from before the mark: with five new ones the last
    // three are shown.
    const size_t last = history.size() - std::min<size_t>(3, history.size() - from);
    for (size_t i = last; i < history.size(); ++i)
      found += (i > last ? " | " : "") + std::string("\"") + history[i].message + "\"";
  } else {
    found += "; nothing was logged since the last expect-log";
  }
  return {kFailed, found};
}

int AutomationRunner::LimitFrames(float seconds) const {
  return static_cast<int>(std::lround(seconds * options_.fps));
}

// The %g format drops trailing zeros, so 2.0 reads "2 s" and 0.5 reads "0.5 s".
std::string AutomationRunner::NotWithin(float seconds) {
  char limit[32];
  std::snprintf(limit, sizeof limit, "%g", static_cast<double>(seconds));
  return std::string("not within ") + limit + " s";
}

AutomationRunner::Outcome AutomationRunner::Do(const script::WaitUntil& c) {
  const int limit = LimitFrames(c.seconds);
  // The condition is checked before each frame and once more after the last, so one that already
  // holds costs no game time. A limit of 0.5 s at 60 frames per second allows 30 frames and 31
  // checks.
  for (int frame = 0;; ++frame) {
    Outcome outcome = Check(c.expectation);
    // Both success and a script error end the wait at once; only an unmet condition is worth
    // another frame.
    if (outcome.code != kFailed) return outcome;
    if (frame >= limit) return {kFailed, NotWithin(c.seconds) + ": " + outcome.message};
    if (Outcome ran = RunFrames(1); ran.code != kPassed) return ran;
  }
}

// Each wait uses up one raise of the reaction, including one raised before the wait began. If it
// has been raised twice, two waits pass at once and a third needs a new raise.
AutomationRunner::Outcome AutomationRunner::Do(const script::WaitReaction& c) {
  const int limit = LimitFrames(c.seconds);
  for (int frame = 0;; ++frame) {
    const ReactionController* reactions = ReactionController::instance.Get();
    if (reactions != reactionsSeenOn_) {
      reactionsSeen_.clear();  // a new scene counts afresh
      reactionsSeenOn_ = reactions;
    }
    // Looked up again on each pass, because clearing the counts above would leave an older
    // reference dangling. A reaction not seen before starts at 0.
    int& seen = reactionsSeen_[c.reaction];
    if (reactions && reactions->RaisedCount(c.reaction) > seen) {
      ++seen;
      return {};
    }
    if (frame >= limit) {
      // A missing controller is reported only at the limit, which gives a scene that is still
      // loading time to provide one.
      if (!reactions) return {kScriptError, "the scene has no ReactionController"};
      return {kFailed, NotWithin(c.seconds) + ": raised " +
                           std::to_string(reactions->RaisedCount(c.reaction)) + " times, " +
                           std::to_string(seen) + " of them waited for before"};
    }
    if (Outcome ran = RunFrames(1); ran.code != kPassed) return ran;
  }
}

// Clicks through a dialog with button 0 until it stops playing, choosing the button state anew
// before each frame.
AutomationRunner::Outcome AutomationRunner::Do(const script::PressThroughDialog& c) {
  const int limit = LimitFrames(c.seconds);
  bool pressed = false;
  for (int frame = 0; frame < limit; ++frame) {
    const DialogController* dialogs = DialogController::instance.Get();
    if (!dialogs) return {kScriptError, "the scene has no DialogController"};
    if (!dialogs->IsPlaying()) {
      world_.input.SetButtonState(0, false);
      return {};
    }
    // A line is pressed on once it has typed out; the button is let go in between.
    const bool press =
        !pressed && dialogs->DialogActive() && !dialogs->IsTyping() && !dialogs->blockSkipDialog;
    world_.input.SetButtonState(0, press);
    pressed = press;
    if (Outcome ran = RunFrames(1); ran.code != kPassed) return ran;
  }
  // Button 0 is let go before the failure is reported, as it is when the dialog ends.
  world_.input.SetButtonState(0, false);
  return {kFailed, NotWithin(c.seconds) + ": the dialog is still playing"};
}

AutomationRunner::Outcome AutomationRunner::Do(const script::ExpectReaction& c) {
  const ReactionController* reactions = ReactionController::instance.Get();
  if (!reactions) return {kScriptError, "the scene has no ReactionController"};
  // Compares the controller's total, whatever earlier waits have used up. Both sides are made
  // 64-bit integers so that CompareValues gets values of the same type.
  const Value count = static_cast<int64_t>(reactions->RaisedCount(c.reaction));
  bool holds = false;
  std::string error;
  if (!CompareValues(count, c.compare, Value(static_cast<int64_t>(c.count)), holds, error))
    return {kScriptError, error};
  if (!holds) return {kFailed, "raised " + DescribeValue(count) + " times"};
  return {};
}

AutomationRunner::Outcome AutomationRunner::Do(const script::Screenshot& c) {
  RenderService* render = RenderService::Of(world_);
  // Without a window a screenshot is skipped and counts as success, so the same script also runs
  // headless. Only the first skip is logged.
  if (!options_.window || !render || render->Headless()) {
    if (!warnedScreenshot_)
      world_.log.Warning("screenshot " + c.file +
                         " skipped, as are any later ones: no window (run with --window)");
    warnedScreenshot_ = true;
    return {};
  }
  if (!render->SaveScreenshot(c.file)) return {kFailed, "the screenshot could not be written"};
  return {};
}

}  // namespace diner
