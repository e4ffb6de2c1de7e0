/*
 * Owns the tree of game objects and drives it one frame at a time. Activation puts components into
 * per-hook lists and queues their Start; the frame phases then walk those lists, run scheduled
 * calls and resume routines between them, and notify the services. Because callbacks may create,
 * disable or destroy things in the middle of a walk, lists are only appended to or nulled while in
 * use, and destruction and scene changes asked for during a frame are queued until EndOfFrame.
 * Each routine sits in the queue matching what it waits for, and Settle refiles it after each
 * resume.
 */
#include "platform/core/world.h"

#include <algorithm>
#include <chrono>

#include "platform/core/owned_list.h"

namespace diner {

struct World::QueuedRoutine {
  std::shared_ptr<RoutineState> state;
  int64_t frame;  // frame in which it suspended: it resumes in a later one
};

struct World::Impl {
  // For each per-frame hook (FixedUpdate, Update, LateUpdate), the active and enabled
  // components whose type has it, in the order they became so. Slots of components that
  // stopped being so are null until the end of the frame compacts the list.
  struct HookList {
    std::vector<Component*> items;
    bool holes = false;
  };
  HookList hooks[3];
  // May hold entries that were disabled, destroyed or queued twice; RunStarts sorts these out.
  std::vector<Ref<Component>> pendingStart;

  std::vector<QueuedRoutine> nextFrame, timed, endOfFrame;
  std::vector<QueuedRoutine> resuming;  // ResumeQueue's, kept so a frame allocates nothing

  struct ScheduledCall {
    Ref<Component> host;
    // Only compared, never dereferenced; host is what tells whether the component still lives.
    const Component* hostKey;
    std::string operation;
    double due;
    uint64_t order;
  };
  std::vector<ScheduledCall> invokes;
  uint64_t invokeOrder = 0;

  struct PendingDestroy {
    Ref<GameObject> object;
    Ref<Component> component;
    double due;  // negative: at the end of this frame
    uint64_t order;
  };
  std::vector<PendingDestroy> destroys;       // at the end of this frame
  std::vector<PendingDestroy> timedDestroys;  // a heap, the soonest due on top
  uint64_t destroyOrder = 0;
  // Heap order: the soonest due first, then the one asked for first.
  static bool DueLater(const PendingDestroy& a, const PendingDestroy& b) {
    // The standard heap functions keep the greatest element on top, so "later" plays the part of
    // "less". With two entries due at 2.0 and orders 3 and 5, order 5 counts as later and 3 is
    // popped first.
    return a.due > b.due || (a.due == b.due && a.order > b.order);
  }
  void AddDestroy(PendingDestroy d) {
    // Callers pass 0 for the order; the real number is given here.
    d.order = destroyOrder++;
    if (d.due < 0) return destroys.push_back(std::move(d));
    timedDestroys.push_back(std::move(d));
    std::push_heap(timedDestroys.begin(), timedDestroys.end(), DueLater);
  }

  // Scaled time that has not yet been used up by fixed steps.
  double accumulator = 0;
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

namespace {

constexpr int kMaxFixedStepsPerFrame = 8;
// Places of the hook lists; bit h of a type's hooks is list h.
constexpr int kFixedSlot = 0, kUpdateSlot = 1, kLateSlot = 2;
static_assert(kFixedUpdateHook == 1 << kFixedSlot && kUpdateHook == 1 << kUpdateSlot &&
              kLateUpdateHook == 1 << kLateSlot);

// The hooks the world calls for `c`: its registered type's, when `c` is of exactly that type
// (a subclass nobody registered may have hooks of its own, so it gets all three).
uint8_t HooksOf(const Component& c) {
  const TypeInfo* type = c.StaticTypeInfo();
  // An unregistered subclass inherits StaticTypeInfo from its parent, so only the comparison with
  // the dynamic type tells them apart.
  if (type && type->cppType == std::type_index(typeid(c))) return type->hooks;
  return kFixedUpdateHook | kUpdateHook | kLateUpdateHook;
}

template <class Fn>
void ForEachInTree(GameObject& root, Fn&& fn) {
  // Parents come before their children. The walk cannot be stopped early, so searches guard with
  // their own found pointer.
  fn(root);
  for (int i = 0; i < root.ChildCount(); ++i)
    if (GameObject* child = root.Child(i)) ForEachInTree(*child, fn);
}

}  // namespace

World::World() : impl_(std::make_unique<Impl>()) {}

// The loop reads roots_ afresh each time, so objects that an OnDestroy creates at the root are
// torn down too.
World::~World() {
  // Components may reach services while they are torn down: objects go first.
  while (!roots_.empty())
    DestroyNow(*roots_.back());
  for (auto* q : {&impl_->nextFrame, &impl_->timed, &impl_->endOfFrame})
    for (auto& r : *q)
      r.state->Destroy();
  // Goes from the back, so a service being destroyed still has those before it in the list.
  while (!services_.empty())
    services_.pop_back();
}

//---- Objects -------------------------------------------------------------------------------------

GameObject* World::CreateObject(std::string name, GameObject* parent) {
  return Adopt(CreateDetached(std::move(name)), parent);
}

std::unique_ptr<GameObject> World::CreateDetached(std::string name) {
  return std::make_unique<GameObject>(*this, std::move(name));
}

void World::Attach(std::unique_ptr<GameObject> tree, GameObject* parent) {
  // A parent outside the world is ignored and the tree becomes a root. The active flags are
  // cleared over the whole tree so that the following RefreshActive sees a change from inactive to
  // active; without that call no component would awaken.
  if (parent && !parent->inWorld_) parent = nullptr;
  ForEachInTree(*tree, [](GameObject& o) {
    o.inWorld_ = true;
    o.activeInHierarchy_ = false;
  });
  tree->parent_ = parent;
  tree->MarkTransformDirty();
  (parent ? parent->children_ : roots_).push_back(std::move(tree));
}

GameObject* World::Adopt(std::unique_ptr<GameObject> tree, GameObject* parent) {
  if (!tree || tree->inWorld_) return nullptr;
  GameObject* raw = tree.get();
  Attach(std::move(tree), parent);
  RefreshActive(*raw);
  return raw;
}

void World::Adopt(std::vector<std::unique_ptr<GameObject>> roots) {
  // All roots are attached before the first is activated, so an Awake in one can already find the
  // others. The list holds Refs because such an Awake may also get a later root freed before its
  // turn.
  std::vector<Ref<GameObject>> added;
  for (auto& root : roots) {
    if (!root || root->inWorld_) continue;
    added.emplace_back(root.get());
    Attach(std::move(root), nullptr);
  }
  for (const auto& r : added)
    if (r) RefreshActive(*r);
}

std::unique_ptr<GameObject> World::CloneDetached(const GameObject& source) {
  // Works in two passes. The first copies objects and fields and records each original with its
  // copy; the second re-points references through that map. One pass would not do: a field of a
  // parent may refer to a child that has no copy yet. Nothing awakens here, since the result stays
  // detached until it is adopted or attached.
  RefRemap map;
  std::vector<Component*> copies;
  // Copies the tree, its objects' state and every component's authored fields.
  std::function<std::unique_ptr<GameObject>(const GameObject&)> clone = [&](const GameObject& src) {
    auto copy = std::make_unique<GameObject>(*this, src.name_);
    copy->tag_ = src.tag_;
    copy->layer_ = src.layer_;
    copy->activeSelf_ = src.activeSelf_;
    copy->localPosition_ = src.localPosition_;
    copy->localRotation_ = src.localRotation_;
    copy->localScale_ = src.localScale_;
    map[&src] = copy.get();
    for (const auto& c : src.components_) {
      const TypeInfo* info = c->StaticTypeInfo();
      if (!info || !info->create) {
        log.Warning("Instantiate: a component of " + src.Path() + " is not registered; left out",
                    &src);
        continue;
      }
      std::unique_ptr<Component> nc = info->create();
      nc->owner_ = copy.get();
      nc->enabled_ = c->enabled_;
      for (const FieldInfo* f : info->AllFields())
        if (f->authored && f->copy) f->copy(*c, *nc);
      map[c.get()] = nc.get();
      copies.push_back(nc.get());
      copy->components_.push_back(std::move(nc));
    }
    for (const auto& child : src.children_) {
      auto cc = clone(*child);
      cc->parent_ = copy.get();
      copy->children_.push_back(std::move(cc));
    }
    return copy;
  };
  std::unique_ptr<GameObject> root = clone(source);
  for (Component* c : copies)
    for (const FieldInfo* f : c->StaticTypeInfo()->AllFields())
      if (f->authored && f->remap) f->remap(*c, map);
  return root;
}

GameObject* World::Instantiate(const GameObject& source, GameObject* parent) {
  return Adopt(CloneDetached(source), parent);
}

GameObject* World::Instantiate(const GameObject& source, Vector3 position, Quaternion rotation,
                               GameObject* parent) {
  std::unique_ptr<GameObject> copy = CloneDetached(source);
  GameObject* raw = copy.get();
  Attach(std::move(copy), parent);
  // Placed between Attach and RefreshActive, so Awake and OnEnable already see the final position.
  raw->SetPositionAndRotation(position, rotation);
  RefreshActive(*raw);
  return raw;
}

GameObject* World::Instantiate(const Template& source, Vector3 position, Quaternion rotation,
                               GameObject* parent) {
  if (!source.root) return nullptr;
  return Instantiate(*source.root, position, rotation, parent);
}

void World::Destroy(GameObject* object, float delay) {
  // An immediate request marks the whole tree now, which makes repeated calls do nothing, but the
  // teardown waits for ApplyDestruction at the end of the frame. A delayed request marks nothing:
  // asked at time 10 with delay 2 it is due at 12, and the object may still be destroyed sooner,
  // in which case the old entry finds nothing to do. The -1.0 sends the entry to the untimed list.
  if (!object || !object->IsAlive() || object->destroying_) return;
  if (delay <= 0) {
    ForEachInTree(*object, [](GameObject& o) { o.destroying_ = true; });
    ++structureVersion_;
    impl_->AddDestroy({object, nullptr, -1.0, 0});
  } else {
    impl_->AddDestroy({object, nullptr, time.time + static_cast<double>(delay), 0});
  }
}

void World::Destroy(Component* component, float delay) {
  if (!component || !component->IsAlive() || component->removing_) return;
  // From here ActivateComponent refuses to enable the component, but one already enabled stays in
  // its hook lists until the end of the frame.
  if (delay <= 0) component->removing_ = true;
  impl_->AddDestroy(
      {nullptr, component, delay <= 0 ? -1.0 : time.time + static_cast<double>(delay), 0});
}

void World::DontDestroyOnLoad(GameObject* object) {
  // Marks the root, because ClearScene looks at the flag on roots only.
  if (object) object->Root().persistent_ = true;
}

GameObject* World::Find(std::string_view path) const {
  while (!path.empty() && path.front() == '/')
    path.remove_prefix(1);
  const size_t slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  // Root names need not be unique: for "/A/B", a root A without a child B is passed over and the
  // next A is tried. Inactive objects are found as well.
  for (const auto& root : roots_) {
    if (root->name_ != rootName) continue;
    if (slash == std::string_view::npos) return root.get();
    if (GameObject* found = root->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
  GameObject* found = nullptr;
  for (const auto& root : roots_) {
    ForEachInTree(*root, [&](GameObject& o) {
      if (!found && o.activeInHierarchy_ && o.tag_ == tag) found = &o;
    });
    if (found) break;
  }
  return found;
}

Component* World::FindFirst(std::string_view typeName, bool includeInactive) const {
  // An unknown type name gives null, just like a type with no instance. includeInactive concerns
  // the object's state in the hierarchy.
  const TypeInfo* type = TypeRegistry::Get().Find(typeName);
  if (!type) return nullptr;
  Component* found = nullptr;
  for (const auto& root : roots_) {
    ForEachInTree(*root, [&](GameObject& o) {
      if (!found && (includeInactive || o.activeInHierarchy_)) found = o.GetComponent(*type);
    });
    if (found) break;
  }
  return found;
}

//---- Activation and the component lists ----------------------------------------------------------

void World::ActivateComponent(Component& c) {
  // Awake runs once, when the object first becomes active, even for a disabled component. The flag
  // is set first so that an activation triggered from inside Awake does not call it again.
  if (!c.awoken_) {
    c.awoken_ = true;
    c.Awake();
  }
  // Awake may have disabled the component or deactivated its object.
  if (c.enabledCalled_ || !c.IsActiveAndEnabled() || c.removing_) return;
  // The flag, hook slots and index entry are all in place before OnEnable, so an OnEnable that
  // disables the component again is undone properly by DeactivateComponent. The component is then
  // still queued for Start, but RunStarts skips it because enabledCalled_ is false.
  c.enabledCalled_ = true;
  ++structureVersion_;
  const uint8_t hooks = HooksOf(c);
  for (int h = 0; h < 3; ++h) {
    if (!(hooks & (1 << h))) continue;
    auto& items = impl_->hooks[h].items;
    c.hookSlots_[h] = static_cast<int>(items.size());
    items.push_back(&c);
  }
  index_.Add(c);
  c.OnEnable();
  if (!c.started_) impl_->pendingStart.emplace_back(&c);
}

void World::DeactivateComponent(Component& c) {
  // The flag makes OnDisable run once for each OnEnable. Slots are nulled and not erased, since a
  // hook list may be in the middle of a walk and the slot numbers stored in other components must
  // stay right. A negative slot means the component is not in that list.
  if (!c.enabledCalled_) return;
  c.enabledCalled_ = false;
  ++structureVersion_;
  for (int h = 0; h < 3; ++h) {
    Impl::HookList& list = impl_->hooks[h];
    const int slot = c.hookSlots_[h];
    if (slot < 0) continue;
    if (slot < static_cast<int>(list.items.size())) list.items[static_cast<size_t>(slot)] = nullptr;
    list.holes = true;
    c.hookSlots_[h] = -1;
  }
  index_.Remove(c);
  c.OnDisable();
}

void World::RefreshActive(GameObject& object) {
  // Relies on the parent's flag being current, hence the order from parent to children. Callbacks
  // run only where the state really changes, but children are visited regardless, because their
  // own flags may be stale. Loops go by index since callbacks can add components or children, and
  // activation stops if one of them deactivates the object. Routines end when the object goes
  // inactive; DeactivateComponent alone does not stop them.
  const bool parentActive = object.parent_ ? object.parent_->activeInHierarchy_ : true;
  const bool was = object.activeInHierarchy_;
  object.UpdateActiveInHierarchy(parentActive);
  const bool now = object.activeInHierarchy_;
  if (now && !was) {
    for (size_t i = 0; i < object.components_.size() && object.activeInHierarchy_; ++i)
      ActivateComponent(*object.components_[i]);
  } else if (!now && was) {
    for (size_t i = 0; i < object.components_.size(); ++i) {
      Component& c = *object.components_[i];
      DeactivateComponent(c);
      c.StopAllRoutines();
    }
  }
  for (size_t i = 0; i < object.children_.size(); ++i)
    RefreshActive(*object.children_[i]);
}

template <class Fn>
void World::ForEachStarted(int hook, Fn&& fn) {
  // New components land at the end and are not started yet; removed ones leave null slots.
  const auto& items = impl_->hooks[hook].items;
  // Uses an index and reads the size each round, because a callback may append to this list and
  // reallocate it, which would break iterators.
  for (size_t i = 0; i < items.size(); ++i) {
    Component* c = items[i];
    if (c && c->started_) fn(*c);
  }
}

void World::RunStarts() {
  // The list may grow during the loop, so components that a Start creates get their own Start in
  // the same pass. Those enabled later in the frame wait for the next one, and ForEachStarted
  // skips them until then. A component disabled before its Start is dropped here and queued again
  // when it is re-enabled.
  for (size_t i = 0; i < impl_->pendingStart.size(); ++i) {
    Component* c = impl_->pendingStart[i].Get();
    if (!c || c->started_ || !c->enabledCalled_) continue;
    c->started_ = true;
    c->Start();
  }
  impl_->pendingStart.clear();
}

size_t World::UpdateListSize() const {
  // Counts enabled components that have not started yet, but not the null slots.
  const auto& items = impl_->hooks[kUpdateSlot].items;
  return static_cast<size_t>(
      std::count_if(items.begin(), items.end(), [](Component* c) { return c; }));
}

//---- Destruction ---------------------------------------------------------------------------------

void World::DestroyNow(Component& c) {
  // A component of a tree torn down in this batch went with it.
  if (!c.IsAlive() || c.Owner().tornDown_) return;
  c.removing_ = true;
  ++structureVersion_;
  DeactivateComponent(c);
  c.StopAllRoutines();
  // OnDestroy is paired with Awake: a component that never awoke gets neither.
  if (c.awoken_) c.OnDestroy();
  GameObject& owner = c.Owner();
  // Looked up only now, because the callbacks above may have changed the owner's component list.
  auto it = std::find_if(owner.components_.begin(), owner.components_.end(),
                         [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
  if (it != owner.components_.end()) owner.components_.erase(it);
}

void World::DestroyNow(GameObject& object) {
  if (!object.IsAlive()) return;
  // Tearing down comes before detaching, so callbacks still see the object in its place in the
  // hierarchy.
  TearDown(object);
  std::unique_ptr<GameObject> owned = object.DetachFromParent();
  // `owned` frees the tree here; a detached tree that someone else owns is left to them.
}

void World::TearDown(GameObject& object) {
  // Works in passes over a snapshot of the tree: first everything is disabled, then OnDestroy
  // runs, then the objects leave the world. An OnDestroy can therefore still reach the rest of the
  // tree, all of it already inactive. The flags set at the start turn further destroy requests for
  // these objects into no-ops. Nothing is freed here; that is left to DestroyNow or FreeTornDown.
  ++structureVersion_;
  std::vector<GameObject*> tree;
  ForEachInTree(object, [&](GameObject& o) {
    o.destroying_ = true;
    o.tornDown_ = true;
    tree.push_back(&o);
  });
  for (GameObject* o : tree) {
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      DeactivateComponent(c);
      c.StopAllRoutines();
    }
    o->activeInHierarchy_ = false;
  }
  for (GameObject* o : tree)
    for (size_t i = 0; i < o->components_.size(); ++i)
      if (o->components_[i]->awoken_) o->components_[i]->OnDestroy();
  for (GameObject* o : tree)
    o->inWorld_ = false;
}

void World::FreeTornDown(std::vector<GameObject*>& tornDown) {
  using List = std::vector<std::unique_ptr<GameObject>>;
  std::vector<List*> lists;
  for (GameObject* o : tornDown) {
    // TearDown marks whole trees, so checking the direct parent is enough to find the topmost
    // objects.
    if (o->parent_ && o->parent_->tornDown_) continue;  // goes with its parent
    lists.push_back(o->parent_ ? &o->parent_->children_ : &roots_);
  }
  // Sorting by address brings equal lists together for unique. Three destroyed roots add roots_
  // three times, and it is then swept once.
  std::sort(lists.begin(), lists.end());
  lists.erase(std::unique(lists.begin(), lists.end()), lists.end());
  // Holds the removed objects until the function returns, so they are freed only after the lists
  // are consistent again.
  List freed;
  for (List* list : lists)
    TakeOwnedIf(
        *list, [](const GameObject& o) { return o.tornDown_; }, freed);
  for (auto& o : freed)
    o->parent_ = nullptr;
  // A detached tree that someone else owns is in no list and is left to them.
  tornDown.clear();
}

void World::ApplyDestruction(bool all) {
  // OnDestroy may destroy more; those due now go in the same frame.
  // Objects due together are torn down one by one, then taken out of their lists in one
  // sweep, so destroying many costs the same whichever end of a list they sit at.
  std::vector<GameObject*> tornDown;
  // Each round handles what the callbacks of the previous one asked for. The limit keeps a chain
  // in which each OnDestroy causes another destruction from hanging the frame; what is left after
  // 16 rounds stays queued for the next call.
  for (int round = 0; round < 16; ++round) {
    // Most frames nothing is due: nothing is moved or made.
    auto& timed = impl_->timedDestroys;
    if (impl_->destroys.empty() && (timed.empty() || (!all && timed.front().due > time.time)))
      break;
    // Taken into a local list because the callbacks below add new requests to impl_->destroys.
    std::vector<Impl::PendingDestroy> due = std::move(impl_->destroys);
    impl_->destroys.clear();
    while (!timed.empty() && (all || timed.front().due <= time.time)) {
      std::pop_heap(timed.begin(), timed.end(), Impl::DueLater);
      due.push_back(std::move(timed.back()));
      timed.pop_back();
    }
    if (due.empty()) break;
    for (auto& d : due) {
      GameObject* o = d.object.Get();
      // The same object may be due twice, say from a delayed and an immediate request; it is torn
      // down once.
      if (o && !o->tornDown_) {
        TearDown(*o);
        tornDown.push_back(o);
      }
      if (Component* c = d.component.Get()) DestroyNow(*c);
    }
    FreeTornDown(tornDown);
  }
  for (int h = 0; h < 3; ++h) {
    Impl::HookList& list = impl_->hooks[h];
    if (!list.holes) continue;
    // Removal keeps the order of the rest, and with it the call order, then renumbers the slots:
    // [A, null, B] becomes [A, B] and B's slot goes from 2 to 1. As entries move, this must not
    // happen while ForEachStarted is walking the list.
    list.items.erase(std::remove(list.items.begin(), list.items.end(), nullptr), list.items.end());
    for (size_t i = 0; i < list.items.size(); ++i)
      list.items[i]->hookSlots_[h] = static_cast<int>(i);
    list.holes = false;
  }
  index_.Compact();
}

//---- Scenes --------------------------------------------------------------------------------------

void World::LoadScene(std::string name) {
  // Only notes the request, so the caller's own objects survive the frame. The last call in a
  // frame wins.
  pendingScene_ = std::move(name);
}

void World::ClearScene() {
  // Goes backwards and checks the index again, because the callbacks of one root may remove
  // others.
  for (size_t i = roots_.size(); i-- > 0;) {
    if (i >= roots_.size()) continue;
    if (!roots_[i]->persistent_) DestroyNow(*roots_[i]);
  }
}

std::string World::LoadSceneNow(std::string name) {
  // Services hear of the unloading while the old objects still exist. When loading fails, the old
  // scene is already gone, sceneName_ keeps its former value and OnSceneLoaded is not sent.
  for (auto& s : services_)
    s.service->OnSceneUnloading();
  ClearScene();
  if (!sceneLoader_) return "no scene loader is installed";
  std::string error = sceneLoader_(*this, name);
  if (!error.empty()) return error;
  sceneName_ = std::move(name);
  for (auto& s : services_)
    s.service->OnSceneLoaded();
  return "";
}

void World::ApplyPendingScene() {
  if (!pendingScene_) return;
  std::string name = std::move(*pendingScene_);
  // Cleared before loading, so a LoadScene call made while the new scene loads is kept for a later
  // frame.
  pendingScene_.reset();
  const std::string error = LoadSceneNow(name);
  if (!error.empty()) log.Error("Scene " + name + " failed to load: " + error);
}

//---- Routines and scheduled calls ----------------------------------------------------------------

namespace {

// Must be followed by Settle, which files the routine for its next wait or destroys it.
void Resume(RoutineState& s) {
  s.running = true;
  s.frame.resume();
  s.running = false;
}

}  // namespace

RoutineHandle World::StartRoutine(Component& host, Routine routine) {
  auto frame = routine.Release();
  if (!frame) return {};
  auto state = std::make_shared<RoutineState>();
  state->frame = frame;
  frame.promise().state = state.get();
  // Finished routines are dropped whenever a new one starts, so a long-lived host does not gather
  // them.
  std::erase_if(host.routines_, [](const std::shared_ptr<RoutineState>& r) { return r->done; });
  host.routines_.push_back(state);

  // The body runs at once up to its first suspension, before the caller gets the handle; a routine
  // that never suspends finishes within this call.
  Resume(*state);
  Settle(state);
  return RoutineHandle(state);
}

void World::Invoke(Component& host, std::string_view operation, float delay) {
  const TypeInfo* type = host.StaticTypeInfo();
  // The name is checked now, so a misspelt operation is reported where it is scheduled and not
  // when it falls due.
  if (!type || !type->FindOperation(operation)) {
    log.Warning("Invoke: " + host.TypeName() + " has no operation " + std::string(operation),
                &host.Owner());
    return;
  }
  impl_->invokes.push_back({&host, &host, std::string(operation),
                            time.time + static_cast<double>(std::max(delay, 0.0f)),
                            impl_->invokeOrder++});
}

void World::CancelInvoke(const Component& host) {
  std::erase_if(impl_->invokes, [&](const Impl::ScheduledCall& s) { return s.hostKey == &host; });
}

bool World::IsInvoking(const Component& host) const {
  return std::any_of(impl_->invokes.begin(), impl_->invokes.end(),
                     [&](const Impl::ScheduledCall& s) { return s.hostKey == &host && s.host; });
}

bool World::CallOperation(Component& target, std::string_view operation, const Argument& arg) {
  const TypeInfo* type = target.StaticTypeInfo();
  const OperationInfo* op = type ? type->FindOperation(operation) : nullptr;
  if (!op) return false;
  op->call(target, arg);
  return true;
}

void World::Settle(const std::shared_ptr<RoutineState>& s) {
  // A running coroutine must not be destroyed, so a stop requested from inside its own body takes
  // effect here, once it has suspended.
  if (s->stopRequested || s->frame.done()) {
    s->Destroy();
    return;
  }
  // Files the routine under what it waits for; timed waits become absolute here.
  switch (s->wait) {
    case WaitKind::Seconds:
      // Until now this held a duration: a wait of 2 seconds begun at time 7.5 becomes 9.5. Both
      // timed kinds share one queue, and ResumeWaitingRoutines picks the clock by the kind.
      s->until += time.time;
      impl_->timed.push_back({s, time.frameCount});
      break;
    case WaitKind::RealtimeSeconds:
      s->until += time.unscaledTime;
      impl_->timed.push_back({s, time.frameCount});
      break;
    case WaitKind::EndOfFrame:
      impl_->endOfFrame.push_back({s, time.frameCount});
      break;
    default:
      impl_->nextFrame.push_back({s, time.frameCount});
      break;
  }
}

size_t World::PendingRoutineCount() const {
  // Routines that were stopped but not yet swept from their queue are counted too.
  return impl_->nextFrame.size() + impl_->timed.size() + impl_->endOfFrame.size();
}

//---- The frame -----------------------------------------------------------------------------------

void World::Frame(float dt) {
  // The order matters. The clock goes first because due times and routine frames are compared with
  // it, and starts precede the fixed steps so that new components receive the hooks of this same
  // frame. LateUpdate follows calls, routines and animation and so sees their results, before
  // rendering.
  AdvanceClock(dt);
  InputPhase();
  RunStarts();
  FixedSteps();
  UpdatePhase();
  RunDueInvokes();
  ResumeWaitingRoutines();
  AnimationPhase();
  LateUpdatePhase();
  RenderPhase();
  ResumeEndOfFrameRoutines();
  EndOfFrame();
}

void World::AdvanceClock(float dt) {
  const float real = std::max(dt, 0.0f);
  time.frameCount++;
  time.unscaledDeltaTime = real;
  time.unscaledTime += real;
  time.realtimeSinceStartup =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - impl_->start).count();
  // The cap applies before the scale: with maximumDeltaTime 0.1 and timeScale 2, a dt of 0.5 gives
  // a deltaTime of 0.2, while the unscaled clock advances by the full 0.5.
  const float scaled = std::min(real, time.maximumDeltaTime) * std::max(time.timeScale, 0.0f);
  time.deltaTime = scaled;
  time.time += scaled;
}

void World::InputPhase() {
  for (auto& s : services_)
    s.service->OnInputPhase();
}

void World::FixedSteps() {
  // Saved because each step shows callbacks the fixed clock through time.time and time.deltaTime;
  // both are restored after the loop.
  const double frameTime = time.time;
  const float scaled = time.deltaTime;
  impl_->accumulator += scaled;
  const double step = time.fixedDeltaTime;
  int steps = 0;
  // With a step of 0.02 and 0.05 accumulated, two steps run and 0.01 carries over to the next
  // frame. The small tolerance keeps rounding from delaying a step that is due.
  while (step > 0 && impl_->accumulator + 1e-7 >= step && steps < kMaxFixedStepsPerFrame) {
    impl_->accumulator -= step;
    ++steps;
    time.inFixedStep = true;
    time.deltaTime = time.fixedDeltaTime;
    time.fixedTime += time.fixedDeltaTime;
    time.time = time.fixedTime;
    ForEachStarted(kFixedSlot, [](Component& c) { c.FixedUpdate(); });
    for (auto& s : services_)
      s.service->OnPhysicsStep(time.fixedDeltaTime);
    time.inFixedStep = false;
  }
  // After a very slow frame the backlog is dropped and not caught up: 0.5 accumulated at 0.02 a
  // step runs 8 steps, and the remaining 0.34 is cut to 0.02.
  if (steps == kMaxFixedStepsPerFrame) impl_->accumulator = std::min(impl_->accumulator, step);
  time.time = frameTime;
  time.deltaTime = scaled;
}

void World::UpdatePhase() {
  ForEachStarted(kUpdateSlot, [](Component& c) { c.Update(); });
}

void World::RunDueInvokes() {
  // Due calls are moved out first, since an operation may schedule or cancel others. One scheduled
  // from here waits for the next frame, and a cancel no longer reaches calls already in this
  // batch.
  std::vector<Impl::ScheduledCall> due;
  std::erase_if(impl_->invokes, [&](Impl::ScheduledCall& s) {
    if (s.due > time.time + 1e-6) return false;
    due.push_back(std::move(s));
    return true;
  });
  // A stable sort, so calls due at the same time keep the order in which they were collected.
  std::stable_sort(due.begin(), due.end(),
                   [](const auto& a, const auto& b) { return a.due < b.due; });
  for (auto& s : due)
    if (Component* c = s.host.Get()) CallOperation(*c, s.operation, std::monostate{});
}

void World::ResumeQueue(std::vector<QueuedRoutine>& queue,
                        const std::function<bool(const RoutineState&)>& isDue) {
  std::vector<QueuedRoutine>& pending = impl_->resuming;
  // Swapping leaves the queue empty, so routines that suspend again during the loop are filed
  // there without disturbing the walk. The shared buffer means that this must not be called from
  // within itself.
  pending.swap(queue);
  queue.clear();
  for (auto& e : pending) {
    if (e.state->done) continue;
    // A routine that suspended in frame 12 is held while frameCount is 12, even if its wait is
    // already over, so it cannot resume endlessly within one frame.
    if (e.frame >= time.frameCount || !isDue(*e.state)) {
      queue.push_back(std::move(e));
      continue;
    }
    Resume(*e.state);
    Settle(e.state);
  }
  pending.clear();
}

void World::ResumeWaitingRoutines() {
  // A routine resumed here that then starts a timed wait is held by its frame number when the next
  // queue is processed.
  ResumeQueue(impl_->nextFrame, [](const RoutineState&) { return true; });
  ResumeQueue(impl_->timed, [this](const RoutineState& s) {
    const double now = s.wait == WaitKind::RealtimeSeconds ? time.unscaledTime : time.time;
    return now + 1e-6 >= s.until;
  });
}

void World::AnimationPhase() {
  for (auto& s : services_)
    s.service->OnAnimationPhase(time.deltaTime);
}

void World::LateUpdatePhase() {
  ForEachStarted(kLateSlot, [](Component& c) { c.LateUpdate(); });
}

void World::RenderPhase() {
  for (auto& s : services_)
    s.service->OnRenderPhase();
}

void World::ResumeEndOfFrameRoutines() {
  // Routines queued before now resume; those queued from here wait a frame.
  std::erase_if(impl_->endOfFrame, [](const QueuedRoutine& e) { return e.state->done; });
  // Without this the frame test in ResumeQueue would hold them back: a routine that suspended in
  // frame 12 is marked 11 and resumes at the end of 12. If it waits again it is filed with 12 and
  // stays until the end of 13.
  for (auto& e : impl_->endOfFrame)
    e.frame = time.frameCount - 1;  // due in this frame's end
  ResumeQueue(impl_->endOfFrame, [](const RoutineState&) { return true; });
}

void World::EndOfFrame() {
  // Destruction comes before the scene change, so objects already due to go are not carried into
  // it. Input is reset last, after the services have had their turn.
  ApplyDestruction(false);
  ApplyPendingScene();
  for (auto& s : services_)
    s.service->OnEndOfFrame();
  input.BeginFrame();
}

}  // namespace diner
