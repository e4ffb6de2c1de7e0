#include "platform/physics/project_settings.h"

#include <cmath>

#include "platform/core/field_range.h"
#include "platform/core/paths.h"
#include "platform/data/json_value.h"

namespace diner {

// Read through the project's own JSON reader: its size cap, its nesting limit and no
// recursion of ours over what it built.
ProjectSettings ProjectSettings::Load(const std::string& path, std::string& error) {
  error.clear();
  std::string text;
  if (!ReadTextFile(path, text, error)) {
    error = path + ": cannot be read (" + error + ")";
    return {};
  }
  return Parse(text, path, error);
}

ProjectSettings ProjectSettings::Parse(std::string_view text, const std::string& path,
                                       std::string& error) {
  error.clear();
  Value root;
  if (!ParseJson(text, root, error)) {
    error = path + ": " + error;
    return {};
  }
  if (!root.IsObject()) {
    error = path + ": expected an object of sections";
    return {};
  }
  return ProjectSettings(std::move(root));
}

ProjectSettings ProjectSettings::LoadDefault(std::string& error) {
  return Load(ContentDir() + "/project_settings.json", error);
}

ProjectSettings ProjectSettings::LoadOrWarn(Log& log, std::string_view module) {
  std::string error;
  ProjectSettings settings = LoadDefault(error);
  if (!error.empty()) log.Warning(error + "; " + std::string(module) + " uses its defaults");
  return settings;
}

const Value* ProjectSettings::Section(std::string_view name) const {
  if (!root_.IsObject()) return nullptr;
  const Value* v = root_.Find(name);
  return v && v->IsObject() ? v : nullptr;
}

float ProjectSettings::Number(std::string_view section, std::string_view key,
                              float fallback) const {
  const Value* s = Section(section);
  const Value* v = s ? s->Find(key) : nullptr;
  if (!v || !v->IsNumber()) return fallback;
  // Written so that NaN fails; past the bound of authored numbers a float cast overflows.
  const double n = v->AsNumber();
  return std::fabs(n) <= kMaxAuthoredMagnitude ? static_cast<float>(n) : fallback;
}

}  // namespace diner
