#include "app/terminal_log.h"

#include <cstdio>

#include "platform/core/log.h"

namespace diner {

TerminalLog::TerminalLog(Log& log) : log_(log) {
  listener_ = log_.AddListener([](const LogEntry& e) {
    const char* prefix = e.type == LogType::Error     ? "error: "
                         : e.type == LogType::Warning ? "warning: "
                                                      : "";
    std::fprintf(stderr, "%s%s\n", prefix, StripColorTags(e.message).c_str());
  });
}

TerminalLog::~TerminalLog() {
  log_.RemoveListener(listener_);
}

}  // namespace diner
