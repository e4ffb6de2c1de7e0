// The world's index of active and enabled components by registered type, so a service asks
// for "every enabled Camera" at the cost of the cameras, not of every object in the scene.
// A component joins when it becomes active and enabled and leaves when it stops being so
// (disabled, its object switched off or moved under an inactive parent, destroyed).
#pragma once

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

namespace diner {

class Component;
struct TypeInfo;

class ComponentIndex {
 public:
  void Add(Component& component);
  void Remove(Component& component);
  // Closes the gaps left by removals; the world calls it at the end of the frame.
  void Compact();

  // Every listed component whose registered type is `type` or derives from it: by exact type,
  // each in the order it became enabled. Components enabled by `fn` are visited too.
  template <class Fn>
  void ForEach(const TypeInfo& type, Fn&& fn) const {
    // A copy, since `fn` may enable a component of a new type, which drops the lists of lists;
    // on the stack for the few types a walk usually spans, so a frame's walks allocate nothing.
    const std::vector<const List*>& lists = ListsOf(type);
    if (lists.size() <= kInlineLists) {
      const List* copy[kInlineLists];
      const size_t n = lists.size();
      std::copy(lists.begin(), lists.end(), copy);
      for (size_t l = 0; l < n; ++l)
        Visit(*copy[l], fn);
    } else {
      const std::vector<const List*> copy = lists;
      for (const List* list : copy)
        Visit(*list, fn);
    }
  }

 private:
  static constexpr size_t kInlineLists = 16;
  struct List {
    const TypeInfo* type = nullptr;
    std::vector<Component*> items;  // null where a component left until Compact
    bool holes = false;
  };
  template <class Fn>
  static void Visit(const List& list, Fn& fn) {
    for (size_t i = 0; i < list.items.size(); ++i)
      if (Component* c = list.items[i]) fn(*c);
  }
  const std::vector<const List*>& ListsOf(const TypeInfo& type) const;

  std::unordered_map<const TypeInfo*, std::unique_ptr<List>> lists_;  // by exact type
  // For each type asked about, the lists of it and its derived types; cleared when a list is
  // added.
  mutable std::unordered_map<const TypeInfo*, std::vector<const List*>> derived_;
};

}  // namespace diner
