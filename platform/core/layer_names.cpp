/*
 * Keeps the project's layer names in 32 slots indexed by layer number and looks them up in both
 * directions. An empty slot is a layer without a name, which Find and List pass over. Bad entries
 * in the settings become warnings and the rest still load.
 */
#include "platform/core/layer_names.h"

#include <cstdlib>

namespace diner {

LayerNames LayerNames::FromSection(const Value* layers, std::vector<std::string>& warnings) {
  LayerNames out;
  const Value* names = layers ? layers->Find("names") : nullptr;
  if (!names || !names->IsObject()) return out;
  for (const auto& [key, name] : names->AsObject()) {
    char* end = nullptr;
    const long layer = std::strtol(key.c_str(), &end, 10);
    // The whole key must be a number: "6" passes, while "6x" leaves end at the x and is reported.
    if (!key.empty() && end && *end == 0 && layer >= 0 && layer < 32 && name.IsString())
      out.Set(static_cast<int>(layer), name.AsString());
    else
      warnings.push_back("project settings: layers.names." + key +
                         " must name a layer 0..31 with a string");
  }
  return out;
}

int LayerNames::Find(std::string_view name) const {
  // An empty name would otherwise match the first unnamed slot.
  if (name.empty()) return -1;
  for (size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == name) return static_cast<int>(i);
  return -1;
}

int LayerNames::Of(const Value& v) const {
  if (v.IsString()) return Find(v.AsString());
  return v.IsInt() && v.AsInt() >= 0 && v.AsInt() < 32 ? static_cast<int>(v.AsInt()) : -1;
}

const std::string& LayerNames::operator[](int layer) const {
  // Static because the method returns a reference, which must outlive the call.
  static const std::string kNone;
  return layer >= 0 && layer < 32 ? names_[static_cast<size_t>(layer)] : kNone;
}

void LayerNames::Set(int layer, std::string name) {
  if (layer >= 0 && layer < 32) names_[static_cast<size_t>(layer)] = std::move(name);
}

std::string LayerNames::List() const {
  std::string out;
  for (const std::string& name : names_) {
    if (name.empty()) continue;
    if (!out.empty()) out += ", ";
    out += '"';
    out += name;
    out += '"';
  }
  return out.empty() ? "none" : out;
}

}  // namespace diner
