/*
 * Runs a state machine over named clips and writes the resulting pose to the bones below the
 * owner. Evaluate undoes the last head turn, advances the playheads, finishes a fade or looks for
 * a transition, then samples one or two states and applies them; RunLookAt must follow, since it
 * turns the head on top of that pose. Play and CrossFade move playheads and set flags, and the
 * bones follow at the next Evaluate. Poses, track maps and the head all refer to bones by index
 * into bindings_, which grows at the end, so indices stay valid.
 */
#include "platform/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/animation_system.h"
#include "platform/anim/detail/animator_codecs.h"
#include "platform/core/type_builder.h"
#include "platform/core/world.h"

namespace diner {

DINER_REGISTER(Animator) {
  type.Base<Component>()
      .Field("parameters", &Animator::parameters)
      .Field("states", &Animator::states)
      .Field("transitions", &Animator::transitions)
      .Field("defaultState", &Animator::defaultState)
      .Field("speed", &Animator::speed)
      .Field("headBone", &Animator::headBone)
      .Field("lookAtMaxAngle", &Animator::lookAtMaxAngle)
      .State("currentState", &Animator::CurrentStateName)
      .State("nextState", &Animator::NextStateName)
      .State("normalizedTime", &Animator::NormalizedTime)
      .State("lookAtWeight", &Animator::LookAtWeight)
      .Operation("Play", &Animator::Play)
      .Operation("SetTrigger", &Animator::SetTrigger)
      .Operation("ResetTrigger", &Animator::ResetTrigger);
}

namespace {
// The name getters return references, so the "no state" answer needs a string that outlives the
// call.
const std::string kNone;
constexpr float kEmptyStateLength = 1.0f;  // a state without a clip still has a length
}  // namespace

// OnDisable clears system_, so this unregisters just when the animator is destroyed while still
// registered.
Animator::~Animator() {
  if (system_) system_->Unregister(*this);
}

void Animator::OnEnable() {
  EnsureParameters();
  // A Play or CrossFade made while disabled takes the place of the default state for this one
  // enable. Otherwise enabling starts over from the default state.
  if (!requestedWhileDisabled_) EnterDefaultState();
  requestedWhileDisabled_ = false;
  system_ = GetWorld().GetService<AnimationSystem>();
  if (system_) system_->Register(*this);
}

void Animator::OnDisable() {
  if (system_) system_->Unregister(*this);
  system_ = nullptr;
}

//---- Parameters ----------------------------------------------------------------------------------

void Animator::EnsureParameters() const {
  // Authored lists are read before the animator wakes; code may still add to them later.
  if (parametersSeen_ == parameters.size()) return;
  // The count starts at the largest size_t, so the first call builds the table even for an empty
  // list. After that a changed count is what triggers a rebuild.
  parametersSeen_ = parameters.size();
  std::vector<std::string> names;
  std::vector<ParameterValue> values;
  for (const AnimatorParameter& p : parameters) {
    // The first entry with a given name wins.
    if (std::find(names.begin(), names.end(), p.name) != names.end()) continue;
    float v = p.defaultValue;
    // Brings defaults into the stored form: a Bool default of 5 becomes 1, an Int default of 2.6
    // becomes 3.
    if (p.type == AnimatorParameterType::Bool || p.type == AnimatorParameterType::Trigger)
      v = v != 0 ? 1.0f : 0.0f;
    else if (p.type == AnimatorParameterType::Int)
      v = std::round(v);
    // A live value of the same name and type outlasts the rebuild, so adding a parameter does not
    // reset the ones already set.
    for (size_t i = 0; i < parameterNames_.size(); ++i)
      if (parameterNames_[i] == p.name && values_[i].type == p.type) v = values_[i].value;
    names.push_back(p.name);
    values.push_back({p.type, v});
  }
  parameterNames_ = std::move(names);
  values_ = std::move(values);
}

const Animator::ParameterValue* Animator::FindParameter(std::string_view name) const {
  EnsureParameters();
  for (size_t i = 0; i < parameterNames_.size(); ++i)
    if (parameterNames_[i] == name) return &values_[i];
  return nullptr;
}

// Typed lookup for the setters, built on the const overload. The pointer goes into values_ and is
// good until the table is next rebuilt, so use it at once.
Animator::ParameterValue* Animator::FindParameter(std::string_view name, AnimatorParameterType type,
                                                  const char* call) {
  EnsureParameters();
  auto* p = const_cast<ParameterValue*>(std::as_const(*this).FindParameter(name));
  if (!p || p->type != type) {
    Warn(std::string(call) + ": no parameter \"" + std::string(name) + "\" of that type");
    return nullptr;
  }
  return p;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (auto* p = FindParameter(name, AnimatorParameterType::Bool, "SetBool"))
    p->value = value ? 1.0f : 0.0f;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (auto* p = FindParameter(name, AnimatorParameterType::Float, "SetFloat")) p->value = value;
}

void Animator::SetInteger(std::string_view name, int value) {
  // Ints share the float storage, which is exact for whole numbers up to 16777216 in size.
  if (auto* p = FindParameter(name, AnimatorParameterType::Int, "SetInteger"))
    p->value = static_cast<float>(value);
}

void Animator::SetTrigger(std::string_view name) {
  if (auto* p = FindParameter(name, AnimatorParameterType::Trigger, "SetTrigger")) p->value = 1;
}

void Animator::ResetTrigger(std::string_view name) {
  if (auto* p = FindParameter(name, AnimatorParameterType::Trigger, "ResetTrigger")) p->value = 0;
}

// The getters do not check the type: GetBool on a trigger tells whether it is pending, and
// GetInteger on a Float of 2.7 gives 2.
bool Animator::GetBool(std::string_view name) const {
  const ParameterValue* p = FindParameter(name);
  return p && p->value != 0;
}

float Animator::GetFloat(std::string_view name) const {
  const ParameterValue* p = FindParameter(name);
  return p ? p->value : 0.0f;
}

int Animator::GetInteger(std::string_view name) const {
  const ParameterValue* p = FindParameter(name);
  return p ? static_cast<int>(p->value) : 0;
}

bool Animator::HasParameter(std::string_view name) const {
  return FindParameter(name) != nullptr;
}

//---- States --------------------------------------------------------------------------------------

int Animator::FindState(std::string_view name) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

// Length in playhead time, before state speed. A valid state without a clip counts as 1 second, so
// 0 means there is no such state.
float Animator::ClipLength(int state) const {
  if (state < 0 || state >= static_cast<int>(states.size())) return 0.0f;
  const AnimationClip* clip = states[state].clip.Get();
  return clip && clip->length > 0 ? clip->length : kEmptyStateLength;
}

float Animator::StateLength(int state) const {
  if (state < 0 || state >= static_cast<int>(states.size())) return 0.0f;
  // A 2 second clip at state speed 2 lasts 1 second. The floor keeps a speed of 0 or less from
  // dividing by zero or giving a negative length.
  return ClipLength(state) / std::max(states[state].speed, 0.0001f);
}

void Animator::EnterDefaultState() {
  int state = defaultState.empty() ? 0 : FindState(defaultState);
  if (state < 0) {
    Warn("no default state \"" + defaultState + "\"");
    state = 0;
  }
  // With no states at all the index is -1, which Evaluate takes as nothing to play.
  current_ = {state < static_cast<int>(states.size()) ? state : -1, 0};
  next_ = -1;
  fromFrozen_ = false;
  freshCurrent_ = true;
}

void Animator::Play(std::string_view state) {
  const int index = FindState(state);
  if (index < 0) {
    Warn("Play: no state \"" + std::string(state) + "\"");
    return;
  }
  current_ = {index, 0};
  next_ = -1;
  fromFrozen_ = false;
  freshCurrent_ = true;
  // Without this flag the next OnEnable would replace the requested state with the default one.
  if (!IsActiveAndEnabled()) requestedWhileDisabled_ = true;
}

void Animator::CrossFade(std::string_view state, float normalizedTransitionDuration) {
  const int index = FindState(state);
  if (index < 0) {
    Warn("CrossFade: no state \"" + std::string(state) + "\"");
    return;
  }
  // A fade over a fade starts from the pose showing now, held still.
  if (next_ >= 0) {
    // The state being entered becomes the current one, so the duration below is a fraction of its
    // length. The frozen pose stands in for it as the blend source until the new fade ends.
    FreezePose();
    current_ = nextHead_;
    next_ = -1;
  }
  // 0.25 from a 2 second state gives a fade of 0.5 seconds.
  const float seconds = normalizedTransitionDuration * CurrentStateLength();
  // The negated test also sends a NaN duration to the immediate jump. Play then clears the frozen
  // pose.
  if (current_.state < 0 || !(seconds > 0)) {
    Play(state);
    return;
  }
  StartTransition(index, seconds);
  // Holds the new playhead and the fade clock for one phase, so the fade is first shown at weight
  // 0. Transitions started inside Evaluate need no flag, because the advance has already run by
  // then.
  freshNext_ = true;
  if (!IsActiveAndEnabled()) requestedWhileDisabled_ = true;
}

const std::string& Animator::CurrentStateName() const {
  return current_.state >= 0 && current_.state < static_cast<int>(states.size())
             ? states[current_.state].name
             : kNone;
}

const std::string& Animator::NextStateName() const {
  return next_ >= 0 && next_ < static_cast<int>(states.size()) ? states[next_].name : kNone;
}

float Animator::TransitionProgress() const {
  return next_ >= 0 && fadeDuration_ > 0 ? Clamp01(fadeElapsed_ / fadeDuration_) : 0.0f;
}

float Animator::CurrentStateLength() const {
  return StateLength(current_.state);
}

float Animator::NormalizedTime() const {
  // Playhead time already includes the state speed, so it is divided by the clip length and not by
  // StateLength. A 2 second clip at state speed 2 reaches 1 after one second.
  const float length = ClipLength(current_.state);
  return length > 0 ? current_.time / length : 0.0f;
}

//---- Transitions ---------------------------------------------------------------------------------

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  // The conditions must hold together; an empty list holds.
  for (const AnimatorCondition& c : t.conditions) {
    const ParameterValue* p = FindParameter(c.parameter);
    if (!p) {
      Warn("transition to \"" + t.to + "\": no parameter \"" + c.parameter + "\"");
      return false;
    }
    const float v = p->value;
    bool holds = false;
    // A mode not listed here leaves `holds` false, so the transition cannot fire. "==" and "!="
    // compare floats exactly, which suits the whole values of Int parameters.
    if (c.mode == "true")
      holds = v != 0;
    else if (c.mode == "false")
      holds = v == 0;
    else if (c.mode == ">")
      holds = v > c.threshold;
    else if (c.mode == "<")
      holds = v < c.threshold;
    else if (c.mode == "==")
      holds = v == c.threshold;
    else if (c.mode == "!=")
      holds = v != c.threshold;
    if (!holds) return false;
  }
  return true;
}

bool Animator::ExitTimeReached(const AnimatorTransition& t) const {
  const float n = NormalizedTime();
  const AnimationClip* clip = states[current_.state].clip.Get();
  const bool looping = clip && clip->loop;
  // With exitTime 0.75, n = 0.5 waits and n = 0.8 passes. n = 1.1 passes too, through the second
  // test, although its fraction is 0.1. An exitTime of 2 falls to the last line and waits for two
  // full loops.
  if (looping && t.exitTime < 1) return n - std::floor(n) >= t.exitTime || n >= 1;
  return n >= t.exitTime;
}

// Runs once a transition is sure to fire, so a trigger tested by one that failed stays set. Bools
// and numbers named in the conditions keep their values.
void Animator::ConsumeTriggers(const AnimatorTransition& t) {
  for (const AnimatorCondition& c : t.conditions)
    for (size_t i = 0; i < parameterNames_.size(); ++i)
      if (parameterNames_[i] == c.parameter && values_[i].type == AnimatorParameterType::Trigger)
        values_[i].value = 0;
}

void Animator::CheckTransitions() {
  // List order is priority: the first transition that passes the checks fires and ends the search.
  for (const AnimatorTransition& t : transitions) {
    const bool anyState = t.from.empty() || t.from == "*";
    if (!anyState && t.from != CurrentStateName()) continue;
    // With neither conditions nor an exit time it would fire at once on entering the state, so it
    // is ignored.
    if (t.conditions.empty() && !t.hasExitTime) continue;
    const int to = FindState(t.to);
    if (to < 0) {
      Warn("transition to unknown state \"" + t.to + "\"");
      continue;
    }
    // Otherwise an any-state transition would restart its own target for as long as its conditions
    // held. A transition that names its source state may still re-enter it.
    if (anyState && to == current_.state) continue;
    if (t.hasExitTime && !ExitTimeReached(t)) continue;
    if (!ConditionsHold(t)) continue;
    ConsumeTriggers(t);
    const float seconds = t.duration * CurrentStateLength();
    if (seconds > 0)
      StartTransition(to, seconds);
    else
      current_ = {to, 0};
    return;
  }
}

// Leaves current_ alone: the old state goes on playing under the fade until Evaluate hands over.
void Animator::StartTransition(int to, float durationSeconds) {
  next_ = to;
  nextHead_ = {to, 0};
  fadeDuration_ = durationSeconds;
  fadeElapsed_ = 0;
}

//---- Evaluation ----------------------------------------------------------------------------------

void Animator::Evaluate(float dt) {
  // Must come before sampling and binding. A head the clips do not rotate would otherwise keep the
  // last turn and add the next one to it, and a rest pose could be taken from a turned head.
  RestoreHead();
  if (current_.state < 0 || current_.state >= static_cast<int>(states.size())) return;
  const float step = dt * speed;
  if (!freshCurrent_) current_.time += step * states[current_.state].speed;
  if (next_ >= 0 && !freshNext_) {
    nextHead_.time += step * states[next_].speed;
    fadeElapsed_ += step;
  }
  freshCurrent_ = freshNext_ = false;
  // The entered state keeps its playhead, so it carries on from where the fade brought it and does
  // not restart.
  if (next_ >= 0 && fadeElapsed_ >= fadeDuration_) {
    current_ = nextHead_;
    next_ = -1;
    fromFrozen_ = false;
  }
  // Transitions wait while a fade runs, but the phase that finishes one may already start the
  // next.
  if (next_ < 0) CheckTransitions();

  if (fromFrozen_)
    poseA_ = frozen_;
  else
    Sample(current_, poseA_);
  if (next_ >= 0) Sample(nextHead_, poseB_);
  ApplyPose();
}

void Animator::FreezePose() {
  // Only the channels the last pose set, as they show now (the head as animated).
  const size_t n = std::min({bindings_.size(), poseA_.size(), poseB_.size()});
  // Entries past `n` stay without channel flags, so the blend leaves those channels to the other
  // side.
  frozen_.assign(bindings_.size(), BonePose{});
  for (size_t i = 0; i < n; ++i) {
    const GameObject* bone = bindings_[i].bone.Get();
    if (!bone) continue;
    BonePose& f = frozen_[i];
    f.hasPosition = poseA_[i].hasPosition || poseB_[i].hasPosition;
    f.hasRotation = poseA_[i].hasRotation || poseB_[i].hasRotation;
    f.hasScale = poseA_[i].hasScale || poseB_[i].hasScale;
    f.position = bone->LocalPosition();
    // The look-at turn is applied again after the pose, so freezing the turned head would count it
    // twice.
    f.rotation =
        headTurned_ && static_cast<int>(i) == headBinding_ ? headAnimated_ : bone->LocalRotation();
    f.scale = bone->LocalScale();
  }
  fromFrozen_ = true;
}

// Finds or adds the binding for a path. The rest pose is what the bone shows when it is first
// bound, and it serves as the blend partner for channels that one side lacks. A missing bone gets
// an entry too, so the search is not repeated and its tracks still map to a valid index.
int Animator::BindingIndex(const std::string& path) {
  for (size_t i = 0; i < bindings_.size(); ++i)
    if (bindings_[i].path == path) return static_cast<int>(i);
  Binding b;
  b.path = path;
  GameObject* bone = path.empty() ? &Owner() : Owner().Find(path);
  if (bone) {
    b.bone = bone;
    b.restPosition = bone->LocalPosition();
    b.restRotation = bone->LocalRotation();
    b.restScale = bone->LocalScale();
  } else {
    Warn("no bone \"" + path + "\"");
  }
  bindings_.push_back(std::move(b));
  return static_cast<int>(bindings_.size()) - 1;
}

void Animator::Sample(const Playhead& head, std::vector<BonePose>& out) {
  out.assign(bindings_.size(), BonePose{});
  const AnimatorState& state = states[head.state];
  const AnimationClip* clip = state.clip.Get();
  if (!clip) return;
  // A looping 1 second clip at time 2.5 is sampled at 0.5. The playhead itself is not wrapped, so
  // NormalizedTime goes on counting loops.
  const float t = clip->loop ? Repeat(head.time, clip->length) : std::min(head.time, clip->length);
  if (stateBindings_.size() < states.size()) stateBindings_.resize(states.size());
  StateBinding& binding = stateBindings_[head.state];
  // Paths are matched to bones again when the state's clip or its track count changes; otherwise
  // the stored indices are reused.
  if (binding.clip != clip || binding.tracks.size() != clip->tracks.size()) {
    binding.clip = clip;
    binding.tracks.clear();
    for (const BoneTrack& track : clip->tracks)
      binding.tracks.push_back(BindingIndex(track.path));
    // Binding may have added bones after `out` was sized, and the indices below would run past its
    // end.
    out.resize(bindings_.size());
  }
  const std::vector<int>& map = binding.tracks;
  for (size_t i = 0; i < clip->tracks.size(); ++i) {
    const BoneTrack& track = clip->tracks[i];
    const Binding& b = bindings_[map[i]];
    // Two tracks with the same path share this pose: the later one wins in the channels it has.
    BonePose& pose = out[map[i]];
    if (!track.position.empty()) {
      pose.position = SampleVector(track.position, t, b.restPosition);
      pose.hasPosition = true;
    }
    if (!track.rotation.empty()) {
      pose.rotation = SampleRotation(track.rotation, t, b.restRotation);
      pose.hasRotation = true;
    }
    if (!track.scale.empty()) {
      pose.scale = SampleVector(track.scale, t, b.restScale);
      pose.hasScale = true;
    }
  }
}

void Animator::ApplyPose() {
  const bool blending = next_ >= 0;
  // 0.1 seconds into a 0.4 second fade gives 0.25: three parts of the old pose to one of the new.
  const float w = TransitionProgress();
  // Sampling the second state can add bindings after the first pose was sized. The added entries
  // carry no flags and so set nothing.
  poseB_.resize(bindings_.size());
  poseA_.resize(bindings_.size());
  for (size_t i = 0; i < bindings_.size(); ++i) {
    GameObject* bone = bindings_[i].bone.Get();
    if (!bone) continue;
    const Binding& b = bindings_[i];
    const BonePose& a = poseA_[i];
    const BonePose& c = poseB_[i];
    if (!blending) {
      // Channels without a flag are left as they stand, and a value that already matches is not
      // written again.
      if (a.hasPosition && bone->LocalPosition() != a.position) bone->SetLocalPosition(a.position);
      if (a.hasRotation && bone->LocalRotation() != a.rotation) bone->SetLocalRotation(a.rotation);
      if (a.hasScale && bone->LocalScale() != a.scale) bone->SetLocalScale(a.scale);
      continue;
    }
    // A channel only one side animates blends with the bone's rest pose on the other.
    if (a.hasPosition || c.hasPosition)
      bone->SetLocalPosition(LerpUnclamped(a.hasPosition ? a.position : b.restPosition,
                                           c.hasPosition ? c.position : b.restPosition, w));
    if (a.hasRotation || c.hasRotation)
      bone->SetLocalRotation(Slerp(a.hasRotation ? a.rotation : b.restRotation,
                                   c.hasRotation ? c.rotation : b.restRotation, w));
    if (a.hasScale || c.hasScale)
      bone->SetLocalScale(
          LerpUnclamped(a.hasScale ? a.scale : b.restScale, c.hasScale ? c.scale : b.restScale, w));
  }
}

//---- Look-at -------------------------------------------------------------------------------------

void Animator::RunLookAt() {
  lookAtWeight_ = 0;
  const auto& components = Owner().Components();
  for (size_t i = 0; i < components.size(); ++i)
    if (components[i]->IsActiveAndEnabled()) components[i]->OnAnimatorLookAt(*this);
  if (lookAtWeight_ <= 0 || headBone.empty()) return;
  // Looked up at the first use and then kept by index.
  if (headBinding_ < 0) headBinding_ = BindingIndex(headBone);
  GameObject* head = bindings_[headBinding_].bone.Get();
  if (!head) return;
  const Quaternion animated = head->Rotation();
  const Vector3 forward = animated * Vector3::Forward();
  const Vector3 toTarget = (lookAtPosition_ - head->Position()).Normalized();
  // A target at the head itself gives no direction to turn in.
  if (toTarget == Vector3()) return;
  const float angle = Angle(forward, toTarget);
  if (angle < 0.01f) return;
  // Scales the whole turn down to the limit: 140 degrees with a limit of 70 gives 0.5, and a
  // weight of 0.5 then leaves 35 degrees. A negative limit counts as 0, which means no turn.
  const float reach = angle > lookAtMaxAngle ? std::max(lookAtMaxAngle, 0.0f) / angle : 1.0f;
  const Quaternion turn = Slerp(
      Quaternion::Identity(), Quaternion::FromToRotation(forward, toTarget), reach * lookAtWeight_);
  // Saved before the turn is written, because RestoreHead must bring back the animated rotation.
  headAnimated_ = head->LocalRotation();
  headTurned_ = true;
  // `turn` was built from world directions, so it goes on the left of the world rotation.
  head->SetRotation((turn * animated).Normalized());
}

void Animator::RestoreHead() {
  // headTurned_ is set after the head was bound, so headBinding_ is a valid index below this line.
  if (!headTurned_) return;
  headTurned_ = false;
  if (GameObject* head = bindings_[headBinding_].bone.Get()) head->SetLocalRotation(headAnimated_);
}

void Animator::Warn(const std::string& message) const {
  // A broken transition is tested phase after phase, so a message already given by this animator
  // is not logged again.
  if (std::find(warned_.begin(), warned_.end(), message) != warned_.end()) return;
  warned_.push_back(message);
  GetWorld().log.Warning("Animator on " + Owner().Path() + ": " + message, this);
}

}  // namespace diner
