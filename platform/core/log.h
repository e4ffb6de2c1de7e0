// The log: debug, info, warning and error messages with an optional context object. Listeners
// hear every message; the latest ones are kept for `expect-log` and the console.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace diner {

class Object;

// By rising severity. Debug is for developers (an item leaving a station's zone); the terminal
// shows it only when asked to.
enum class LogType { Debug, Info, Warning, Error };

struct LogEntry {
  LogType type = LogType::Info;
  std::string message;              // as given, rich-text colour tags included
  const Object* context = nullptr;  // may be null; only valid during the listener call
};

class Log {
 public:
  using Listener = std::function<void(const LogEntry&)>;

  void Debug(std::string_view message, const Object* context = nullptr);
  void Info(std::string_view message, const Object* context = nullptr);
  void Warning(std::string_view message, const Object* context = nullptr);
  void Error(std::string_view message, const Object* context = nullptr);
  void Write(LogType type, std::string_view message, const Object* context = nullptr);

  // Listeners are called in the order they were added. Returns an id for RemoveListener.
  int AddListener(Listener listener);
  void RemoveListener(int id);

  // How many messages History() keeps: a long session does not grow.
  static constexpr size_t kHistoryLimit = 1000;
  // The latest messages, oldest first, for `expect-log` and the console.
  const std::deque<LogEntry>& History() const { return history_; }
  // Messages written since the log began; History()[i] is message number
  // Written() - History().size() + i.
  uint64_t Written() const { return written_; }

 private:
  struct Slot {
    int id;
    Listener fn;
  };
  std::vector<Slot> listeners_;
  std::deque<LogEntry> history_;
  uint64_t written_ = 0;
  int nextId_ = 1;
};

// Removes "<color=...>" and "</color>" tags, for sinks that cannot show colours.
std::string StripColorTags(std::string_view text);

}  // namespace diner
