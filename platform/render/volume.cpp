/*
 * Parses profile text into volume components and blends the volumes' overrides into one result per
 * component type. Parse looks types up in a name registry, so a type has to be registered before a
 * profile naming it is parsed. Update only stores the volumes and the frame number; the blending
 * happens in Refresh, when a component is first asked for in that frame. The volume pointers are
 * kept until the next Update and must stay valid while components are requested.
 */
#include "platform/render/volume.h"

#include "platform/render/detail/line_reader.h"

#include <cmath>
#include <cstdlib>
#include <map>

#include "platform/core/type_builder.h"

namespace diner {

DINER_REGISTER(Volume) {
  type.Base<Component>()
      .Field("profile", &Volume::profile)
      .Field("priority", &Volume::priority)
      .Field("weight", &Volume::weight)
      .Field("isGlobal", &Volume::isGlobal);
}

void VolumeComponent::Parameters(std::vector<std::pair<const char*, VolumeParameterBase*>> named) {
  parameters_.clear();
  names_.clear();
  for (auto& [name, p] : named) {
    names_.push_back(name);
    parameters_.push_back(p);
  }
}

VolumeParameterBase* VolumeComponent::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < names_.size() && i < parameters_.size(); ++i)
    if (name == names_[i]) return parameters_[i];
  return nullptr;
}

namespace {

// A function-local static is built on first use, so registrations that run during the static
// initialization of other source files find it ready.
std::map<std::string, VolumeComponentTypes::Entry, std::less<>>& Types() {
  static std::map<std::string, VolumeComponentTypes::Entry, std::less<>> types;
  return types;
}

}  // namespace

void VolumeComponentTypes::Add(const char* name, Entry entry) {
  Types().insert_or_assign(name, std::move(entry));
}

const VolumeComponentTypes::Entry* VolumeComponentTypes::Find(std::string_view name) {
  auto it = Types().find(name);
  return it == Types().end() ? nullptr : &it->second;
}

std::shared_ptr<VolumeProfile> VolumeProfile::Parse(std::string_view text, std::string& error) {
  auto profile = std::make_shared<VolumeProfile>();
  detail::LineReader reader(text);
  auto fail = [&](const std::string& what) { return reader.Fail(error, what); };
  std::istringstream words;
  while (reader.Next(words)) {
    std::string typeName;
    words >> typeName;
    const VolumeComponentTypes::Entry* type = VolumeComponentTypes::Find(typeName);
    if (!type) return fail("unknown volume component \"" + typeName + "\"");
    if (profile->Find(type->type)) return fail(typeName + " listed twice");
    profile->components_.push_back({type->type, type->make()});
    VolumeComponent& component = *profile->components_.back().component;
    std::string word;
    while (words >> word) {
      const size_t eq = word.find('=');
      const std::string name = word.substr(0, eq);
      VolumeParameterBase* p = component.FindParameter(name);
      if (!p) return fail(typeName + " has no parameter \"" + name + "\"");
      // Naming a parameter is enough to override; without "=" it keeps the value its constructor
      // gave it.
      p->overrideState = true;
      if (eq == std::string::npos) continue;
      char* end = nullptr;
      const std::string value = word.substr(eq + 1);
      const double v = std::strtod(value.c_str(), &end);
      // The whole word has to be a number: "2x" stops strtod at the x and fails. The negated
      // comparison also turns NaN away, since comparing with NaN is false.
      if (value.empty() || *end != '\0' || !(std::fabs(v) <= kMaxAuthoredMagnitude) ||
          !p->SetNumber(v))
        return fail("expected a number for " + name);
    }
  }
  return profile;
}

const VolumeComponent* VolumeProfile::Find(std::type_index type) const {
  for (const auto& s : components_)
    if (s.type == type) return s.component.get();
  return nullptr;
}

void VolumeStack::Update(std::vector<const Volume*> volumes, uint64_t frame) {
  volumes_ = std::move(volumes);
  frame_ = frame;
}

VolumeComponent* VolumeStack::Refresh(Slot& slot) {
  // Slots start at frame 0 and frame_ at 1, so a new slot is blended on its first request even
  // before an Update.
  if (slot.frame == frame_) return slot.component.get();
  slot.frame = frame_;
  // Start again from the defaults so a volume switched off stops counting at once.
  const auto& target = slot.component->AllParameters();
  const auto& defaults = slot.defaults->AllParameters();
  // Both instances ran the same constructor, so index i is the same parameter in each; BlendFrom
  // casts without checking and relies on that.
  for (size_t i = 0; i < target.size() && i < defaults.size(); ++i) {
    target[i]->BlendFrom(*defaults[i], 1);
    target[i]->overrideState = false;
  }
  for (const Volume* v : volumes_) {
    if (!v->profile) continue;
    const VolumeComponent* source = v->profile->Find(slot.type);
    if (!source || !source->IsActive()) continue;
    const auto& from = source->AllParameters();
    const float weight = Clamp01(v->weight);
    for (size_t i = 0; i < from.size() && i < target.size(); ++i)
      if (from[i]->overrideState) {
        // Each volume blends onto the result of those before it: a float with default 0, then 2 at
        // weight 1, then 4 at weight 0.5 goes 0, 2, 3.
        target[i]->BlendFrom(*from[i], weight);
        target[i]->overrideState = true;
      }
  }
  return slot.component.get();
}

}  // namespace diner
