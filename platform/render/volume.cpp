#include "platform/render/volume.h"

#include "platform/core/type_builder.h"

namespace diner {

DINER_REGISTER(Volume) {
  type.Base<Component>()
      .Field("profile", &Volume::profile)
      .Field("priority", &Volume::priority)
      .Field("weight", &Volume::weight)
      .Field("isGlobal", &Volume::isGlobal);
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
  if (slot.frame == frame_) return slot.component.get();
  slot.frame = frame_;
  // Start again from the defaults so a volume switched off stops counting at once.
  const auto& target = slot.component->AllParameters();
  const auto& defaults = slot.defaults->AllParameters();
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
        target[i]->BlendFrom(*from[i], weight);
        target[i]->overrideState = true;
      }
  }
  return slot.component.get();
}

}  // namespace diner
