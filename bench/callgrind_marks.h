// Instruction counts for benchmarks: under `valgrind --tool=callgrind --instr-atstart=no`,
// CountUnderCallgrind runs the work between start and stop markers and dumps its counts as a
// part named after it ("callgrind.out.PID.N", its "Trigger" line the name). Without valgrind
// it does nothing, so the timed figures are untouched.
#pragma once

#include <set>
#include <string>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define DINER_CALLGRIND 1
#endif

namespace diner {

// Counts `repeat` runs of `work`, once per name and program.
template <class Fn>
void CountUnderCallgrind(const std::string& name, int repeat, Fn&& work) {
#ifdef DINER_CALLGRIND
  static std::set<std::string> counted;
  if (!RUNNING_ON_VALGRIND || !counted.insert(name).second) return;
  CALLGRIND_START_INSTRUMENTATION;
  for (int i = 0; i < repeat; ++i)
    work();
  CALLGRIND_STOP_INSTRUMENTATION;
  CALLGRIND_DUMP_STATS_AT(name.c_str());
#else
  (void)name;
  (void)repeat;
  (void)work;
#endif
}

}  // namespace diner
