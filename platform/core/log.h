// The log: info, warning and error messages with an optional context object.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace diner {

class Object;

enum class LogType { Info, Warning, Error };

struct LogEntry {
  LogType type = LogType::Info;
  std::string message;              // as given, rich-text colour tags included
  const Object* context = nullptr;  // may be null; only valid during the listener call
};

class Log {
 public:
  using Listener = std::function<void(const LogEntry&)>;

  void Info(std::string_view message, const Object* context = nullptr);
  void Warning(std::string_view message, const Object* context = nullptr);
  void Error(std::string_view message, const Object* context = nullptr);
  void Write(LogType type, std::string_view message, const Object* context = nullptr);

  // Listeners are called in the order they were added. Returns an id for RemoveListener.
  int AddListener(Listener listener);
  void RemoveListener(int id);

  // Messages since the world started, for `expect-log` and the console.
  const std::vector<LogEntry>& History() const { return history_; }

 private:
  struct Slot {
    int id;
    Listener fn;
  };
  std::vector<Slot> listeners_;
  std::vector<LogEntry> history_;
  int nextId_ = 1;
};

// Removes "<color=...>" and "</color>" tags, for sinks that cannot show colours.
std::string StripColorTags(std::string_view text);

}  // namespace diner
