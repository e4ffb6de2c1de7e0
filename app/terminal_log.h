// Shows the world's log on the terminal (standard error), without rich-text colour tags.
#pragma once

namespace diner {

class Log;

class TerminalLog {
 public:
  explicit TerminalLog(Log& log);
  ~TerminalLog();
  TerminalLog(const TerminalLog&) = delete;
  TerminalLog& operator=(const TerminalLog&) = delete;

 private:
  Log& log_;
  int listener_;
};

}  // namespace diner
