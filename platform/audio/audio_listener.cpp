/*
 * Enabling the component adds it to the AudioSystem of its world and disabling takes it out; in a
 * world without that service both do nothing.
 */
#include "platform/audio/audio_listener.h"

#include "platform/audio/audio_system.h"
#include "platform/core/type_builder.h"
#include "platform/core/world.h"

namespace diner {

DINER_REGISTER(AudioListener) {
  type.Base<Component>();
}

void AudioListener::OnEnable() {
  if (auto* system = GetWorld().GetService<AudioSystem>()) system->AddListener(*this);
}

void AudioListener::OnDisable() {
  if (auto* system = GetWorld().GetService<AudioSystem>()) system->RemoveListener(*this);
}

}  // namespace diner
