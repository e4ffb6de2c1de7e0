// Figures of a benchmark measured in rounds: the least and the median of them.
#pragma once

#include <algorithm>
#include <vector>

namespace diner {

inline double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}
inline double Min(const std::vector<double>& v) {
  return v.empty() ? 0 : *std::min_element(v.begin(), v.end());
}

}  // namespace diner
