// The world: every scene object, the frame clock, input, the services, routines, scheduled
// calls and deferred destruction. One frame runs these phases, in this order:
//   1. input        services read window and touch events (OnInputPhase)
//   2. start        Start of components enabled since the last frame
//   3. fixed steps  FixedUpdate, then each service's physics step, as many as time owes
//   4. update       Update
//   5. invokes      scheduled calls that are due, earliest first
//   6. routines     routines waiting for a frame or for time
//   7. animation    services' animation phase (animators, then look-at)
//   8. late update  LateUpdate
//   9. render       services' render phase
//  10. end of frame routines waiting for the end of the frame
//  11. destruction  objects and components destroyed this frame, then a requested scene
//                   load, then services' end of frame
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/core/asset.h"
#include "platform/core/component.h"
#include "platform/core/component_index.h"
#include "platform/core/game_object.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/screen.h"
#include "platform/core/service.h"
#include "platform/core/time.h"

namespace diner {

// A template: an object tree outside the world, copied by Instantiate ("template:Patty").
struct Template {
  static constexpr const char* kAssetPrefix = "template";
  std::unique_ptr<GameObject> root;
};

class World {
 public:
  // Builds the scene named `name` into the world; returns an error text or "".
  using SceneLoader = std::function<std::string(World&, std::string_view name)>;

  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Time time;
  Input input;
  Screen screen;
  Random random;
  Log log;
  AssetStore assets;

  //---- Services ----------------------------------------------------------------------------------
  template <class T>
  T* AddService(std::unique_ptr<T> service) {
    T* raw = service.get();
    services_.push_back({std::type_index(typeid(T)), std::move(service)});
    return raw;
  }
  // The same, placed before the service of exactly type Before (at the end without one), so
  // its hooks run first in every phase: a replay's input goes in before the interface reads it.
  template <class Before, class T>
  T* AddServiceBefore(std::unique_ptr<T> service) {
    T* raw = service.get();
    auto at = services_.begin();
    while (at != services_.end() && at->type != std::type_index(typeid(Before)))
      ++at;
    services_.insert(at, {std::type_index(typeid(T)), std::move(service)});
    return raw;
  }
  // The service of exactly type T, or null when the world runs without it.
  template <class T>
  T* GetService() const {
    for (const auto& s : services_)
      if (s.type == std::type_index(typeid(T))) return static_cast<T*>(s.service.get());
    return nullptr;
  }

  //---- Objects -----------------------------------------------------------------------------------
  // A new active object at the origin under `parent` (null: a scene root).
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  // Deep copy of `source` with every registered field copied and references inside the
  // copied tree re-pointed to the copies. Awake of the copies runs before it returns.
  GameObject* Instantiate(const GameObject& source, GameObject* parent = nullptr);
  GameObject* Instantiate(const GameObject& source, Vector3 position, Quaternion rotation,
                          GameObject* parent = nullptr);
  GameObject* Instantiate(const Template& source, Vector3 position, Quaternion rotation,
                          GameObject* parent = nullptr);
  // A tree that is outside the world until Adopt (templates and objects being loaded).
  std::unique_ptr<GameObject> CreateDetached(std::string name);
  std::unique_ptr<GameObject> CloneDetached(const GameObject& source);
  // Puts a detached tree into the world under `parent`, waking what is active.
  GameObject* Adopt(std::unique_ptr<GameObject> tree, GameObject* parent = nullptr);
  // Puts several roots into the world at once: every object is in place before any wakes,
  // so Awake may look up any other object of the scene.
  void Adopt(std::vector<std::unique_ptr<GameObject>> roots);

  // Destroys at the end of the frame, or after `delay` scaled seconds.
  void Destroy(GameObject* object, float delay = 0);
  void Destroy(Component* component, float delay = 0);
  // Keeps a root object (and its tree) across scene loads.
  void DontDestroyOnLoad(GameObject* object);

  const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }
  // "/A/B/C" from the scene root (also "A/B/C"); null when nothing matches.
  GameObject* Find(std::string_view path) const;
  GameObject* FindWithTag(std::string_view tag) const;
  // The searches below walk every object: for loading, tools and tests. What runs each frame
  // asks Enabled<T>() instead.
  // The first component of type T in the scene, depth first over roots.
  template <class T>
  T* FindFirst(bool includeInactive = false) const {
    for (const auto& root : roots_)
      if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindAll(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const auto& root : roots_) {
      auto part = root->GetComponentsInChildren<T>(includeInactive);
      out.insert(out.end(), part.begin(), part.end());
    }
    return out;
  }
  Component* FindFirst(std::string_view typeName, bool includeInactive = false) const;

  // Every active and enabled component of registered type T or a type derived from it,
  // without visiting other objects: what services look up each frame.
  template <class T>
  std::vector<T*> Enabled() const {
    std::vector<T*> out;
    EnabledInto(out);
    return out;
  }
  // The same into `out` (emptied first), whose room a caller keeps from frame to frame.
  template <class T>
  void EnabledInto(std::vector<T*>& out) const {
    out.clear();
    if (const TypeInfo* type = TypeRegistry::Get().Of<T>())
      index_.ForEach(*type, [&](Component& c) { out.push_back(static_cast<T*>(&c)); });
  }
  // The first of Enabled<T>() that `accept` takes (without `accept`: the first), or null.
  template <class T, class Accept>
  T* FirstEnabled(Accept&& accept) const {
    T* found = nullptr;
    if (const TypeInfo* type = TypeRegistry::Get().Of<T>())
      index_.ForEach(*type, [&](Component& c) {
        if (!found && accept(static_cast<T&>(c))) found = static_cast<T*>(&c);
      });
    return found;
  }
  template <class T>
  T* FirstEnabled() const {
    return FirstEnabled<T>([](const T&) { return true; });
  }

  //---- Scenes ------------------------------------------------------------------------------------
  void SetSceneLoader(SceneLoader loader) { sceneLoader_ = std::move(loader); }
  // Loads at the end of this frame: every object but the persistent ones is destroyed first.
  void LoadScene(std::string name);
  void ReloadScene() { LoadScene(sceneName_); }
  // Loads now (start-up and tests). Returns an error text or "".
  std::string LoadSceneNow(std::string name);
  const std::string& SceneName() const { return sceneName_; }
  // Destroys every object that is not persistent, at once.
  void ClearScene();

  //---- Frame -------------------------------------------------------------------------------------
  // Runs one frame of `dt` real seconds through every phase.
  void Frame(float dt);
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }
  void CancelQuit() { quitRequested_ = false; }  // a soak that plays on past a quit button

  //---- Used by components and services -----------------------------------------------------------
  RoutineHandle StartRoutine(Component& host, Routine routine);
  void Invoke(Component& host, std::string_view operation, float delay);
  void CancelInvoke(const Component& host);
  bool IsInvoking(const Component& host) const;
  // Run an operation with an argument, as authored events and the runner do.
  bool CallOperation(Component& target, std::string_view operation, const Argument& arg);

  // Counts, for benchmarks and tests: the components whose Update runs each frame.
  size_t UpdateListSize() const;
  // Bumped whenever what is active in the world or where it sits changes: a component added,
  // enabled, disabled or destroyed (an object activated, deactivated or torn down), an object
  // marked for destruction or moved to another parent. While it holds, no object or component
  // of the world has gone, so code that mirrors the tree (the interface's hit list, a layout's
  // children) compares this one number instead of walking it, and keeps raw pointers.
  uint64_t StructureVersion() const { return structureVersion_; }
  size_t PendingRoutineCount() const;

 private:
  friend class GameObject;
  friend class Component;
  struct Impl;

  void Attach(std::unique_ptr<GameObject> tree, GameObject* parent);
  void RefreshActive(GameObject& object);
  void ActivateComponent(Component& c);
  void DeactivateComponent(Component& c);
  void ApplyDestruction(bool all);
  void DestroyNow(GameObject& object);
  // Everything of DestroyNow but taking the tree out of its list, which FreeTornDown does for
  // a whole batch in one sweep of each list.
  void TearDown(GameObject& object);
  void FreeTornDown(std::vector<GameObject*>& tornDown);
  void DestroyNow(Component& component);
  void ApplyPendingScene();
  void RunStarts();
  void Settle(const std::shared_ptr<RoutineState>& routine);
  template <class Fn>
  void ForEachStarted(int hook, Fn&& fn);

  // The phases of Frame, in order (see the top of this file).
  void AdvanceClock(float dt);
  void InputPhase();
  void FixedSteps();
  void UpdatePhase();
  void RunDueInvokes();
  void ResumeWaitingRoutines();
  struct QueuedRoutine;
  void ResumeQueue(std::vector<QueuedRoutine>& queue,
                   const std::function<bool(const RoutineState&)>& isDue);
  void AnimationPhase();
  void LateUpdatePhase();
  void RenderPhase();
  void ResumeEndOfFrameRoutines();
  void EndOfFrame();

  struct ServiceSlot {
    std::type_index type;
    std::unique_ptr<Service> service;
  };
  std::vector<ServiceSlot> services_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  ComponentIndex index_;
  std::unique_ptr<Impl> impl_;
  SceneLoader sceneLoader_;
  std::string sceneName_;
  std::optional<std::string> pendingScene_;
  bool quitRequested_ = false;
  uint64_t structureVersion_ = 1;  // see StructureVersion
};

}  // namespace diner
