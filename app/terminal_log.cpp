/*
 * Subscribes to a log when built and unsubscribes when destroyed, filtering and prefixing entries
 * in between.
 */
#include "app/terminal_log.h"

#include <cstdio>

#include "platform/core/log.h"

namespace diner {

TerminalLog::TerminalLog(Log& log, bool verbose) : log_(log) {
  const LogType least = verbose ? LogType::Debug : LogType::Warning;
  // `least` is captured by value because the listener runs after this constructor has returned.
  listener_ = log_.AddListener([least](const LogEntry& e) {
    if (e.type < least) return;
    const char* prefix = e.type == LogType::Error     ? "error: "
                         : e.type == LogType::Warning ? "warning: "
                         : e.type == LogType::Debug   ? "debug: "
                                                      : "";
    std::fprintf(stderr, "%s%s\n", prefix, StripColorTags(e.message).c_str());
  });
}

// The log must outlive this object, which keeps only a reference.
TerminalLog::~TerminalLog() {
  log_.RemoveListener(listener_);
}

}  // namespace diner
