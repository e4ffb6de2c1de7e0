// Lists that own their items in order (children, roots, a service's records): taking one out,
// or many at once.
#pragma once

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

namespace diner {

// Takes `item` out of `list`, keeping the others' order; null when it is not there. Searches
// from the back: worlds and scenes being cleared remove the newest first, so each such removal
// is one comparison.
template <class T>
std::unique_ptr<T> TakeOwned(std::vector<std::unique_ptr<T>>& list, const T* item) {
  auto it = std::find_if(list.rbegin(), list.rend(),
                         [item](const std::unique_ptr<T>& p) { return p.get() == item; });
  if (it == list.rend()) return nullptr;
  std::unique_ptr<T> taken = std::move(*it);
  list.erase(std::next(it).base());
  return taken;
}

// Moves every item that `picked` chooses out of `list` into `taken`, keeping the others'
// order, in one pass: a thousand items destroyed together cost one sweep, in whatever order
// they were created.
template <class T, class Pick>
void TakeOwnedIf(std::vector<std::unique_ptr<T>>& list, Pick&& picked,
                 std::vector<std::unique_ptr<T>>& taken) {
  size_t kept = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    if (picked(*list[i])) {
      taken.push_back(std::move(list[i]));
    } else {
      if (kept != i) list[kept] = std::move(list[i]);
      ++kept;
    }
  }
  list.resize(kept);
}

}  // namespace diner
