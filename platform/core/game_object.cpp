/*
 * Keeps the object tree consistent: who owns whom, which objects are active, and where they stand
 * in the world. Transform changes are pushed down the tree as dirty marks and version bumps, while
 * world matrices are computed on demand by walking up through the parents. Objects in the world
 * and detached trees share this code but branch on inWorld_: joining the world and refreshing
 * activation go through World, while detached trees are edited directly. Structural changes here
 * also raise the world's structure version when the object is in it.
 */
#include "platform/core/game_object.h"

#include <algorithm>

#include "platform/core/component.h"
#include "platform/core/owned_list.h"
#include "platform/core/world.h"

namespace diner {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

GameObject::~GameObject() {
  // Refs to this object read as none while its children and components go.
  MarkDead();
  // Components are destroyed before the children, while the child objects still exist.
  components_.clear();
  children_.clear();
}

void GameObject::SetLayer(int layer) {
  layer = std::clamp(layer, 0, 31);
  if (layer == layer_) return;
  layer_ = layer;
  // Colliders, bodies and renderers mirror the layer with their fields: one counter tells them.
  for (const auto& c : components_)
    c->MarkFieldsChanged();
}

std::string GameObject::Path() const {
  std::string path;
  for (const GameObject* o = this; o; o = o->parent_)
    path = "/" + o->name_ + path;
  return path;
}

bool GameObject::ActiveInHierarchyOrTemplate() const {
  // The cached flag is false for anything outside the world, so a detached tree is judged by
  // walking its parents instead.
  if (inWorld_) return activeInHierarchy_;
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

//---- Activation ----------------------------------------------------------------------------------

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (inWorld_) world_->RefreshActive(*this);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
  activeInHierarchy_ = inWorld_ && parentActive && activeSelf_;
}

//---- Transform -----------------------------------------------------------------------------------

void GameObject::MarkTransformDirty() {
  // There is no early exit for a tree that is already dirty: the version has to rise on every
  // change, even when nobody has read the matrix in between.
  worldDirty_ = true;
  ++transformVersion_;
  for (const auto& child : children_)
    child->MarkTransformDirty();
}

void GameObject::SetLocalPosition(Vector3 p) {
  localPosition_ = p;
  MarkTransformDirty();
}

void GameObject::SetLocalRotation(Quaternion r) {
  localRotation_ = r.Normalized();
  MarkTransformDirty();
}

void GameObject::SetLocalScale(Vector3 s) {
  localScale_ = s;
  MarkTransformDirty();
}

const Matrix4x4& GameObject::LocalToWorld() const {
  // The parent's call refreshes its own matrix first, so a read after several moves rebuilds just
  // the stale part of the chain, once.
  if (worldDirty_) {
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    localToWorld_ = parent_ ? parent_->LocalToWorld() * local : local;
    worldDirty_ = false;
  }
  return localToWorld_;
}

Vector3 GameObject::Position() const {
  return LocalToWorld().GetPosition();
}

Quaternion GameObject::Rotation() const {
  // Built from the quaternions rather than the matrix, so scale cannot distort it. Normalizing at
  // each level stops rounding errors from piling up in deep trees.
  return parent_ ? (parent_->Rotation() * localRotation_).Normalized() : localRotation_;
}

Vector3 GameObject::LossyScale() const {
  // A plain per-axis product that ignores rotation: parent (2, 1, 1) and local (3, 1, 1) give (6,
  // 1, 1) however the child is turned.
  return parent_ ? Scale(parent_->LossyScale(), localScale_) : localScale_;
}

Vector3 GameObject::InverseTransformPoint(Vector3 p) const {
  return LocalToWorld().Inverse().MultiplyPoint3x4(p);
}

void GameObject::SetPosition(Vector3 p) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void GameObject::SetRotation(Quaternion r) {
  SetLocalRotation(parent_ ? parent_->Rotation().Inverse() * r.Normalized() : r);
}

void GameObject::SetPositionAndRotation(Vector3 p, Quaternion r) {
  // Both setters work relative to the parent's pose, so neither undoes the other.
  SetPosition(p);
  SetRotation(r);
}

void GameObject::LookAt(Vector3 target, Vector3 up) {
  const Vector3 dir = target - Position();
  // A target at the object's own position gives no direction, so the rotation is left alone.
  if (dir.SqrLength() > kEpsilon) SetRotation(Quaternion::LookRotation(dir, up));
}

//---- Hierarchy -----------------------------------------------------------------------------------

std::unique_ptr<GameObject> GameObject::DetachFromParent() {
  // inWorld_ is not touched here, so the caller must put the returned object back into a list or
  // settle its state.
  auto& siblings = parent_ ? parent_->children_ : world_->roots_;
  std::unique_ptr<GameObject> self = TakeOwned(siblings, this);
  if (!self) return nullptr;
  parent_ = nullptr;
  return self;
}

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
  if (parent == parent_ || parent == this) return;
  if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
  if (parent && parent->world_ != world_) return;
  const bool wasInWorld = inWorld_;
  if (!wasInWorld && !parent_) return;  // a detached root is owned by its creator
  // Moving between the world and a detached tree is refused, since joining needs World's own steps
  // (see AddChild).
  if (parent && parent->inWorld_ != inWorld_) return;

  // The world pose is read before detaching, because afterwards parent_ no longer leads to the old
  // ancestors.
  const Vector3 pos = Position();
  const Quaternion rot = Rotation();
  const Vector3 scale = LossyScale();
  std::unique_ptr<GameObject> self = DetachFromParent();
  if (!self) return;
  parent_ = parent;
  (parent ? parent->children_ : world_->roots_).push_back(std::move(self));
  // The fields are written directly so that the tree is marked dirty once, below. An object at
  // world x = 5 moved under an unrotated, unscaled parent at x = 3 gets local x = 2.
  if (keepWorld) {
    localPosition_ = parent ? parent->InverseTransformPoint(pos) : pos;
    localRotation_ = parent ? (parent->Rotation().Inverse() * rot).Normalized() : rot;
    const Vector3 ps = parent ? parent->LossyScale() : Vector3::One();
    // World scale 6 under a parent scale of 2 becomes local 3. A parent scale near zero cannot be
    // divided out, so the world value is used as it is.
    auto div = [](float a, float b) { return std::fabs(b) < kEpsilon ? a : a / b; };
    localScale_ = {div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)};
  }
  MarkTransformDirty();
  if (inWorld_) {
    ++world_->structureVersion_;
    // The new parent may be active where the old one was not, or the reverse.
    world_->RefreshActive(*this);
  }
}

GameObject* GameObject::Child(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return children_[static_cast<size_t>(index)].get();
}

int GameObject::SiblingIndex() const {
  const auto& siblings = parent_ ? parent_->children_ : world_->roots_;
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return static_cast<int>(i);
  // An object not found in its list, such as a detached root, also reads 0, the same as a first
  // sibling.
  return 0;
}

GameObject* GameObject::CreateChild(std::string name) {
  if (inWorld_) return world_->CreateObject(std::move(name), this);
  return AddChild(std::make_unique<GameObject>(*world_, std::move(name)));
}

GameObject* GameObject::AddChild(std::unique_ptr<GameObject> child) {
  // The tree is passed by value, so a refused one is destroyed on return.
  if (!child || child->inWorld_ || child->world_ != world_) return nullptr;
  if (inWorld_) return world_->Adopt(std::move(child), this);
  GameObject* raw = child.get();
  raw->parent_ = this;
  raw->MarkTransformDirty();
  children_.push_back(std::move(child));
  return raw;
}

GameObject& GameObject::Root() {
  GameObject* o = this;
  while (o->parent_)
    o = o->parent_;
  return *o;
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (o == &ancestor) return true;
  return false;
}

GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* current = this;
  // "../Bar/Stool" climbs to the parent, then takes its first child named Bar, then that one's
  // first child named Stool. Empty parts are skipped, so a leading slash has no effect here and an
  // empty path gives the object itself. Climbing above a root makes `current` null and ends the
  // loop.
  while (!path.empty() && current) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      current = current->parent_;
      continue;
    }
    const GameObject* next = nullptr;
    for (const auto& child : current->children_)
      if (child->name_ == part) {
        next = child.get();
        break;
      }
    current = next;
  }
  return const_cast<GameObject*>(current);
}

//---- Components ----------------------------------------------------------------------------------

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
  if (!component) return nullptr;
  Component* raw = component.get();
  // The owner is set and the component is in the list before activation, so code run by it can
  // already reach its object and siblings.
  raw->owner_ = this;
  components_.push_back(std::move(component));
  if (inWorld_) ++world_->structureVersion_;
  if (inWorld_ && activeInHierarchy_) world_->ActivateComponent(*raw);
  return raw;
}

Component* GameObject::AddComponent(const TypeInfo& type) {
  if (!type.create) return nullptr;
  return AddComponent(type.create());
}

Component* GameObject::GetComponent(std::string_view typeName) const {
  const TypeInfo* type = TypeRegistry::Get().Find(typeName);
  return type ? GetComponent(*type) : nullptr;
}

Component* GameObject::GetComponent(const TypeInfo& type) const {
  // The first match in the order of adding wins; components without type information are passed
  // over.
  for (const auto& c : components_) {
    const TypeInfo* info = c->StaticTypeInfo();
    if (info && info->IsA(type)) return c.get();
  }
  return nullptr;
}

}  // namespace diner
