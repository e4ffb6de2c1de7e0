// Resident memory: the benchmark process's own, read from /proc/self/status (0 where there is
// none), and a child's peak, from what wait4 tells of it.
#pragma once

#include <sys/resource.h>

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
// The peak of a process that has ended (ru_maxrss, in kilobytes on Linux); megabytes.
inline double PeakMegabytesOf(const rusage& usage) {
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace diner
