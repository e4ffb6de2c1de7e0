// Weak references: a Ref reads as none once its target has been destroyed.
#pragma once

#include <memory>

namespace diner {

// Shared between an object and every Ref to it; cleared when the object is destroyed.
struct Life {
  bool alive = true;
};

// Base of everything a Ref can point at: scene objects and components.
class Object {
 public:
  Object() : life_(std::make_shared<Life>()) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { life_->alive = false; }

  // False from the moment the object is really destroyed (end of frame, not the Destroy call).
  bool IsAlive() const { return life_->alive; }
  const std::shared_ptr<Life>& LifeToken() const { return life_; }

 protected:
  void MarkDead() { life_->alive = false; }

 private:
  std::shared_ptr<Life> life_;
};

// A weak reference to an Object of type T. Cheap to copy; never dangles.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), life_(target ? target->LifeToken() : nullptr) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

  // The target, or nullptr once it has been destroyed.
  T* Get() const { return life_ && life_->alive ? target_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }
  void Reset() { *this = Ref(); }

 private:
  T* target_ = nullptr;
  std::shared_ptr<Life> life_;
};

}  // namespace diner
