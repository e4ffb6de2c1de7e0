// Scene objects: a name, a tag, a layer, an active flag, a transform in a hierarchy, and the
// components that give it behaviour. Objects are owned by their parent (or by the world
// for roots); hold Ref<GameObject> to anything that may be destroyed under you.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace diner {

class Component;
class World;
struct TypeInfo;

class GameObject final : public Object {
 public:
  // Created through World::CreateObject, Instantiate or the scene loader.
  GameObject(World& world, std::string name);
  ~GameObject() override;

  //---- Identity ----------------------------------------------------------------------------------
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  void SetLayer(int layer);  // clamped to 0..31
  World& GetWorld() const { return *world_; }
  // "/Root/Child/Grandchild" from the scene root.
  std::string Path() const;

  //---- Activation --------------------------------------------------------------------------------
  bool ActiveSelf() const { return activeSelf_; }
  // Active itself and every ancestor active, and part of the world (not a template).
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  // Marked by Destroy; the object still answers until the end of the frame.
  bool IsDestroying() const { return destroying_; }

  //---- Transform: local --------------------------------------------------------------------------
  Vector3 LocalPosition() const { return localPosition_; }
  Quaternion LocalRotation() const { return localRotation_; }
  Vector3 LocalScale() const { return localScale_; }
  Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalPosition(Vector3 p);
  void SetLocalRotation(Quaternion r);
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
  void SetLocalScale(Vector3 s);

  //---- Transform: world --------------------------------------------------------------------------
  Vector3 Position() const;
  Quaternion Rotation() const;
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  Vector3 LossyScale() const;
  void SetPosition(Vector3 p);
  void SetRotation(Quaternion r);
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  void SetPositionAndRotation(Vector3 p, Quaternion r);
  Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
  Vector3 Right() const { return Rotation() * Vector3::Right(); }
  Vector3 Up() const { return Rotation() * Vector3::Up(); }
  const Matrix4x4& LocalToWorld() const;
  Vector3 TransformPoint(Vector3 p) const { return LocalToWorld().MultiplyPoint3x4(p); }
  Vector3 InverseTransformPoint(Vector3 p) const;
  Vector3 TransformDirection(Vector3 d) const { return Rotation() * d; }
  void LookAt(Vector3 target, Vector3 up = Vector3::Up());
  // Bumped whenever this object's world transform changes (also through an ancestor), so
  // services can tell that a collider or body was moved by code.
  uint64_t TransformVersion() const { return transformVersion_; }

  //---- Hierarchy ---------------------------------------------------------------------------------
  GameObject* Parent() const { return parent_; }
  // Moves this object under `parent` (null: a scene root), last among its siblings.
  // keepWorld keeps the world pose; otherwise the local pose is kept.
  void SetParent(GameObject* parent, bool keepWorld = true);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  GameObject* Child(int index) const;
  const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
  int SiblingIndex() const;
  // A new child at the local origin (in the world and woken when this object is).
  GameObject* CreateChild(std::string name);
  // Takes a detached tree as the last child, keeping its local pose.
  GameObject* AddChild(std::unique_ptr<GameObject> child);
  GameObject& Root();
  bool IsChildOf(const GameObject& ancestor) const;  // true for the object itself too
  // A child by relative path "A/B" (".." climbs); null when nothing matches.
  GameObject* Find(std::string_view path) const;

  //---- Components --------------------------------------------------------------------------------
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  // Adds a component; Awake and OnEnable run at once when the object is active.
  template <class T>
  T* AddComponent() {
    return static_cast<T*>(AddComponent(std::make_unique<T>()));
  }
  Component* AddComponent(std::unique_ptr<Component> component);
  // Creates a component by registered type; null for unknown or abstract types.
  Component* AddComponent(const TypeInfo& type);

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t) out.push_back(t);
    return out;
  }
  // Depth-first from this object; inactive descendants only with includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchyOrTemplate()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  // This object, then its ancestors.
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  // By registered type name, including derived types ("Customer" finds a Customer).
  Component* GetComponent(std::string_view typeName) const;
  Component* GetComponent(const TypeInfo& type) const;

 private:
  friend class World;
  friend class Component;

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchyOrTemplate()) return;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t) out.push_back(t);
    for (const auto& child : children_)
      child->CollectInChildren<T>(out, includeInactive);
  }
  // Active in the world, or, for a tree outside the world, active itself and its parents.
  bool ActiveInHierarchyOrTemplate() const;
  void MarkTransformDirty();
  void UpdateActiveInHierarchy(bool parentActive);
  std::unique_ptr<GameObject> DetachFromParent();

  World* world_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // set once the object joins the world
  bool inWorld_ = false;            // false for templates and objects being built
  bool destroying_ = false;
  bool persistent_ = false;  // survives scene loads
  bool tornDown_ = false;    // destroyed in a batch: waits in its list for the batch's sweep

  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::One();
  mutable Matrix4x4 localToWorld_;
  mutable bool worldDirty_ = true;
  uint64_t transformVersion_ = 1;

  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace diner
