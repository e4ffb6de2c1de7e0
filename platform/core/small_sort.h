// A stable sort for the short lists a frame sorts (cameras, passes, canvases): in place, by
// insertion, so it never asks for the buffer std::stable_sort takes from the heap.
#pragma once

#include <algorithm>
#include <vector>

namespace diner {

template <class T, class Less>
void SmallStableSort(std::vector<T>& items, Less less) {
  for (auto it = items.begin(); it != items.end(); ++it)
    std::rotate(std::upper_bound(items.begin(), it, *it, less), it, it + 1);
}

}  // namespace diner
