// The benchmark process's resident memory, read from /proc/self/status (0 where there is none).
#pragma once

#include <fstream>
#include <string>

namespace diner {

// `key` is "VmRSS:" for now or "VmHWM:" for the peak; megabytes.
inline double StatusMegabytes(const char* key) {
  std::ifstream status("/proc/self/status");
  const std::string prefix = key;
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(prefix, 0) == 0) return std::stod(line.substr(prefix.size())) / 1024.0;
  return 0;
}
inline double ResidentMegabytes() {
  return StatusMegabytes("VmRSS:");
}
inline double PeakResidentMegabytes() {
  return StatusMegabytes("VmHWM:");
}

}  // namespace diner
