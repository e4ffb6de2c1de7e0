// Shows the world's log on the terminal (standard error), without rich-text colour tags:
// warnings and errors, or with `verbose` every message.
#pragma once

namespace diner {

class Log;

class TerminalLog {
 public:
  explicit TerminalLog(Log& log, bool verbose = false);
  ~TerminalLog();
  TerminalLog(const TerminalLog&) = delete;
  TerminalLog& operator=(const TerminalLog&) = delete;

 private:
  Log& log_;
  int listener_;
};

}  // namespace diner
