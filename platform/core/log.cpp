/*
 * Passes each message to the listeners, then stores it in a bounded history. The severity methods
 * all go through Write, so a message a listener logs during its call enters the history before the
 * one being delivered.
 */
#include "platform/core/log.h"

#include <algorithm>

namespace diner {

void Log::Debug(std::string_view m, const Object* c) {
  Write(LogType::Debug, m, c);
}
void Log::Info(std::string_view m, const Object* c) {
  Write(LogType::Info, m, c);
}
void Log::Warning(std::string_view m, const Object* c) {
  Write(LogType::Warning, m, c);
}
void Log::Error(std::string_view m, const Object* c) {
  Write(LogType::Error, m, c);
}

void Log::Write(LogType type, std::string_view message, const Object* context) {
  LogEntry entry{type, std::string(message), context};
  // Listeners may add or remove listeners; call a snapshot.
  const std::vector<Slot> snapshot = listeners_;
  // A listener removed during this loop still hears the current message; one added hears only
  // later ones.
  for (const Slot& s : snapshot)
    s.fn(entry);
  entry.context = nullptr;  // the history outlives the objects
  history_.push_back(std::move(entry));
  if (history_.size() > kHistoryLimit) history_.pop_front();
  ++written_;
}

int Log::AddListener(Listener listener) {
  listeners_.push_back({nextId_, std::move(listener)});
  return nextId_++;
}

void Log::RemoveListener(int id) {
  std::erase_if(listeners_, [id](const Slot& s) { return s.id == id; });
}

std::string StripColorTags(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    if (text.compare(i, 7, "<color=") == 0) {
      // A tag with no closing '>' is not skipped: its characters are copied as plain text.
      const size_t close = text.find('>', i);
      if (close != std::string_view::npos) {
        i = close + 1;
        continue;
      }
    } else if (text.compare(i, 8, "</color>") == 0) {
      i += 8;
      continue;
    }
    out += text[i++];
  }
  return out;
}

}  // namespace diner
