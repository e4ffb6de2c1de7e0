#include "platform/physics/project_settings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/paths.h"

namespace diner {

namespace {

Value ToValue(const nlohmann::json& j) {
  switch (j.type()) {
    case nlohmann::json::value_t::boolean:
      return Value(j.get<bool>());
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
      return Value(j.get<int64_t>());
    case nlohmann::json::value_t::number_float:
      return Value(j.get<double>());
    case nlohmann::json::value_t::string:
      return Value(j.get<std::string>());
    case nlohmann::json::value_t::array: {
      Value::Array a;
      for (const auto& e : j)
        a.push_back(ToValue(e));
      return Value(std::move(a));
    }
    case nlohmann::json::value_t::object: {
      Value::Members m;
      for (auto it = j.begin(); it != j.end(); ++it)
        m.emplace_back(it.key(), ToValue(it.value()));
      return Value(std::move(m));
    }
    default:
      return Value();
  }
}

}  // namespace

ProjectSettings ProjectSettings::Load(const std::string& path, std::string& error) {
  error.clear();
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot be read";
    return {};
  }
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false, true);
  if (j.is_discarded()) {
    error = path + ": not valid JSON";
    return {};
  }
  if (!j.is_object()) {
    error = path + ": expected an object of sections";
    return {};
  }
  return ProjectSettings(ToValue(j));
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
  return v && v->IsNumber() ? static_cast<float>(v->AsNumber()) : fallback;
}

}  // namespace diner
