// An animator on a character's object: named parameters drive transitions between named
// states, each playing a key-framed clip on the object's child transforms, with cross-fades.
// Evaluated in the animation phase of the frame; afterwards the components on its object get
// OnAnimatorLookAt(Animator&) and may set a look-at point and weight for the head bone.
//
// Timing: Play and CrossFade take effect at once (CurrentStateName tells the new state);
// the first animation phase after them shows the state's first pose and later phases advance
// it by the scaled frame time × speed. A cross-fade of D seconds is complete at the first
// phase in which D seconds have passed since the one that started it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animator_types.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace diner {

class AnimationSystem;

class Animator : public Component {
  DINER_COMPONENT(Animator)

 public:
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  std::string defaultState;   // entered on enable; "" is the first state
  float speed = 1;            // multiplies every state's playback
  std::string headBone;       // child path of the bone that look-at turns, "" for none
  float lookAtMaxAngle = 70;  // degrees the head turns at most from its animated pose

  //---- Parameters --------------------------------------------------------------------------------
  // Unknown names (or a parameter of another type) log one warning each and change nothing.
  void SetBool(std::string_view name, bool value);
  void SetFloat(std::string_view name, float value);
  void SetInteger(std::string_view name, int value);
  // Sets a trigger until a transition consumes it (or ResetTrigger).
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool GetBool(std::string_view name) const;  // false for unknown names
  float GetFloat(std::string_view name) const;
  int GetInteger(std::string_view name) const;
  bool HasParameter(std::string_view name) const;

  //---- States ------------------------------------------------------------------------------------
  // Jumps to `state` at its start, ending any cross-fade. Unknown states log a warning.
  void Play(std::string_view state);
  // Blends from what plays now into `state` (from its start) over
  // normalizedTransitionDuration × the current state's length. 0 or less jumps at once.
  // Called during a cross-fade, it blends from the pose showing now, held still, and the
  // state that was being entered counts as the current one.
  void CrossFade(std::string_view state, float normalizedTransitionDuration);
  // The state playing; during a cross-fade, the one being left.
  const std::string& CurrentStateName() const;
  // During a cross-fade, the state being entered; "" otherwise.
  const std::string& NextStateName() const;
  bool IsInTransition() const { return next_ >= 0; }
  // 0..1 through the cross-fade; 0 when none runs.
  float TransitionProgress() const;
  // Seconds of the current state (clip length / state speed); 0 without a state.
  float CurrentStateLength() const;
  // Time in the current state over its length; goes past 1 as a state loops or holds.
  float NormalizedTime() const;

  //---- Head look-at (from OnAnimatorLookAt, every frame) -----------------------------------------
  void SetLookAtPosition(Vector3 worldPosition) { lookAtPosition_ = worldPosition; }
  // 0 leaves the head as animated, 1 turns it fully (within lookAtMaxAngle). Reset to 0
  // before each frame's callbacks, so a component sets it every frame it wants it.
  void SetLookAtWeight(float weight) { lookAtWeight_ = Clamp01(weight); }
  Vector3 LookAtPosition() const { return lookAtPosition_; }
  float LookAtWeight() const { return lookAtWeight_; }

  //---- Driven by AnimationSystem -----------------------------------------------------------------
  // Advances by dt scaled seconds, fires transitions and poses the bones. Cost: the tracks
  // of the one or two states playing.
  void Evaluate(float dt);
  // Runs OnAnimatorLookAt on this object's components, then turns the head.
  void RunLookAt();

  void OnEnable() override;
  void OnDisable() override;
  ~Animator() override;

 private:
  struct ParameterValue {
    AnimatorParameterType type;
    float value = 0;  // bools and triggers as 0 or 1, ints whole
  };
  struct Binding {
    std::string path;
    Ref<GameObject> bone;
    Vector3 restPosition;
    Quaternion restRotation;
    Vector3 restScale = Vector3::One();
    bool bound = false;  // looked up (found or not)
  };
  struct Playhead {
    int state = -1;
    float time = 0;  // scaled seconds into the state
  };
  // A pose of one bone as sampled from one state; flags say which channels it sets.
  struct BonePose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::One();
    bool hasPosition = false, hasRotation = false, hasScale = false;
  };

  int FindState(std::string_view name) const;
  ParameterValue* FindParameter(std::string_view name, AnimatorParameterType type,
                                const char* call);
  const ParameterValue* FindParameter(std::string_view name) const;
  void EnsureParameters() const;
  void EnterDefaultState();
  float ClipLength(int state) const;
  float StateLength(int state) const;
  bool ConditionsHold(const AnimatorTransition& t) const;
  bool ExitTimeReached(const AnimatorTransition& t) const;
  void ConsumeTriggers(const AnimatorTransition& t);
  void CheckTransitions();
  void StartTransition(int to, float durationSeconds);
  int BindingIndex(const std::string& path);
  void Sample(const Playhead& head, std::vector<BonePose>& out);
  void ApplyPose();
  void FreezePose();
  void RestoreHead();
  void Warn(const std::string& message) const;

  AnimationSystem* system_ = nullptr;
  mutable std::vector<std::string> parameterNames_;
  mutable std::vector<ParameterValue> values_;  // parallel to parameterNames_
  Playhead current_;
  Playhead nextHead_;
  int next_ = -1;           // state being faded into, -1 when none
  float fadeDuration_ = 0;  // seconds
  float fadeElapsed_ = 0;
  bool freshCurrent_ = false;  // started since the last phase: do not advance yet
  bool freshNext_ = false;
  bool requestedWhileDisabled_ = false;
  mutable size_t parametersSeen_ = ~size_t{0};  // parameters.size() when values_ was built
  std::vector<Binding> bindings_;
  // Per state: the clip its tracks were bound for, and each track's binding.
  struct StateBinding {
    const AnimationClip* clip = nullptr;
    std::vector<int> tracks;
  };
  std::vector<StateBinding> stateBindings_;
  std::vector<BonePose> poseA_, poseB_;
  std::vector<BonePose> frozen_;  // the pose a fade over a fade starts from
  bool fromFrozen_ = false;
  Vector3 lookAtPosition_;
  float lookAtWeight_ = 0;
  int headBinding_ = -1;
  Quaternion headAnimated_;  // the head's local rotation before look-at turned it
  bool headTurned_ = false;
  mutable std::vector<std::string> warned_;
};

}  // namespace diner
