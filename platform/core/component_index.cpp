/*
 * Keeps one list of components per exact type, and each component remembers its slot, so removal
 * needs no search. Removal only blanks the slot, which keeps positions steady for a walk in
 * progress; Compact later closes the gaps and must not run during a walk.
 */
#include "platform/core/component_index.h"

#include <algorithm>

#include "platform/core/component.h"

namespace diner {

void ComponentIndex::Add(Component& c) {
  if (c.indexSlot_ >= 0) return;
  const TypeInfo* type = c.StaticTypeInfo();
  std::unique_ptr<List>& list = lists_[type];
  if (!list) {
    list = std::make_unique<List>();
    list->type = type;
    // The new type may derive from one already asked about, so the gathered answers are dropped
    // and rebuilt on demand.
    derived_.clear();
  }
  c.indexSlot_ = static_cast<int>(list->items.size());
  list->items.push_back(&c);
}

void ComponentIndex::Remove(Component& c) {
  if (c.indexSlot_ < 0) return;
  auto it = lists_.find(c.StaticTypeInfo());
  if (it != lists_.end()) {
    List& list = *it->second;
    const auto slot = static_cast<size_t>(c.indexSlot_);
    if (slot < list.items.size() && list.items[slot] == &c) {
      list.items[slot] = nullptr;
      list.holes = true;
    }
  }
  c.indexSlot_ = -1;
}

void ComponentIndex::Compact() {
  for (auto& [type, list] : lists_) {
    if (!list->holes) continue;
    auto& items = list->items;
    items.erase(std::remove(items.begin(), items.end(), nullptr), items.end());
    // Slots must follow the moved items: A, null, C becomes A, C, and C's slot goes from 2 to 1.
    for (size_t i = 0; i < items.size(); ++i)
      items[i]->indexSlot_ = static_cast<int>(i);
    list->holes = false;
  }
}

const std::vector<const ComponentIndex::List*>& ComponentIndex::ListsOf(
    const TypeInfo& type) const {
  auto [it, added] = derived_.try_emplace(&type);
  if (added) {
    // Components of unregistered types sit under a null key, which is passed over here.
    for (const auto& [listed, list] : lists_)
      if (listed && listed->IsA(type)) it->second.push_back(list.get());
    // The same order in every run: by type name.
    std::sort(it->second.begin(), it->second.end(),
              [](const List* a, const List* b) { return a->type->name < b->type->name; });
  }
  return it->second;
}

}  // namespace diner
