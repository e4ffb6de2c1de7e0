// Lists that own their items in order (children, roots, a service's records): taking one out.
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

}  // namespace diner
