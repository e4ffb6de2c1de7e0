// content/project_settings.json: engine-wide settings as one flat JSON object of sections
// ("physics", "layers", "nav", ...). Each module reads its own section and falls back to
// defaults for whatever is missing.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/log.h"
#include "platform/core/value.h"

namespace diner {

class ProjectSettings {
 public:
  // Parses `path` (comments allowed). On failure returns empty settings and sets `error` to a
  // message naming the file and the fault; never throws.
  static ProjectSettings Load(const std::string& path, std::string& error);
  // The same from the file's text; `path` names it in messages.
  static ProjectSettings Parse(std::string_view text, const std::string& path, std::string& error);
  // The project's own file, under ContentDir().
  static ProjectSettings LoadDefault(std::string& error);
  // The project's own file; a fault is logged as a warning saying that `module` uses defaults.
  static ProjectSettings LoadOrWarn(Log& log, std::string_view module);

  // A section by name; null when absent.
  const Value* Section(std::string_view name) const;
  // A number of a section, or `fallback` when absent, not a number or beyond the bound of
  // authored numbers (kMaxAuthoredMagnitude).
  float Number(std::string_view section, std::string_view key, float fallback) const;

  ProjectSettings() = default;

 private:
  explicit ProjectSettings(Value root) : root_(std::move(root)) {}
  Value root_;
};

}  // namespace diner
