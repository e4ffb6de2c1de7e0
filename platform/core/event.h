// Typed multicast events whose listeners belong to owners and die with them.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/ref.h"

namespace diner {

template <class... Args>
class Event {
 public:
  using Fn = std::function<void(Args...)>;

  // Adds a listener owned by `owner`; it is dropped once the owner is destroyed.
  void Subscribe(const Object& owner, Fn fn) {
    listeners_.push_back({owner.LifeToken(), &owner, std::move(fn)});
  }
  // Removes every listener of `owner`.
  void Unsubscribe(const Object& owner) {
    std::erase_if(listeners_, [&](const Slot& s) { return s.owner == &owner; });
  }
  // Calls the living listeners in subscription order. Listeners added during the call run
  // from the next call on.
  void Invoke(Args... args) {
    std::erase_if(listeners_, [](const Slot& s) { return !s.life->alive; });
    const size_t count = listeners_.size();
    for (size_t i = 0; i < count && i < listeners_.size(); ++i) {
      if (!listeners_[i].life->alive) continue;
      Fn fn = listeners_[i].fn;  // a listener may unsubscribe itself
      fn(args...);
    }
  }
  size_t ListenerCount() const { return listeners_.size(); }
  void Clear() { listeners_.clear(); }

 private:
  struct Slot {
    std::shared_ptr<Life> life;
    const Object* owner;
    Fn fn;
  };
  std::vector<Slot> listeners_;
};

}  // namespace diner
