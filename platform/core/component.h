// Components: the behaviour attached to scene objects. The world calls the hooks below in
// the frame order that platform/core/world.h lists; override the ones you need.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/type_registry.h"

namespace diner {

class Collider;
struct Collision;
class Animator;
class World;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;
  static void Register(TypeBuilder<Component>& type);

  GameObject& Owner() const { return *owner_; }
  World& GetWorld() const { return owner_->GetWorld(); }
  // The registered type; null for a type that was never registered.
  virtual const TypeInfo* StaticTypeInfo() const { return TypeRegistry::Get().Of<Component>(); }
  std::string TypeName() const;

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and its object active in the hierarchy.
  bool IsActiveAndEnabled() const { return enabled_ && owner_ && owner_->ActiveInHierarchy(); }

  //---- Change counter ----------------------------------------------------------------------------
  // Bumped by every write of an authored field through a setter or the registry (scene load,
  // Instantiate, the console, automation) and by a change of the object's layer, so a service
  // mirroring the fields compares this one number instead of each field.
  uint64_t FieldsVersion() const { return fieldsVersion_; }
  void MarkFieldsChanged() { ++fieldsVersion_; }

  //---- Life cycle hooks --------------------------------------------------------------------------
  virtual void Awake() {}      // once, when the component first exists on an active object
  virtual void OnEnable() {}   // becoming active and enabled
  virtual void OnDisable() {}  // ceasing to be active and enabled (also before destruction)
  virtual void Start() {}      // once, before the first Update or FixedUpdate
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDestroy() {}  // at the end of the frame of Destroy, if Awake ran

  //---- Contact hooks (called after each physics step) --------------------------------------------
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  // After the animation phase, for components on an animator's object (head look-at).
  virtual void OnAnimatorLookAt(Animator& /*animator*/) {}

  //---- Routines ----------------------------------------------------------------------------------
  // Runs the routine at once up to its first wait. Returns an empty handle, and does not run
  // it, when this component's object is inactive.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);
  void StopAllRoutines();

  //---- Scheduled calls ---------------------------------------------------------------------------
  // Runs the registered operation `operation` (no argument) after `delay` scaled seconds.
  void Invoke(std::string_view operation, float delay);
  void CancelInvoke();
  bool IsInvoking() const;

 protected:
  // Setters of mirrored fields: writes and counts a change only when the value differs.
  template <class T>
  void SetField(T& field, const T& value) {
    if (field == value) return;
    field = value;
    MarkFieldsChanged();
  }

 private:
  friend class GameObject;
  friend class World;
  friend class ComponentIndex;

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool removing_ = false;       // Destroy(component) was called
  // Index in the world's list for each per-frame hook (fixed, update, late), -1 when not listed.
  int hookSlots_[3] = {-1, -1, -1};
  int indexSlot_ = -1;          // index in the world's list of its type, -1 when not listed
  uint64_t fieldsVersion_ = 1;  // see FieldsVersion
  std::vector<std::shared_ptr<RoutineState>> routines_;
};

// The per-frame hooks a component type overrides, as bits: the world lists a component only
// for the hooks its type has, so a component without any costs nothing a frame.
inline constexpr uint8_t kFixedUpdateHook = 1, kUpdateHook = 2, kLateUpdateHook = 4;
template <class T>
constexpr uint8_t UpdateHooksOf() {
  using Hook = void (Component::*)();
  return (std::is_same_v<decltype(&T::FixedUpdate), Hook> ? 0 : kFixedUpdateHook) |
         (std::is_same_v<decltype(&T::Update), Hook> ? 0 : kUpdateHook) |
         (std::is_same_v<decltype(&T::LateUpdate), Hook> ? 0 : kLateUpdateHook);
}

}  // namespace diner
